/*
 * Serves and paints the schedule window's table. The model takes each cell's text from the
 * schedule through a cell writer, except first-column cells for which words are given, and marks
 * one row in bold. The delegate and the header both take their texts from the model and draw them
 * right-aligned in the palette's colours. setTable replaces the whole table at once, while the
 * marked row's font comes only from setFont, which setTable leaves as it is.
 */
#include "schedulemodel.h"

#include <QPainter>
#include <QStyle>

void ScheduleModel::setTable(const QStringList &headers, const calc::Schedule &schedule,
                             const calc::RegionalSettings &settings, const QHash<int, QString> &firstColumnWords,
                             int markedRow)
{
    // The whole swap sits between the reset calls, so views drop their cached rows and columns;
    // otherwise a view could read the new schedule with the old sizes.
    beginResetModel();
    m_headers = headers;
    m_schedule = schedule;
    m_write = calc::ScheduleCellWriter(settings, calc::Figures::Shown);
    m_words = firstColumnWords;
    m_markedRow = markedRow;
    endResetModel();
}

void ScheduleModel::setFont(const QFont &font)
{
    // The marked row is the figures' own font made bold, so when fitColumns shrinks the figures it
    // passes the new font here and the marked row shrinks with them.
    m_markedFont = font;
    m_markedFont.setBold(true);
}

QString ScheduleModel::text(int row, int column) const
{
    if (column == 0) {
        // Given words replace only the first column's cell: a row with words shows them in column
        // 0, while its other columns still come from the writer.
        if (const auto word = m_words.constFind(row); word != m_words.cend())
            return *word;
    }
    return QString::fromStdString(m_write(m_schedule, size_t(row), size_t(column)));
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_schedule.rowCount());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    // Rows are bounded by the schedule's count and columns by the headers, as the two counts are
    // kept.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_headers.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Figures line up by their last digit.
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        // An invalid value leaves the row in the view's own font, which the delegate falls back
        // to.
        return index.row() == m_markedRow ? QVariant(m_markedFont) : QVariant();
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_headers[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

void ScheduleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The Inactive group lets the selection's colour change when the window loses focus.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.color(group, QPalette::Highlight));
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    constexpr int margin = 4;
    painter->drawText(option.rect.adjusted(margin, 0, -margin, 0),
                      Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(
            QPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
        // Drawn 1 pixel in and short by 2, so the dotted rectangle with its one-pixel pen stays
        // inside the cell.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
}

void ScheduleHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, palette().color(QPalette::Button));
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setFont(font());
    constexpr int margin = 4;
    painter->drawText(rect.adjusted(margin, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                      model() ? model()->headerData(logicalIndex, orientation()).toString() : QString());
}

QSize ScheduleHeader::sectionSizeFromContents(int logicalIndex) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The width stays the section's current size, so the header's contents never widen a column;
    // only the height follows the font and the style's margin.
    return {sectionSize(logicalIndex), fontMetrics().height() + 2 * margin};
}
