#include "ui/kit/word_list_model.h"

#include <algorithm>

namespace {

// More than any list shows of a row (its delegate draws 2,000 characters, at most four bytes
// each): a row of many megabytes is decoded only this far for the view.
constexpr qsizetype kShownBytes = 8192;

constexpr char asciiLower(unsigned char byte)
{
    return char(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
}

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

bool WordListModel::rowStartsWith(int row, const QByteArray &typedLower, const QString &text) const
{
    const QByteArrayView bytes = m_rows.rowBytes(row);
    for (qsizetype i = 0; i < typedLower.size(); ++i) {
        if (i == bytes.size())
            return false;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80) // case folding beyond ASCII: compare as the base class does
            return data(index(row), Qt::DisplayRole)
                .toString()
                .startsWith(text, Qt::CaseInsensitive);
        if (typedLower[i] != asciiLower(byte))
            return false;
    }
    return true;
}

QModelIndexList WordListModel::match(const QModelIndex &start, int role, const QVariant &value,
                                     int hits, Qt::MatchFlags flags) const
{
    const QString text = value.toString();
    const auto isAscii = [](QChar c) { return c.unicode() < 0x80; };
    const bool typeAhead = start.isValid() && start.model() == this && role == Qt::DisplayRole &&
                           hits == 1 && value.typeId() == QMetaType::QString &&
                           flags == Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap) &&
                           text.size() <= kShownBytes &&
                           std::all_of(text.begin(), text.end(), isAscii);
    if (!typeAhead)
        return QAbstractListModel::match(start, role, value, hits, flags);

    const QByteArray typedLower = text.toLatin1().toLower();
    const int rows = rowCount();
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? start.row() : 0;
        const int to = pass == 0 ? rows : start.row();
        for (int row = from; row < to; ++row) {
            if (rowStartsWith(row, typedLower, text))
                return {index(row)};
        }
    }
    return {};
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
