#include "appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace appearance {

QFont font(const QString &family, qreal points, Weight weight, Slant slant)
{
    QFont f(family);
    f.setPointSizeF(points); // the constructor's size is whole points only
    f.setBold(weight == Weight::Bold);
    f.setItalic(slant == Slant::Italic);
    return f;
}

QFont dialogFont()
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(8.25);
    return f;
}

QColor buttonText()
{
    return QGuiApplication::palette().color(QPalette::ButtonText);
}

QColor windowText()
{
    return QGuiApplication::palette().color(QPalette::Text);
}

QColor windowBackground()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor buttonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

} // namespace appearance
