/*
 * Shows a frameless, centred, bold field on the window background with dark grey text, and paints
 * a one-pixel black border over the base painting.
 */
#include "textfield.h"

#include "appearance.h"

#include <QPainter>

#include <limits>

TextField::TextField(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    // The one-pixel margins keep the text clear of the border painted later.
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    QPalette p = palette();
    p.setColor(QPalette::Base, appearance::windowBackground());
    p.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
    setPalette(p);
    setFont(appearance::arial(9.75, appearance::Weight::Bold));
}

void TextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Shrunk by one pixel so that the right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
