#pragma once

// Fonts and the system colours the windows are drawn in.

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace appearance {

enum class Weight { Regular, Bold };
enum class Slant { Upright, Italic };

// A font of the given family and size in points; the size may be fractional (9.75 points is 13 pixels at 96 dots
// per inch). Where the family is missing, its metric-compatible twin takes its place ("Liberation Sans Narrow", then
// "Arial" for "Arial Narrow"), and in the end a sans-serif face, never a serif one: on Linux "Arial" and "Arial
// Narrow" resolve to Liberation Sans and Liberation Sans Narrow, and a Linux machine that has neither Arial nor
// Liberation Sans gets the program's own Liberation Sans. The font names the one family of these that the machine
// has, so that it is loaded without a sort of every installed font.
QFont font(const QString &family, qreal points, Weight weight = Weight::Regular, Slant slant = Slant::Upright);
inline QFont arial(qreal points, Weight weight = Weight::Regular, Slant slant = Slant::Upright)
{
    return font(QStringLiteral("Arial"), points, weight, slant);
}

// The system's default dialog font: its sans-serif at 8.25 points.
QFont dialogFont();

// The system's colours for text on buttons and labels, text in windows, the background of text fields and the
// face of buttons.
QColor buttonText();
QColor windowText();
QColor windowBackground();
QColor buttonFace();

// The system's colours as the windows use them. The windows were drawn for a light palette, in fixed light colours
// behind their texts; a system colour that would not be readable there (under a dark theme, say) gives way to the
// light palette's.
enum class SystemColor { ButtonText, WindowText };

// A text in one of the system's colours, drawn over the given colours: the system's colour when it is readable on
// every one of them, otherwise black.
QColor readableText(SystemColor color, const QList<QColor> &behind);

// A text field: the system's window background with the fields' own dark grey text when that is readable on it,
// otherwise the light palette's white field with the same text.
struct FieldColors {
    QColor background;
    QColor text;
};
FieldColors fieldColors();

// The face of a box that holds a light picture: the system's button face when it is a light one (black text can be
// read on it), otherwise the light palette's.
QColor lightButtonFace();

} // namespace appearance
