/*
 * A single-line field with centred bold text, no practical length limit and the desktop's field
 * colours, framed by a black one-pixel line drawn over Qt's own painting.
 */
#include "textfield.h"

#include "appearance.h"

#include <QPainter>

#include <limits>

TextField::TextField(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignCenter);
    // QLineEdit otherwise cuts text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    followSystemColors();
    setFont(appearance::arial(9.75, appearance::Weight::Bold));
}

void TextField::followSystemColors()
{
    const appearance::FieldColors colors = appearance::fieldColors();
    QPalette p = palette();
    p.setColor(QPalette::Base, colors.background);
    p.setColor(QPalette::Text, colors.text);
    setPalette(p);
}

void TextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Pulling in the right and bottom edges keeps the whole one-pixel outline inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
