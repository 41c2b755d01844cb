#include "picture.h"

#include "twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

QPointF inTwips(const QMouseEvent *event)
{
    return event->position() * twips::perPixel;
}

} // namespace

QPixmap loadPicture(const QString &bitmap)
{
    // Qt picks a name@2x.png by itself only for icons; for pictures it is chosen here, on a screen dense enough to
    // show it. Drawn with its pixel ratio, it keeps the picture's size in logical pixels.
    const QString path = QStringLiteral(":/assets/") + bitmap;
    if (qGuiApp->devicePixelRatio() > 1) {
        QPixmap dense(QString(path).insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x")));
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(2);
            return dense;
        }
    }
    return QPixmap(path);
}

Picture::Picture(const QString &name, const QString &bitmap, Fit fit, QWidget *parent)
    : QWidget(parent), m_pixmap(loadPicture(bitmap)), m_fit(fit)
{
    setObjectName(name);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fit == Fit::Stretched) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_pixmap);
    } else {
        painter.drawPixmap(0, 0, m_pixmap);
    }
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), inTwips(event));
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), inTwips(event));
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), inTwips(event));
}
