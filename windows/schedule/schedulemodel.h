#pragma once

// The rows of a schedule for a table view: figures as the results are written, right-aligned under the column
// names, and one row that can be marked (the count of compoundings the user entered), drawn in bold.

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

class ScheduleModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table's column names and cells, row by row; markedRow is -1 when no row is marked.
    void setTable(const QStringList &headers, QList<QStringList> rows, int markedRow);
    // The font of the view, which a marked row shows in bold.
    void setFont(const QFont &font);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
    int m_markedRow = -1;
    QFont m_markedFont;
};
