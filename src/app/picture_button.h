#pragma once

#include "app/vector_picture.h"

#include <QString>
#include <QWidget>

namespace taluv {

// A clickable picture: a click, Space or Enter all emit clicked(). It takes keyboard focus and
// shows it with a dotted frame. svgPath names one of the program's SVG pictures (":/app/up.svg");
// what is drawn is the form the build compiled it into (see VectorPicture).
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    PictureButton(const QString &svgPath, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    VectorPicture picture;
    bool pressed = false;
};

} // namespace taluv
