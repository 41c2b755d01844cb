#pragma once

// The schedule's chart, drawn by the window itself: one or more panels one above the other, each a value for every
// point (a year, a number of compoundings) split into parts stacked one on another, as bars or, when the points are
// too many for bars, as filled areas, and perhaps a value to compare with, as a dashed outline. It is drawn with
// QPainter in logical pixels, its edges and lines laid on whole device pixels, so that it is sharp at every scale. The
// background is white whatever the desktop's palette, like the windows', and the texts take the system's button-text
// colour where it reads on white; the parts' colours are the design's own, each at least 3:1 against the white.

#include "regionalsettings.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QPainter;
class QRectF;

// The chart's parts, the design's own colours, each readable on white (3:1 or more).
namespace chartcolours {
inline const QColor interestOrange(0xB3, 0x47, 0x00);
inline const QColor principalBlue(0x3C, 0x5F, 0x85);
inline const QColor balanceBlue(0x61, 0x93, 0xC5);
inline const QColor depositGreen(0x3B, 0x7D, 0x4F);
} // namespace chartcolours

class ScheduleChart final : public QWidget {
    Q_OBJECT

public:
    enum class Unit { Dollars, Percent };
    struct Part {
        QString name;
        QColor colour;
    };
    struct Panel {
        QString title;
        QList<Part> parts;
        QStringList labels;          // one a point, under it
        QList<QList<double>> values; // one list a point, one value a part, in dollars or per cent
        Unit unit = Unit::Dollars;
        int markedPoint = -1; // a point drawn in the marked colour, its label in bold
        QColor markedColour;
        // A value a point to compare with (a loan's balance as agreed, savings without deposits), drawn as a dashed
        // outline over the parts, so that it is told apart by its line as well as its colour; none when empty.
        QList<double> reference;
        QString referenceName;
        // Where the points are the whole numbers from this one on (years), the labels stand at the multiples of an
        // even step (5, 10, 15, ...); 0 where they are not, and the labels stand every so many points.
        int firstNumber = 0;

        Panel(const QString &title, QList<Part> parts) : title(title), parts(std::move(parts)) {}
    };

    ScheduleChart(const QString &name, QWidget *parent);

    void setPanels(QList<Panel> panels, const calc::RegionalSettings &settings);
    const QList<Panel> &panels() const { return m_panels; }

    // The words of the last drawing, the panels' titles and their parts' names, each with the room it took (a name
    // with its colour's square): where a longer one would run out of the chart or into another.
    struct DrawnWords {
        QString text;
        QRectF room;
    };
    const QList<DrawnWords> &drawnWords() const { return m_drawnWords; }

    // Paints the panels one above the other into the area, or side by side where one above the other they would be
    // flatter than five to one, as the chart paints itself: on the widget, an image or a document's page. Words are
    // measured on the painter's device; the words drawn, with their room, are added to drawnWords when it is given.
    static void paint(QPainter &painter, const QRectF &area, const QList<Panel> &panels,
                      const calc::RegionalSettings &settings, QList<DrawnWords> *drawnWords = nullptr);

    // Points beyond this many are drawn as areas rather than bars.
    static constexpr int mostBars = 60;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void paintPanel(QPainter &painter, const QRectF &box, const Panel &panel,
                           const calc::RegionalSettings &settings, QList<DrawnWords> *drawnWords);
    static QString axisText(double value, double step, Unit unit, const calc::RegionalSettings &settings);

    QList<Panel> m_panels;
    calc::RegionalSettings m_settings;
    QList<DrawnWords> m_drawnWords;
};
