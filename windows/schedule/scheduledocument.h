#pragma once

// The schedule on paper: what the schedule window shows, laid out on pages. The first page has the title, what the
// schedule is of, its totals in words and the chart, drawn as the window draws it but larger, as lines and shapes
// that stay sharp at any zoom; then the table, over as many pages as it needs, its column names at the top of each
// page and no row split between two; after it the line on how it is made. Each page ends with the date it was made
// and its number of the count ("Page 2 of 9"). Every text is real text, written in reading order, so that a reader
// can search it, copy it and read it aloud.
//
// The window fills the value with what it shows (frmSchedule::document()), so that the document shows whatever the
// window shows. It is painted on a PDF writer or a printer: any paged device of 96 dots an inch, the windows' logical
// pixels, in which the chart measures its words as on the screen.

#include "regionalsettings.h"
#include "schedulechart.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

class QIODevice;
class QPagedPaintDevice;

class ScheduleDocument final {
    Q_DECLARE_TR_FUNCTIONS(ScheduleDocument)

public:
    // The dots an inch of the devices the document is painted on.
    static constexpr int resolution = 96;

    // The name it is kept under: its title in the document's metadata and the words of its file's name.
    QString name;
    // At the top of the first page: the window's title, what the schedule is of, and its totals in words.
    QString title;
    QString heading;
    QString totals;
    // The chart's panels, drawn under the totals, and what it shows in words, under it.
    QList<ScheduleChart::Panel> chart;
    QString chartDescription;
    calc::RegionalSettings settings = calc::RegionalSettings::englishUnitedStates();
    // The table: its column names and its cells as the window shows them, one row drawn in bold where marked.
    QStringList columns;
    QList<QStringList> rows;
    int markedRow = -1;
    // The line under the table.
    QString note;
    // The day it was made, and the paper and margins it is laid out on (a printer may change them).
    QDate made;
    QPageLayout pageLayout = regionalPageLayout();

    // The paper of the user's region (A4, or Letter where the region uses it), with margins a printer can print.
    static QPageLayout regionalPageLayout();
    // A file's name from words: every character that a file system refuses (\ / : * ? " < > | and control
    // characters) becomes a hyphen, runs of spaces become one, and no space or dot is left at either end.
    static QString fileName(const QString &words, const QString &suffix);

    // A text as painted on a page (numbered from 1): the room it was given and the box it took, which the language
    // walk holds to lie inside it. A word of the chart has the chart's area for its room.
    struct DrawnText {
        int page = 0;
        QString text;
        QRectF room;
        QRectF took;
    };

    // Paints the document on the device, page after page, those of its page ranges where it has them; the texts
    // painted are added to drawn when it is given. False when the device cannot be painted on.
    bool paint(QPagedPaintDevice *device, QList<DrawnText> *drawn = nullptr) const;
    // Writes the document as a PDF, with its name as title and Tallimo as its creator. False when it could not be
    // written whole.
    bool writePdf(QIODevice *output) const;
};
