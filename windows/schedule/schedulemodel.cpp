#include "schedulemodel.h"

void ScheduleModel::setTable(const QStringList &headers, QList<QStringList> rows, int markedRow)
{
    beginResetModel();
    m_headers = headers;
    m_rows = std::move(rows);
    m_markedRow = markedRow;
    endResetModel();
}

void ScheduleModel::setFont(const QFont &font)
{
    m_markedFont = font;
    m_markedFont.setBold(true);
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_headers.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows[index.row()].value(index.column());
    case Qt::TextAlignmentRole:
        // Figures line up by their last digit.
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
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
