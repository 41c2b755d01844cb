#include "picture.h"

#include "accessibility.h"
#include "pixels.h"
#include "twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>

namespace {

QPointF inTwips(const QMouseEvent *event)
{
    return event->position() * twips::perPixel;
}

// The name of a picture's twice-as-large version: "banner.png" gives "banner@2x.png".
QString atTwice(const QString &bitmap)
{
    return QString(bitmap).insert(bitmap.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

} // namespace

QImage embeddedPicture(const QString &bitmap)
{
    QString name = bitmap;
    name.truncate(name.lastIndexOf(QLatin1Char('.')));
    return pixels::decode(QResource(QStringLiteral(":/assets/") + name + QStringLiteral(".pixels")).uncompressedData());
}

QPixmap loadPicture(const QString &bitmap)
{
    // Qt picks a name@2x.png by itself only for icons; for pictures it is chosen here, on a screen dense enough to
    // show it. Drawn with its pixel ratio, it keeps the picture's size in logical pixels.
    const bool dense = qGuiApp->devicePixelRatio() > 1;
    const QString version = dense ? atTwice(bitmap) : bitmap;
    // Controls showing the same picture share one pixmap, as pixmaps loaded from one file do.
    const QString key = QStringLiteral("tallimo-picture:") + version;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = embeddedPicture(version);
    if (dense && image.isNull())
        image = embeddedPicture(bitmap);
    else if (dense)
        image.setDevicePixelRatio(2);
    pixmap = QPixmap::fromImage(std::move(image));
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon loadIcon(const QString &bitmap)
{
    // The picture at its own size, and on a dense screen its twice-as-large version too, as QIcon takes them from
    // name.png and name@2x.png.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(embeddedPicture(bitmap)));
    if (qGuiApp->devicePixelRatio() > 1) {
        const QImage dense = embeddedPicture(atTwice(bitmap));
        if (!dense.isNull())
            icon.addPixmap(QPixmap::fromImage(dense));
    }
    return icon;
}

Picture::Picture(const QString &name, const QString &bitmap, Fit fit, QWidget *parent)
    : QWidget(parent), m_pixmap(loadPicture(bitmap)), m_fit(fit)
{
    accessibility::installInterfaces();
    setObjectName(name);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_fit == Fit::Stretched ? stretched() : m_pixmap);
}

const QPixmap &Picture::stretched()
{
    // Stretching is a smoothed, transformed drawing: it is done once for each size and kept, so that a repaint
    // copies it. Qt shares such a drawing out among a pool of threads once it covers 96 rows of pixels or more,
    // which costs the first frame more than it saves, so it is drawn in bands of fewer rows. Clipping to a band
    // leaves the transformation as it is: each pixel comes out as in one drawing.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_stretched.size() == pixels && m_stretched.devicePixelRatio() == ratio)
        return m_stretched;

    m_stretched = QPixmap(pixels);
    m_stretched.setDevicePixelRatio(ratio);
    m_stretched.fill(Qt::transparent);
    QPainter painter(&m_stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    constexpr int bandRows = 64;
    for (int top = 0; top < pixels.height(); top += bandRows) {
        painter.setClipRect(QRectF(0, top / ratio, width(), bandRows / ratio));
        painter.drawPixmap(rect(), m_pixmap);
    }
    return m_stretched;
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
