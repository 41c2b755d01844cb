/*
 * Sets the pointer each control shows while the mouse is over it.
 */
#include "pointers.h"

#include <QWidget>

void showHandPointerOver(QWidget *control)
{
    control->setCursor(Qt::PointingHandCursor);
}

void showMovePointerOver(QWidget *control)
{
    control->setCursor(Qt::SizeAllCursor);
}
