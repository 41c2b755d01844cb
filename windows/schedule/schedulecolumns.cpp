// The widths of the schedule window's table columns, and the size of its figures' font, made for the figures shown.

#include "frmschedule.h"
#include "schedulemodel.h"
#include "scheduletexts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

void frmSchedule::fitColumns()
{
    // Every column shares the width, but a loan's payment number, which needs less; or, where a column needs more
    // than its share, each column has its own room and a share of what is left. The figures are drawn in a smaller
    // font where the largest amounts would not fit their columns otherwise (billions of dollars), so that the table
    // never scrolls sideways.
    QHeaderView *header = m_table->horizontalHeader();
    const int columns = m_model->columnCount();
    if (columns == 0)
        return;
    // The widest figure of each column is the longest, the digits being all of one width; it is in one of the first
    // two or last two rows, the figures of each column rising or falling from row to row; or among the words.
    QStringList longest = ScheduleTexts::headers(m_schedule);
    const int rows = m_model->rowCount();
    // A one-time extra may be the widest of its column, and a rate or a payment of a rate change.
    QList<int> widest{0, 1, rows - 2, rows - 1};
    if (m_schedule.extras.oneTime > 0)
        widest << m_schedule.extras.oneTimeWith - m_schedule.firstNumber;
    for (const calc::RateChange &change : m_schedule.rateChanges)
        widest << change.from - m_schedule.firstNumber;
    for (const int row : widest) {
        for (int column = 0; row >= 0 && row < rows && column < columns; ++column) {
            const QString cell = m_model->text(row, column);
            if (cell.size() > longest[column].size())
                longest[column] = cell;
        }
    }
    for (int row = 0; row < rows && size_t(row) < m_schedule.rates.size(); ++row) {
        if (const QString cell = m_model->text(row, 0); cell.size() > longest[0].size())
            longest[0] = cell;
    }
    const bool numbered = !m_schedule.payments.empty();
    // The viewport's width, worked out from the table's own, which holds before the window is first shown.
    const int available = m_table->width() - 2 * m_table->frameWidth() -
                          m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    // The column names are drawn in the header's larger bold font, whatever the figures' size.
    const QStringList names = ScheduleTexts::headers(m_schedule);
    const QFontMetrics headerMetrics(header->font());
    QFont font = m_table->font();
    int numberWidth = 0;
    // Columns that cannot share the width alike (a long name beside a short figure) each get their own room and a
    // share of what is left; none when they can.
    QList<int> widths;
    for (qreal points = 9; points >= 6; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        // A column's room: its widest figure or its name, whichever is wider, and the margins.
        const auto needed = [&](int column) {
            return std::max(metrics.horizontalAdvance(longest[column]),
                            headerMetrics.horizontalAdvance(names[column])) +
                   12;
        };
        numberWidth = numbered ? needed(0) : 0;
        const int first = numbered ? 1 : 0;
        const int share = (available - numberWidth) / (columns - first);
        bool fits = true;
        int total = numberWidth;
        for (int column = first; column < columns; ++column) {
            fits = fits && needed(column) <= share;
            total += needed(column);
        }
        if (fits)
            break;
        if (total <= available) {
            const int spare = available - total;
            for (int column = 0; column < columns; ++column) {
                const int extra = column < first ? 0 : spare / (columns - first);
                widths.append(needed(column) + extra + (column == columns - 1 ? spare % (columns - first) : 0));
            }
            break;
        }
    }
    m_table->setFont(font);
    m_model->setFont(font);
    if (!widths.isEmpty()) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        for (int column = 0; column < columns; ++column)
            header->resizeSection(column, widths[column]);
        return;
    }
    header->setSectionResizeMode(QHeaderView::Stretch);
    if (numbered) {
        header->setSectionResizeMode(0, QHeaderView::Fixed);
        header->resizeSection(0, numberWidth);
    }
}
