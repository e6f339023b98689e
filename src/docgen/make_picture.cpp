// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: compiles one SVG picture into the shapes VectorPicture draws, so that the program
// parses no XML, loads no SVG library and no font for its pictures when it starts.
//   taluv_make_picture <input.svg> <output.shapes>
// Texts of the SVG are turned into outlines here, with the build machine's fonts.
#include "app/vector_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace {

// Keeps every fill and stroke as a path in the picture's own coordinates, with its pen and brush.
class ShapeRecorder final : public QPaintEngine
{
public:
    ShapeRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    QList<taluv::VectorPicture::Shape> shapes;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            pen = state.pen();
        if (state.state() & DirtyBrush)
            brush = state.brush();
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }

    void drawPath(const QPainterPath &path) override
    {
        const bool solidPen = pen.style() == Qt::NoPen || pen.style() == Qt::SolidLine;
        const bool solidBrush = brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern;
        if (!solidPen || !solidBrush) {
            std::fprintf(stderr, "taluv_make_picture: only solid strokes and fills are kept\n");
            failed = true;
            return;
        }
        QPen scaledPen = pen;
        // A uniform scale or a move keeps the stroke's look; that is all the pictures use.
        scaledPen.setWidthF(pen.widthF() * std::sqrt(std::abs(transform.determinant())));
        shapes.append({transform.map(path), scaledPen, brush});
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        const QBrush kept = brush;
        if (mode == PolylineMode)
            brush = Qt::NoBrush;
        drawPath(path);
        brush = kept;
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
    {
        std::fprintf(stderr, "taluv_make_picture: an SVG picture may not hold a raster image\n");
        failed = true;
    }

    bool failed = false;

private:
    QPen pen;
    QBrush brush;
    QTransform transform;
};

class ShapeDevice final : public QPaintDevice
{
public:
    ShapeDevice(QSize size)
        : size(size)
    {}

    QPaintEngine *paintEngine() const override { return &engine; }
    mutable ShapeRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: taluv_make_picture <input.svg> <output.shapes>\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "taluv_make_picture: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QSizeF size = renderer.viewBoxF().size();
    ShapeDevice device(size.toSize());
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    if (device.engine.failed)
        return 1;
    taluv::VectorPicture picture(size, device.engine.shapes);
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(picture.Serialize()) < 0 || !out.flush()) {
        std::fprintf(stderr, "taluv_make_picture: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
