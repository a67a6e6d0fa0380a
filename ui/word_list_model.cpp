#include "ui/word_list_model.h"

namespace {

// More than any list shows of a row (its delegate draws 2,000 characters, at most four bytes
// each): a row of many megabytes is decoded only this far for the view.
constexpr qsizetype kShownBytes = 8192;

} // namespace

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QModelIndex WordListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || row >= m_rows.size() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    QByteArrayView bytes = m_rows.rowBytes(index.row());
    if (bytes.size() > kShownBytes) {
        qsizetype end = kShownBytes;
        while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            --end; // never cut a character in two
        bytes = bytes.first(end);
    }
    return wordstore::decodeRow(bytes);
}

void WordListModel::setRows(const wordstore::WordSelection &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void WordListModel::insertedRow(const wordstore::WordSelection &rows, int row)
{
    beginInsertRows({}, row, row);
    m_rows = rows;
    endInsertRows();
}

void WordListModel::removedRow(const wordstore::WordSelection &rows, int row)
{
    beginRemoveRows({}, row, row);
    m_rows = rows;
    endRemoveRows();
}

void WordListModel::appendRow(const wordstore::WordSelection &from, qsizetype i)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows = m_rows.appended(from, i);
    endInsertRows();
}
