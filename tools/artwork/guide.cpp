/*
 * Builds the help window's guide picture from a real main window. renderGuide creates a Form1,
 * sends a click to Label5 and types values into Text1 to Text4, then paints a title band, renders
 * the form scaled by windowScale and offset by windowAt, and draws three numbered steps. Red
 * pointer lines end at points that inGuide works out from the form's own control geometry with
 * that same offset and scale, so the lines follow the controls wherever the form lays them out.
 */
#include "guide.h"

#include "form1.h"
#include "label.h"
#include "textfield.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Logical pixels; the image itself is guideSize * ratio device pixels.
constexpr QSize guideSize(458, 370);
// renderGuide's transform and inGuide both use windowScale and windowAt; if only one of them
// changes, the pointers no longer land on the controls.
constexpr qreal windowScale = 2.0 / 3.0;
constexpr QPointF windowAt(3, 106);

constexpr QColor bandTop(0x1E, 0x4B, 0x95);
constexpr QColor bandBottom(0x3A, 0x7B, 0xCB);
constexpr QColor stepDigit(0x5A, 0x3C, 0xD6);
constexpr QColor stepText(0x1B, 0x2A, 0x4E);
constexpr QColor pointer(0xE0, 0x1E, 0x1E);

QFont arial(int pixelSize, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Sends a left-button press and then a release at the control's centre through sendEvent, so both
// are handled at once without running an event loop.
void click(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, control->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// Where a control of the main window lands in the guide: the centre of its left or right edge.
QPointF inGuide(const Form1 &form, const char *name, Qt::Edge edge)
{
    const QWidget *control = form.control<QWidget>(QLatin1String(name));
    // Maps to the form rather than to the screen, because the form is rendered from its own
    // origin. For example, a control at (100, 50) sized 80 by 20, asked for Qt::RightEdge, gives
    // the point (180, 60); scaled that is (120, 40), and offset it is (123, 146).
    const QRectF r(control->mapTo(&form, QPoint(0, 0)), control->size());
    const QPointF point(edge == Qt::LeftEdge ? r.left() : r.right(), r.center().y());
    return windowAt + point * windowScale;
}

void drawStep(QPainter &painter, const QPointF &at, const QString &digit, const QString &text)
{
    painter.setPen(stepDigit);
    painter.setFont(arial(34, true));
    painter.drawText(at + QPointF(0, 34), digit);
    painter.setPen(stepText);
    painter.setFont(arial(13, true));
    painter.drawText(at + QPointF(26, 28), text);
}

// A red line through the points, ending in a dot on the control it names.
void drawPointer(QPainter &painter, std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // points needs at least one entry, because the first one is dereferenced here and the dot is
    // drawn on the last.
    path.moveTo(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.lineTo(*it);
    painter.setPen(QPen(pointer, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pointer);
    painter.drawEllipse(*(points.end() - 1), 3.5, 3.5);
}

} // namespace

QImage renderGuide(int ratio)
{
    Form1 form;
    click(form.control<Label>(QStringLiteral("Label5")));
    const char *typed[] = {"735.09", "4.2", "240", "90"};
    for (int row = 1; row <= 4; ++row)
        form.control<TextField>(QStringLiteral("Text%1").arg(row))->setText(QLatin1String(typed[row - 1]));
    // Polishes the form and its children before its geometry is read and it is painted.
    form.ensurePolished();

    // Has no alpha channel and is filled white, so any area the drawing leaves out comes out
    // white.
    QImage image(guideSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // The band and the title.
    QLinearGradient band(0, 0, 0, 34);
    band.setColorAt(0, bandTop);
    band.setColorAt(1, bandBottom);
    painter.fillRect(QRectF(0, 0, guideSize.width(), 34), band);
    painter.setPen(Qt::white);
    painter.setFont(arial(19, true, true));
    painter.drawText(QRectF(0, 0, guideSize.width(), 34), Qt::AlignCenter, QStringLiteral("Follow these 3 easy steps"));

    // The window, drawn by its own widgets at two thirds of its size.
    painter.save();
    painter.translate(windowAt);
    painter.scale(windowScale, windowScale);
    // The target offset is zero because the translate and scale above already place the window.
    form.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();

    // The steps above the window, each with a line to what it names.
    drawStep(painter, QPointF(10, 44), QStringLiteral("1"), QStringLiteral("Click on a topic"));
    drawStep(painter, QPointF(172, 44), QStringLiteral("2"), QStringLiteral("Enter data"));
    drawStep(painter, QPointF(300, 44), QStringLiteral("3"), QStringLiteral("Click to calculate"));

    // Each pointer ends a few pixels off the edge it was measured from, so the dot sits just
    // beside the control rather than on top of it.
    const QPointF topic = inGuide(form, "Label5", Qt::RightEdge);
    // Down the menu's right margin, clear of the other entries.
    drawPointer(painter, {QPointF(70, 82), QPointF(70, 96), QPointF(107, 112), QPointF(107, topic.y() - 8),
                          QPointF(topic.x() + 8, topic.y())});
    const QPointF field = inGuide(form, "Text1", Qt::LeftEdge);
    drawPointer(painter, {QPointF(230, 82), QPointF(230, 96), QPointF(field.x() - 6, field.y())});
    const QPointF result = inGuide(form, "Label14", Qt::RightEdge);
    drawPointer(painter, {QPointF(446, 82), QPointF(446, result.y()), QPointF(result.x() + 4, result.y())});
    return image;
}
