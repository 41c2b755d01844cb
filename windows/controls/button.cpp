#include "button.h"

#include "appearance.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
const QColor white(0xFF, 0xFF, 0xFF);
// The grey of a button that cannot be pressed: still readable on white (5.3 to 1), plainly not black.
const QColor unavailable(0x6D, 0x6D, 0x6D);
}

Button::Button(const QString &name, const QString &text, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(appearance::arial(9));
    followSystemColors();
}

void Button::followSystemColors()
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, appearance::readableText(appearance::SystemColor::WindowText, {white}));
    setPalette(p);
}

QSize Button::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 8);
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pressed, it is drawn on a light grey, as a click shows on any button.
    painter.fillRect(rect(), isDown() ? QColor(0xE0, 0xE0, 0xE0) : white);
    painter.setPen(isEnabled() ? QColor(Qt::black) : unavailable);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : unavailable);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // Space is the button's own key; Enter and Return press it too, as on a dialog's buttons.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::changeEvent(QEvent *event)
{
    // The hand offers a click; over a button that cannot be pressed the pointer is the arrow.
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(event);
}
