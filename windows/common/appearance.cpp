#include "appearance.h"

#include "readability.h"

#include <QGuiApplication>
#include <QPalette>

namespace appearance {

namespace {

// The light palette the windows were drawn for.
const QColor lightText(0x00, 0x00, 0x00);
const QColor lightField(0xFF, 0xFF, 0xFF);
const QColor lightFace(0xEF, 0xEF, 0xEF);
// The text fields' own text colour.
const QColor fieldText(0x40, 0x40, 0x40);

// The families asked for in place of one: the family itself first, then the faces that stand in for it.
QStringList withFallbacks(const QString &family)
{
    // Liberation Sans and Liberation Sans Narrow have Arial's and Arial Narrow's metrics, so a text set in them
    // fills its box as the windows were drawn for. A machine without Arial Narrow (it comes with office software,
    // not with every Windows) takes Arial before the system's own default face.
    if (family == QLatin1String("Arial Narrow"))
        return {family, QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial"),
                QStringLiteral("Liberation Sans")};
    if (family == QLatin1String("Arial"))
        return {family, QStringLiteral("Liberation Sans")};
    return {family};
}

} // namespace

QFont font(const QString &family, qreal points, Weight weight, Slant slant)
{
    QFont f;
    f.setFamilies(withFallbacks(family));
    // Where none of the families is there, the system's sans-serif face stands in, never its serif default.
    f.setStyleHint(QFont::SansSerif);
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

QColor readableText(SystemColor color, const QList<QColor> &behind)
{
    const QColor system = color == SystemColor::ButtonText ? buttonText() : windowText();
    return readability::readableText(system, lightText, behind);
}

FieldColors fieldColors()
{
    const QColor system = windowBackground();
    return {readability::readableOn(fieldText, {system}) ? system : lightField, fieldText};
}

QColor lightButtonFace()
{
    const QColor system = buttonFace();
    return readability::readableOn(lightText, {system}) ? system : lightFace;
}

} // namespace appearance
