#include "appearance.h"

#include "readability.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <algorithm>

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

// The program's own Liberation Sans, where it has one (not on Windows, which always has Arial), made known to the
// font database.
void addOwnLiberationSans()
{
    for (const char *face : {"Regular", "Bold", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
}

// The first of the families that the machine has, by the name it has it under; empty when it has none of them.
// A font that names one family the machine has is drawn in it without more ado. Named by more than one, or by one
// the machine lacks, it costs a sort of every installed font through fontconfig as each of its faces is loaded (the
// fallbacks of the family asked for, then of the one found): a few milliseconds each on a desktop with thousands of
// fonts. The glyphs a family lacks (Japanese, say) are still looked for in the same fallbacks, once they are needed.
QString installedFamily(const QStringList &families)
{
    static QHash<QStringList, QString> found;
    const auto known = found.constFind(families);
    if (known != found.cend())
        return *known;
    // The database's own list, without fontconfig's substitutions: "Arial" is not "Liberation Sans".
    const auto has = [](const QString &family) { return !QFontDatabase::styles(family).isEmpty(); };
    auto installed = std::find_if(families.cbegin(), families.cend(), has);
    // Arial's texts are never left to a face of other metrics: a machine without Arial or Liberation Sans gets the
    // program's own.
    static bool ownAdded = false;
    if (installed == families.cend() && families.contains(QLatin1String("Liberation Sans")) && !ownAdded) {
        ownAdded = true;
        addOwnLiberationSans();
        installed = std::find_if(families.cbegin(), families.cend(), has);
    }
    return *found.insert(families, installed == families.cend() ? QString() : *installed);
}

} // namespace

QFont font(const QString &family, qreal points, Weight weight, Slant slant)
{
    QFont f;
    const QStringList families = withFallbacks(family);
    const QString installed = installedFamily(families);
    f.setFamilies(installed.isEmpty() ? families : QStringList{installed});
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
