#include "scheduledocument.h"

#include "appearance.h"
#include "systemsettings.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using appearance::Weight;

namespace {

// Black text on white paper; the column names on a light grey, every other row on a lighter one, to follow a row
// across the page; the rules and the page's foot in a dark grey.
const QColor ink(0x00, 0x00, 0x00);
const QColor headerFace(0xE6, 0xE6, 0xE6);
const QColor band(0xF3, 0xF3, 0xF3);
const QColor rule(0x80, 0x80, 0x80);
const QColor foot(0x40, 0x40, 0x40);

// In the devices' units, 1/96 inch.
constexpr qreal cellMargin = 6;
constexpr qreal chartHeight = 340;
constexpr qreal gap = 8;

// The windows' fonts, measured as they are designed, unhinted: hinting that rounds a letter's advance to a screen's
// pixel has no place on paper, and the layout (where a line wraps, which years the chart names) is then the same on
// every system, Windows' rounded advances or not.
QFont onPaper(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Fonts {
    QFont title = onPaper(appearance::arial(12, Weight::Bold));
    QFont heading = onPaper(appearance::arial(9.75, Weight::Bold));
    QFont text = onPaper(appearance::arial(9));
    QFont columnNames = onPaper(appearance::arial(9.75, Weight::Bold));
    QFont cells = onPaper(appearance::arial(9));
};

// The height of a text wrapped at the width, in the font as the device measures it.
qreal wrappedHeight(const QString &text, const QFont &font, const QPaintDevice *device, qreal width)
{
    if (text.isEmpty())
        return 0;
    return QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// One page: the rows of the table it holds, and whether the line under the table is on it.
struct Page {
    int firstRow = 0;
    int rowCount = 0;
    bool note = false;
};

// Where everything goes: the columns across the page, the first page's blocks from its top, and the rows of each
// page.
struct Layout {
    qreal width = 0;
    qreal footTop = 0;
    Fonts fonts;
    QList<qreal> columnLefts;
    QList<qreal> columnWidths;
    qreal rowHeight = 0;
    qreal namesHeight = 0;
    // The first page's blocks: the title, heading, totals, chart and its description, each with its top.
    qreal headingTop = 0, totalsTop = 0, chartTop = 0, descriptionTop = 0, tableTop = 0;
    qreal noteHeight = 0;
    QList<Page> pages;
};

Layout layOut(const ScheduleDocument &document, const QPaintDevice *device)
{
    Layout layout;
    const qreal width = device->width();
    const qreal height = device->height();
    layout.width = width;
    Fonts &fonts = layout.fonts;
    const QFontMetricsF text(fonts.text, device);
    layout.footTop = height - text.height();
    const qreal bodyBottom = layout.footTop - 2 * gap;

    // The first column takes what its widest cell or name needs; the others share the rest of the width. Where a
    // column's figures would not fit its share (amounts in the trillions of dollars), they are drawn smaller.
    const qsizetype columns = document.columns.size();
    const QFontMetricsF names(fonts.columnNames, device);
    for (qreal points = 9; columns > 0 && points >= 6; points -= 0.5) {
        fonts.cells.setPointSizeF(points);
        QFont bold = fonts.cells;
        bold.setBold(true);
        const QFontMetricsF cells(fonts.cells, device);
        const QFontMetricsF marked(bold, device);
        // Each column's widest text by its advance, then measured as it is drawn, which may reach a little further
        // (the last letter's overhang).
        QList<qreal> advance(columns, 0);
        QList<std::pair<const QFontMetricsF *, QString>> widest(columns, {&names, QString()});
        const auto widen = [&](qsizetype column, const QFontMetricsF &metrics, const QString &text) {
            if (const qreal width = metrics.horizontalAdvance(text); width > advance[column]) {
                advance[column] = width;
                widest[column] = {&metrics, text};
            }
        };
        for (qsizetype column = 0; column < columns; ++column)
            widen(column, names, document.columns[column]);
        for (qsizetype row = 0; row < document.rows.size(); ++row) {
            for (qsizetype column = 0; column < columns && column < document.rows[row].size(); ++column)
                widen(column, row == document.markedRow ? marked : cells, document.rows[row][column]);
        }
        QList<qreal> needed(columns, 0);
        for (qsizetype column = 0; column < columns; ++column)
            needed[column] =
                widest[column]
                    .first->boundingRect(QRectF(0, 0, width, height), Qt::TextSingleLine, widest[column].second)
                    .width();
        layout.columnWidths = {needed[0] + 2 * cellMargin};
        const qreal share = columns > 1 ? (width - layout.columnWidths[0]) / qreal(columns - 1) : 0;
        bool fits = true;
        for (qsizetype column = 1; column < columns; ++column) {
            layout.columnWidths.append(share);
            fits = fits && needed[column] + 2 * cellMargin <= share;
        }
        if (fits)
            break;
    }
    qreal left = 0;
    for (const qreal columnWidth : std::as_const(layout.columnWidths)) {
        layout.columnLefts.append(left);
        left += columnWidth;
    }
    layout.rowHeight = std::round(QFontMetricsF(fonts.cells, device).height() + 6);
    layout.namesHeight = std::round(names.height() + 8);

    // The first page, from its top.
    qreal top = QFontMetricsF(fonts.title, device).height() + gap;
    layout.headingTop = top;
    top += wrappedHeight(document.heading, fonts.heading, device, width) + gap / 2;
    layout.totalsTop = top;
    top += wrappedHeight(document.totals, fonts.text, device, width) + 2 * gap;
    layout.chartTop = top;
    if (!document.chart.isEmpty())
        top += std::min(chartHeight, (bodyBottom - top) / 2) + gap;
    layout.descriptionTop = top;
    if (!document.chartDescription.isEmpty())
        top += wrappedHeight(document.chartDescription, fonts.text, device, width) + 2 * gap;
    layout.tableTop = top;
    layout.noteHeight = wrappedHeight(document.note, fonts.text, device, width);

    // The rows, page by page: as many as fit under the column names, none split.
    Page page;
    int row = 0;
    const auto rows = int(document.rows.size());
    while (row < rows) {
        // A page with nothing else on it holds at least one row, however small the paper.
        const int fit = std::max(top == 0 ? 1 : 0, int((bodyBottom - top - layout.namesHeight) / layout.rowHeight));
        page.firstRow = row;
        page.rowCount = std::min(fit, rows - row);
        row += page.rowCount;
        if (row < rows || page.rowCount == 0) {
            layout.pages.append(page);
            page = Page();
            top = 0;
            continue;
        }
        top += layout.namesHeight + page.rowCount * layout.rowHeight;
    }
    // The line under the table, on the table's last page where it fits, else on a page of its own.
    if (!document.note.isEmpty()) {
        if (rows > 0 && top + gap + layout.noteHeight > bodyBottom) {
            layout.pages.append(page);
            page = Page{rows, 0, true};
        }
        page.note = true;
    }
    layout.pages.append(page);
    return layout;
}

// Draws the texts of a page and, when asked, keeps each with the room it was given and the box it took.
class Texts final {
public:
    Texts(QPainter &painter, QList<ScheduleDocument::DrawnText> *drawn) : m_painter(painter), m_drawn(drawn) {}

    void draw(int page, const QRectF &room, int flags, const QString &text)
    {
        QRectF took;
        m_painter.drawText(room, flags, text, &took);
        if (m_drawn && !text.isEmpty())
            m_drawn->append({page, text, room, took});
    }
    // A cell's text at the right of its column, inside the margins.
    void drawCell(int page, const Layout &layout, qsizetype column, qreal top, qreal height, const QString &text)
    {
        if (column >= layout.columnLefts.size())
            return;
        draw(page,
             QRectF(layout.columnLefts[column] + cellMargin, top, layout.columnWidths[column] - 2 * cellMargin, height),
             Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    void keep(const ScheduleDocument::DrawnText &drawn)
    {
        if (m_drawn)
            m_drawn->append(drawn);
    }

private:
    QPainter &m_painter;
    QList<ScheduleDocument::DrawnText> *m_drawn;
};

} // namespace

QPageLayout ScheduleDocument::regionalPageLayout()
{
    // 15 millimetres all round: more than the edges a printer cannot reach (about 5 millimetres on most).
    return {QPageSize(systemPaperSize()), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter};
}

QString ScheduleDocument::fileName(const QString &words, const QString &suffix)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"));
    QString name = words;
    name.replace(refused, QStringLiteral("-"));
    name = name.simplified();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    return name + suffix;
}

bool ScheduleDocument::paint(QPagedPaintDevice *device, QList<DrawnText> *drawn) const
{
    const Layout layout = layOut(*this, device);
    const Fonts &fonts = layout.fonts;
    QFont markedCells = fonts.cells;
    markedCells.setBold(true);
    const QPageRanges wanted = device->pageRanges();
    const auto count = int(layout.pages.size());
    const QString date = QLocale().toString(made, QLocale::LongFormat);

    QPainter painter;
    if (!painter.begin(device))
        return false;
    Texts texts(painter, drawn);
    bool first = true;
    for (int number = 1; number <= count; ++number) {
        if (!wanted.isEmpty() && !wanted.contains(number))
            continue;
        if (!first && !device->newPage())
            return false;
        first = false;
        const Page &page = layout.pages[number - 1];
        const qreal width = layout.width;
        painter.setPen(ink);
        qreal top = 0;

        // The first page: the title, what the schedule is of, its totals and the chart, in the order they are read.
        if (number == 1) {
            const int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
            painter.setFont(fonts.title);
            texts.draw(number, QRectF(0, 0, width, layout.headingTop), Qt::AlignLeft | Qt::AlignTop, title);
            painter.setFont(fonts.heading);
            texts.draw(number, QRectF(0, layout.headingTop, width, layout.totalsTop - layout.headingTop), wrapped,
                       heading);
            painter.setFont(fonts.text);
            texts.draw(number, QRectF(0, layout.totalsTop, width, layout.chartTop - layout.totalsTop), wrapped, totals);
            if (!chart.isEmpty()) {
                const QRectF area(0, layout.chartTop, width, layout.descriptionTop - gap - layout.chartTop);
                QList<ScheduleChart::DrawnWords> words;
                painter.save();
                ScheduleChart::paint(painter, area, chart, settings, &words);
                painter.restore();
                for (const ScheduleChart::DrawnWords &word : std::as_const(words))
                    texts.keep({number, word.text, area, word.room});
            }
            painter.setFont(fonts.text);
            texts.draw(number, QRectF(0, layout.descriptionTop, width, layout.tableTop - layout.descriptionTop),
                       wrapped, chartDescription);
            top = layout.tableTop;
        }

        // The table's part on this page, under the column names.
        if (page.rowCount > 0) {
            painter.fillRect(QRectF(0, top, width, layout.namesHeight), headerFace);
            painter.setFont(fonts.columnNames);
            for (qsizetype column = 0; column < columns.size(); ++column)
                texts.drawCell(number, layout, column, top, layout.namesHeight, columns[column]);
            painter.setPen(QPen(rule, 1));
            painter.drawLine(QPointF(0, top + layout.namesHeight), QPointF(width, top + layout.namesHeight));
            painter.setPen(ink);
            top += layout.namesHeight;
            for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row) {
                if ((row - page.firstRow) % 2 == 1)
                    painter.fillRect(QRectF(0, top, width, layout.rowHeight), band);
                painter.setFont(row == markedRow ? markedCells : fonts.cells);
                const QStringList &cells = rows[row];
                for (qsizetype column = 0; column < cells.size(); ++column)
                    texts.drawCell(number, layout, column, top, layout.rowHeight, cells[column]);
                top += layout.rowHeight;
            }
            painter.setPen(QPen(rule, 1));
            painter.drawLine(QPointF(0, top), QPointF(width, top));
            painter.setPen(ink);
            top += gap;
        }
        if (page.note) {
            painter.setFont(fonts.text);
            texts.draw(number, QRectF(0, top, width, layout.noteHeight),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
        }

        // The page's foot: when it was made, and which page of how many.
        painter.setPen(QPen(rule, 1));
        painter.drawLine(QPointF(0, layout.footTop - gap), QPointF(width, layout.footTop - gap));
        painter.setPen(foot);
        painter.setFont(fonts.text);
        const QRectF footBox(0, layout.footTop, width, device->height() - layout.footTop);
        //: At the foot of each page of a schedule printed or saved as a PDF: %1 is the date it was made.
        texts.draw(number, footBox, Qt::AlignLeft | Qt::AlignTop, tr("Made with Tallimo on %1").arg(date));
        //: At the foot of each page of a schedule printed or saved as a PDF: the page's number and the count.
        texts.draw(number, footBox, Qt::AlignRight | Qt::AlignTop, tr("Page %1 of %2").arg(number).arg(count));
    }
    return painter.end();
}

bool ScheduleDocument::writePdf(QIODevice *output) const
{
    QPdfWriter writer(output);
    writer.setResolution(resolution);
    writer.setPageLayout(pageLayout);
    writer.setTitle(name);
    writer.setCreator(QStringLiteral("Tallimo"));
    return paint(&writer);
}
