/*
 * Serves rows of a word store to views, decoding each row only when asked: data() shows at most
 * kShownBytes of a row, maps blank positions to UTF-16 indices and scores a row only while letter
 * values are set. match() answers the type-ahead query from raw bytes and leaves every other query
 * to the base class. Each row change replaces the whole selection, announced either as a reset or
 * as one inserted or removed row.
 */
#include "ui/kit/word_list_model.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// More than any list shows of a row (its delegate draws 2,000 characters, at most four bytes
// each): a row of many megabytes is decoded only this far for the view.
constexpr qsizetype kShownBytes = 8192;

// Lowercases only A to Z; bytes of 0x80 and up, including every byte of a multi-byte UTF-8
// character, pass unchanged.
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
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return shownText(row);
    case wordrole::Blanks: {
        const std::span<const quint32> positions = m_blanks.of(row);
        if (positions.empty())
            return {};
        const QString text = shownText(row);
        QList<int> indices;
        for (const quint32 position : positions) {
            // A blank whose index falls at or past the end of the shown text, as in a row cut at
            // kShownBytes, is left out.
            const qsizetype at = board::textIndex(text, position);
            if (at < text.size())
                indices << int(at);
        }
        return QVariant::fromValue(indices);
    }
    case wordrole::Score:
        if (!m_scores)
            return {};
        return m_scores->score(m_rows.rowBytes(row), m_blanks.of(row));
    case Qt::AccessibleTextRole: {
        const QString spoken = spokenText(row, shownText(row));
        return spoken.isEmpty() ? QVariant() : QVariant(spoken);
    }
    default:
        return {};
    }
}

QString WordListModel::shownText(int row) const
{
    QByteArrayView bytes = m_rows.rowBytes(row);
    // Example: a 10,000-byte row whose bytes 8192 and 8191 continue a character begun at 8190 is
    // cut to its first 8190 bytes, so the decoder sees whole characters only.
    if (bytes.size() > kShownBytes) {
        qsizetype end = kShownBytes;
        while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            --end; // never cut a character in two
        bytes = bytes.first(end);
    }
    return wordstore::decodeRow(bytes);
}

QString WordListModel::spokenText(int row, const QString &text) const
{
    const std::span<const quint32> positions = m_blanks.of(row);
    if (positions.empty() && !m_scores)
        return {};
    QStringList parts{text};
    if (!positions.empty()) {
        QStringList letters;
        for (const quint32 position : positions) {
            const qsizetype at = board::textIndex(text, position);
            // The blank's character runs to the next position's index, so one held in a surrogate
            // pair is taken whole.
            const qsizetype next = board::textIndex(text, position + 1);
            if (at < text.size())
                letters << text.mid(at, next - at);
        }
        // One blank reads "blank as t"; three blanks t, s, e read "blanks as t, s and e".
        if (letters.size() == 1) {
            parts << QCoreApplication::translate("WordListModel", "blank as %1").arg(letters[0]);
        } else if (!letters.isEmpty()) {
            const QString last = letters.takeLast();
            parts << QCoreApplication::translate("WordListModel", "blanks as %1 and %2")
                         .arg(letters.join(QStringLiteral(", ")), last);
        }
    }
    if (m_scores) {
        const qint64 score = m_scores->score(m_rows.rowBytes(row), positions);
        parts << (score == 1
                      ? QCoreApplication::translate("WordListModel", "1 point")
                      : QCoreApplication::translate("WordListModel", "%1 points").arg(score));
    }
    return parts.join(QStringLiteral(", "));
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
    // Only the view's type-ahead query takes the byte path: one hit, a string, exactly
    // MatchStartsWith|MatchWrap, and ASCII text of at most kShownBytes, so each typed character is
    // one byte and lies within the prefix that data() shows.
    const bool typeAhead = start.isValid() && start.model() == this && role == Qt::DisplayRole &&
                           hits == 1 && value.typeId() == QMetaType::QString &&
                           flags == Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap) &&
                           text.size() <= kShownBytes &&
                           std::all_of(text.begin(), text.end(), isAscii);
    if (!typeAhead)
        return QAbstractListModel::match(start, role, value, hits, flags);

    const QByteArray typedLower = text.toLatin1().toLower();
    const int rows = rowCount();
    // The two passes give the wrap: with 10 rows and start at row 7, rows 7, 8 and 9 are tried,
    // then rows 0 to 6.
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
    m_blanks = {};
    endResetModel();
}

void WordListModel::setRows(const board::Matches &matches)
{
    beginResetModel();
    m_rows = matches.words;
    m_blanks = matches.blanks;
    endResetModel();
}

void WordListModel::showScores(const std::optional<board::LetterValues> &values)
{
    // Nothing happens when scores were off and stay off; any other call repaints every row, even
    // when the values are the same.
    if (!m_scores && !values)
        return;
    m_scores = values;
    // Every row's text to a screen reader and its drawing change; the rows stay.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void WordListModel::insertedRow(const wordstore::WordSelection &rows, int row)
{
    // The whole new selection replaces the old one, yet views hear of one inserted row only, so
    // rows must be the old list with one row added at row.
    beginInsertRows({}, row, row);
    m_rows = rows;
    m_blanks = {};
    endInsertRows();
}

void WordListModel::removedRow(const wordstore::WordSelection &rows, int row)
{
    beginRemoveRows({}, row, row);
    m_rows = rows;
    m_blanks = {};
    endRemoveRows();
}

void WordListModel::appendRow(const wordstore::WordSelection &from, qsizetype i)
{
    // The new row's number is the old size, taken before m_rows grows; the blanks of earlier rows
    // are kept.
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows = m_rows.appended(from, i);
    endInsertRows();
}
