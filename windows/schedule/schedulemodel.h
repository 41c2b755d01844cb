#pragma once

// The rows of a schedule for a table view: figures as the results are written, right-aligned under the column
// names, and one row that can be marked (the count of compoundings the user entered), drawn in bold. Each cell is
// written by the calculation library only when the view asks for it: a table of 1,200 rows is mostly out of sight.

#include "schedule.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QStyledItemDelegate>

class ScheduleModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table of a schedule under its column names, its figures in the regional settings' format. Words stand
    // in the first column of some rows (by row), where the library leaves the cell empty or the window marks it;
    // markedRow is -1 when no row is marked.
    void setTable(const QStringList &headers, const calc::Schedule &schedule, const calc::RegionalSettings &settings,
                  const QHash<int, QString> &firstColumnWords, int markedRow);
    // A cell's text, as the view shows it.
    QString text(int row, int column) const;
    // The font of the view, which a marked row shows in bold.
    void setFont(const QFont &font);
    int markedRow() const { return m_markedRow; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    calc::Schedule m_schedule;
    calc::ScheduleCellWriter m_write{calc::RegionalSettings::englishUnitedStates(), calc::Figures::Shown};
    QHash<int, QString> m_words;
    int m_markedRow = -1;
    QFont m_markedFont;
};

// Draws the schedule's cells: each a line of text in the view's font (bold where the model says), right-aligned
// inside a small margin, on the selection's colours when selected, with a dotted frame round the current cell when
// the view has the keyboard. The columns are made wide enough for their figures, so no text is cut short; and this
// is a good deal quicker to draw than the style's general item, which lays out and elides every cell: a window of a
// thousand rows draws its first screen in a few milliseconds.
class ScheduleDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The table's column names on a flat face with a line under them and between them, right-aligned over their
// figures, in the header's font and colours: the window's own flat look, and quicker to draw than the style's
// shaded sections.
class ScheduleHeader final : public QHeaderView {
    Q_OBJECT

public:
    explicit ScheduleHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    // A line of the header's font with the style's margin above and below it, as the style would have it, without
    // laying out the names: the sections' widths are the window's.
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
