#pragma once
// Compact, immutable word lists. A WordStore holds its rows as UTF-8 bytes in one buffer with
// one 32-bit offset per row (about the size of the word-list file plus 4 bytes a word); copies
// share that buffer, so the user's list, the active word list and every search result refer
// to the same bytes. A row keeps the bytes it was read with, so that a row nobody edited is
// written back exactly as read, even when it is not valid UTF-8; it is decoded (invalid bytes
// replaced) only to be shown or compared.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace wordstore {

class WordStore
{
public:
    WordStore();
    // One row per word, in order; empty words included. Implicit: a list of words is a
    // word list, and small callers (tests, the default set) hand over plain lists.
    WordStore(const QStringList &words); // NOLINT(google-explicit-constructor)

    // The rows of a word-list file: lines ended by LF, CRLF or CR, up to the first empty line
    // or the end. The buffer is kept as it is, not copied.
    static WordStore fromFileBytes(const QByteArray &bytes);
    // These rows' bytes, as they are (none may hold a line break).
    // sorted: the caller put them in wordLessThan's order.
    static WordStore fromRows(const std::vector<QByteArrayView> &rows, bool sorted = false);
    // Rows already laid out as a file: each row's bytes followed by "\n", starts[i] where row i
    // begins and starts.back() the end of the last line. Taken as they are, neither copied nor
    // checked: for large lists built to size.
    static WordStore fromLines(QByteArray bytes, std::vector<quint32> starts, bool sorted);

    qsizetype size() const { return m_d ? qsizetype(m_d->starts.size()) - 1 : 0; }
    bool isEmpty() const { return size() == 0; }
    // Inline: the searches call it for every row.
    QByteArrayView rowBytes(qsizetype row) const
    {
        const quint32 start = m_d->starts[size_t(row)];
        const quint32 next = m_d->starts[size_t(row) + 1];
        if (m_d->plainLines)
            return QByteArrayView(m_d->bytes.constData() + start, qsizetype(next - start - 1));
        return lineBytes(start, next);
    }
    // The row's text (invalid UTF-8 replaced; a leading byte order mark kept as a character).
    QString word(qsizetype row) const;
    QStringList toStringList() const;

    // The file contents: every row's bytes followed by "\n".
    QByteArray serialize() const;

    // New stores; this one stays as it is. Row numbers must be in range.
    WordStore inserted(qsizetype row, QByteArrayView bytes) const;
    WordStore removed(qsizetype row) const;

    // The rows as one run of lines, for loops over every row: row i is bytes[starts[i]] up to
    // the "\n" before starts[i + 1]. Null bytes when the rows keep other line ends.
    struct Lines
    {
        const char *bytes = nullptr;
        const quint32 *starts = nullptr;
    };
    Lines plainLines() const
    {
        if (!m_d || !m_d->plainLines)
            return {};
        return {m_d->bytes.constData(), m_d->starts.data()};
    }

    // Whether the rows are in wordLessThan's order (worked out once per store).
    bool isSorted() const;

    // One summary a row, so that searches can pass over most rows without reading them:
    // bits 0 to 25 the letters a to z that the row holds (either case), bits 26 to 30 its
    // length, or kSignatureOther alone when it holds any other byte or is longer than that.
    // Made at the first call (4 bytes a row, one pass over the rows) and kept with them;
    // threads that share the store may ask at the same time.
    static constexpr quint32 kSignatureOther = 0x80000000u;
    static constexpr int kSignatureLengthShift = 26;
    static constexpr qsizetype kSignatureLongest = 30;
    std::span<const quint32> letterSignatures() const;
    // The signatures once made, else none: a single search would pay more to make them than
    // they save it, so only a program that searches again and again makes them.
    std::span<const quint32> madeLetterSignatures() const;
    // The same rows in wordLessThan's order.
    WordStore sorted() const;

    // Whether both refer to the same buffer (copies of one store).
    bool sharesRowsWith(const WordStore &other) const { return m_d == other.m_d; }
    bool operator==(const WordStore &other) const;

private:
    struct Data
    {
        QByteArray bytes;
        // starts[i] is where row i begins; starts[size] is the end of the last row's line.
        std::vector<quint32> starts;
        // Every row is followed by exactly "\n": the bytes up to starts.back() are the file.
        bool plainLines = false;
        // Unknown (-1) until asked; threads that share the store may ask at the same time.
        mutable std::atomic<signed char> sorted{-1};
        mutable std::mutex signaturesLock; // while they are made
        mutable std::atomic<bool> signaturesMade{false};
        mutable std::vector<quint32> signatures;
    };
    explicit WordStore(std::shared_ptr<const Data> d) : m_d(std::move(d)) {}
    // A row's bytes between its start and the next row's, without its line end.
    QByteArrayView lineBytes(quint32 start, quint32 next) const;
    // The same rows, each followed by "\n" (this one's data when it already is).
    std::shared_ptr<const Data> plainData() const;

    std::shared_ptr<const Data> m_d;
};

// Some rows of one store, in a given order: what a search finds. It holds the store (shared)
// and one row number a row, or no numbers at all when it is every row of the store.
class WordSelection
{
public:
    WordSelection() = default;
    WordSelection(const WordStore &all); // NOLINT(google-explicit-constructor)
    WordSelection(const QStringList &words) : WordSelection(WordStore(words)) {} // NOLINT
    WordSelection(const WordStore &store, std::vector<quint32> rows);

    qsizetype size() const { return m_rows ? qsizetype(m_rows->size()) : m_store.size(); }
    bool isEmpty() const { return size() == 0; }
    qsizetype storeRow(qsizetype i) const { return m_rows ? qsizetype((*m_rows)[i]) : i; }
    // Every row of the store, in its order (no row numbers of its own).
    bool isWholeStore() const { return !m_rows; }
    QByteArrayView rowBytes(qsizetype i) const { return m_store.rowBytes(storeRow(i)); }
    QString word(qsizetype i) const { return m_store.word(storeRow(i)); }
    QStringList toStringList() const;
    const WordStore &store() const { return m_store; }

    // This selection with row i of from added at the end.
    WordSelection appended(const WordSelection &from, qsizetype i) const;

private:
    WordStore m_store;
    std::shared_ptr<const std::vector<quint32>> m_rows; // null: every row of m_store
};

// A row's text: invalid UTF-8 replaced, a leading byte order mark kept as a character.
QString decodeRow(QByteArrayView bytes);

// The order of wordLessThan, on rows' bytes (decoded only where a byte is not ASCII).
bool rowLessThan(QByteArrayView a, QByteArrayView b);

// Sorted edits of the user's list. A sorted list gets the word at its place (the returned row);
// an unsorted one is sorted by its first edit (the returned row is then -1: rows moved).
std::pair<WordStore, qsizetype> addWordSorted(const WordStore &words, const QString &word);
std::pair<WordStore, qsizetype> removeRowSorted(const WordStore &words, qsizetype row);

// The built-in default word set as a store (its words one a line, copied once from the
// program's own bytes).
const WordStore &defaultWordStore();

} // namespace wordstore
