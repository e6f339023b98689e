#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace taluv {

// A clickable picture: a click, Space or Enter all emit clicked(). It takes keyboard focus and
// shows it with a dotted frame.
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
    QSvgRenderer *renderer;
    bool pressed = false;
};

} // namespace taluv
