#include "core/word_store.h"

#include "core/prefault.h"
#include "core/sort_key.h"
#include "core/word_list_file.h"

#include <QFile>
#include <QResource>
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>

namespace wordstore {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

QString decodeRow(QByteArrayView bytes)
{
    QString word = QString::fromUtf8(bytes);
    // fromUtf8 drops a byte order mark at the start of its input, here at the start of every
    // row: a word "\uFEFF" would read back as an empty word. Keep it as written.
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), kByteOrderMark, 3) == 0)
        word.prepend(QChar(0xFEFF));
    return word;
}

namespace {

QString decode(QByteArrayView bytes)
{
    return decodeRow(bytes);
}

// Calls lineEnd(p) for every LF and CR byte from begin to end, in order, until it returns
// false. Sixteen bytes are compared at a time: a word-list file is read at start-up, and a
// call or a branch per byte or per line would cost more than reading it.
template <typename LineEnd>
void forEachLineEndByte(const char *begin, const char *end, LineEnd lineEnd)
{
    const char *p = begin;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
        while (mask) {
            if (!lineEnd(p + std::countr_zero(mask)))
                return;
            mask &= mask - 1;
        }
    }
#endif
    for (; p < end; ++p) {
        if ((*p == '\n' || *p == '\r') && !lineEnd(p))
            return;
    }
}

bool isCapital(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

// !rowLessThan(b, a): b does not sort before a. Decided here, without a call per byte, when the
// first difference lies in plain bytes (ASCII, no capitals), as in most word lists.
bool rowsInOrder(QByteArrayView a, QByteArrayView b)
{
    const auto *x = reinterpret_cast<const unsigned char *>(a.data());
    const auto *y = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && x[i] == y[i] && x[i] < 0x80)
        ++i;
    if (i == common)
        return a.size() <= b.size(); // the same ASCII start: the shorter sorts first
    if (x[i] < 0x80 && y[i] < 0x80 && !isCapital(x[i]) && !isCapital(y[i]))
        return x[i] < y[i];
    return !rowLessThan(b, a);
}

} // namespace

WordStore::WordStore() = default;

WordStore::WordStore(const QStringList &words)
{
    // Encoded as the file would be, but rows are taken as given (an empty word stays a row).
    QByteArray bytes = serializeWordList(words);
    auto d = std::make_shared<Data>();
    d->starts.reserve(words.size() + 1);
    qsizetype at = 0;
    d->starts.push_back(0);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const qsizetype end = bytes.indexOf('\n', at);
        at = end + 1;
        d->starts.push_back(quint32(at));
    }
    d->bytes = std::move(bytes);
    d->plainLines = true;
    // A word holding a line break would have split; such a list is not a list of rows.
    Q_ASSERT(qsizetype(d->starts.back()) == d->bytes.size());
    m_d = std::move(d);
}

WordStore WordStore::fromRows(const std::vector<QByteArrayView> &rows, bool sorted)
{
    auto d = std::make_shared<Data>();
    d->plainLines = true;
    d->sorted = sorted ? 1 : -1;
    qsizetype total = 0;
    for (const QByteArrayView row : rows)
        total += row.size() + 1;
    Q_ASSERT(total <= qsizetype(std::numeric_limits<quint32>::max()));
    d->bytes.reserve(total);
    prefaultForWriting(d->bytes.data(), std::size_t(total));
    d->starts.reserve(rows.size() + 1);
    d->starts.push_back(0);
    for (const QByteArrayView row : rows) {
        d->bytes.append(row.data(), row.size());
        d->bytes.append('\n');
        d->starts.push_back(quint32(d->bytes.size()));
    }
    return WordStore(std::shared_ptr<const Data>(std::move(d)));
}

WordStore WordStore::fromLines(QByteArray bytes, std::vector<quint32> starts, bool sorted)
{
    Q_ASSERT(!starts.empty() && starts.front() == 0 && qsizetype(starts.back()) <= bytes.size());
    auto d = std::make_shared<Data>();
    d->bytes = std::move(bytes);
    d->starts = std::move(starts);
    d->plainLines = true;
    d->sorted = sorted ? 1 : -1;
    return WordStore(std::shared_ptr<const Data>(std::move(d)));
}

WordStore WordStore::fromFileBytes(const QByteArray &bytes)
{
    auto d = std::make_shared<Data>();
    d->bytes = bytes;
    // Room for the most rows the bytes can hold (a one-byte word a line), so that the table is
    // never copied as it grows; only the part that is written takes memory.
    d->starts.reserve(size_t(bytes.size() / 2 + 2));
    d->starts.push_back(0);
    const char *const begin = bytes.constData();
    // Offsets are 32-bit: a file beyond 4 GiB is read up to there (far above any word list).
    const qsizetype limit = std::min<qsizetype>(bytes.size(), std::numeric_limits<quint32>::max());
    const char *const end = begin + limit;
    const char *lineStart = begin; // of the row being read
    bool plain = true;
    bool stopped = false;
    forEachLineEndByte(begin, end, [&](const char *at) {
        if (at < lineStart)
            return true; // the LF of a CRLF, already taken
        if (at == lineStart) {
            stopped = true; // an empty line ends the list
            return false;
        }
        if (*at == '\r') {
            plain = false;
            lineStart = (at + 1 < end && at[1] == '\n') ? at + 2 : at + 1; // CRLF is one end
        } else {
            lineStart = at + 1;
        }
        d->starts.push_back(quint32(lineStart - begin));
        return true;
    });
    if (!stopped && lineStart < end) {
        plain = false; // the last row has no line end
        d->starts.push_back(quint32(end - begin));
    }
    d->plainLines = plain;
    return WordStore(std::shared_ptr<const Data>(std::move(d)));
}

QByteArrayView WordStore::lineBytes(quint32 start, quint32 next) const
{
    const char *bytes = m_d->bytes.constData();
    qsizetype end = next;
    // A row holds no line-end byte, so what ends the line is "\n", "\r" or "\r\n".
    if (end > start && bytes[end - 1] == '\n')
        --end;
    if (end > start && bytes[end - 1] == '\r')
        --end;
    return QByteArrayView(bytes + start, end - start);
}

QString WordStore::word(qsizetype row) const
{
    return decode(rowBytes(row));
}

QStringList WordStore::toStringList() const
{
    QStringList words;
    words.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        words.append(word(i));
    return words;
}

std::shared_ptr<const WordStore::Data> WordStore::plainData() const
{
    if (m_d && m_d->plainLines)
        return m_d;
    auto d = std::make_shared<Data>();
    d->plainLines = true;
    d->starts.reserve(size() + 1);
    d->starts.push_back(0);
    if (m_d) {
        d->bytes.reserve(m_d->bytes.size() + 1);
        for (qsizetype i = 0; i < size(); ++i) {
            const QByteArrayView row = rowBytes(i);
            d->bytes.append(row.data(), row.size());
            d->bytes.append('\n');
            d->starts.push_back(quint32(d->bytes.size()));
        }
        d->sorted = m_d->sorted.load();
    }
    return d;
}

QByteArray WordStore::serialize() const
{
    if (!m_d)
        return {};
    const std::shared_ptr<const Data> d = plainData();
    const qsizetype used = d->starts.back();
    if (used == d->bytes.size())
        return d->bytes;         // shared, not copied
    return d->bytes.first(used); // a file read with lines after its end
}

WordStore WordStore::inserted(qsizetype row, QByteArrayView word) const
{
    const std::shared_ptr<const Data> from = plainData();
    const quint32 at = from->starts[row];
    const quint32 used = from->starts.back();
    const quint32 added = quint32(word.size() + 1);
    auto d = std::make_shared<Data>();
    d->plainLines = true;
    d->bytes.reserve(used + added);
    prefaultForWriting(d->bytes.data(), used + added);
    d->bytes.append(from->bytes.constData(), at);
    d->bytes.append(word.data(), word.size());
    d->bytes.append('\n');
    d->bytes.append(from->bytes.constData() + at, used - at);
    d->starts.reserve(from->starts.size() + 1);
    prefaultForWriting(d->starts.data(), d->starts.capacity() * sizeof(quint32));
    d->starts.assign(from->starts.begin(), from->starts.begin() + row + 1);
    for (auto it = from->starts.begin() + row; it != from->starts.end(); ++it)
        d->starts.push_back(*it + added);
    // A sorted list stays sorted when the row lands between its neighbours: known here, so that
    // the next edit need not check a million rows again.
    if (m_d && m_d->sorted == 1 && (row == 0 || !rowLessThan(word, rowBytes(row - 1))) &&
        (row == size() || !rowLessThan(rowBytes(row), word)))
        d->sorted = 1;
    return WordStore(std::shared_ptr<const Data>(std::move(d)));
}

WordStore WordStore::removed(qsizetype row) const
{
    const std::shared_ptr<const Data> from = plainData();
    const quint32 at = from->starts[row];
    const quint32 next = from->starts[row + 1];
    const quint32 used = from->starts.back();
    const quint32 gone = next - at;
    auto d = std::make_shared<Data>();
    d->plainLines = true;
    d->bytes.reserve(used - gone);
    prefaultForWriting(d->bytes.data(), used - gone);
    d->bytes.append(from->bytes.constData(), at);
    d->bytes.append(from->bytes.constData() + next, used - next);
    d->starts.reserve(from->starts.size() - 1);
    prefaultForWriting(d->starts.data(), d->starts.capacity() * sizeof(quint32));
    d->starts.assign(from->starts.begin(), from->starts.begin() + row + 1);
    for (auto it = from->starts.begin() + row + 2; it != from->starts.end(); ++it)
        d->starts.push_back(*it - gone);
    // Removing a row keeps a sorted list sorted.
    if (m_d->sorted == 1)
        d->sorted = 1;
    return WordStore(std::shared_ptr<const Data>(std::move(d)));
}

bool WordStore::isSorted() const
{
    if (!m_d)
        return true;
    if (m_d->sorted < 0) {
        bool sorted = true;
        for (qsizetype i = 1; i < size() && sorted; ++i)
            sorted = rowsInOrder(rowBytes(i - 1), rowBytes(i));
        m_d->sorted = sorted ? 1 : 0;
    }
    return m_d->sorted == 1;
}

std::span<const quint32> WordStore::letterSignatures() const
{
    if (!m_d)
        return {};
    if (m_d->signaturesMade.load(std::memory_order_acquire))
        return m_d->signatures;
    const std::lock_guard lock(m_d->signaturesLock);
    if (!m_d->signaturesMade.load(std::memory_order_relaxed)) {
        std::vector<quint32> &out = m_d->signatures;
        out.resize(size_t(size()));
        for (qsizetype i = 0; i < size(); ++i) {
            const QByteArrayView row = rowBytes(i);
            quint32 letters = 0;
            bool other = row.size() > kSignatureLongest;
            for (const char c : row) {
                const unsigned index = unsigned((static_cast<unsigned char>(c) | 0x20) - 'a');
                other |= index >= 26;
                letters |= quint32(1) << (index & 31);
            }
            out[size_t(i)] =
                other ? kSignatureOther : (letters | quint32(row.size()) << kSignatureLengthShift);
        }
        m_d->signaturesMade.store(true, std::memory_order_release);
    }
    return m_d->signatures;
}

std::span<const quint32> WordStore::madeLetterSignatures() const
{
    if (!m_d || !m_d->signaturesMade.load(std::memory_order_acquire))
        return {};
    return m_d->signatures;
}

WordStore WordStore::sorted() const
{
    // The keys decide most comparisons without reaching the rows' bytes.
    struct Keyed
    {
        SortKey key;
        quint32 row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        const QByteArrayView row = rowBytes(i);
        SortKey key;
        if (!asciiSortKey(row.data(), row.size(), &key))
            key = sortKey(decode(row));
        keyed.push_back({key, quint32(i)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [this](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return a.key < b.key;
        return rowLessThan(rowBytes(a.row), rowBytes(b.row));
    });
    auto d = std::make_shared<Data>();
    d->plainLines = true;
    d->sorted = 1;
    d->starts.reserve(size() + 1);
    d->starts.push_back(0);
    d->bytes.reserve(m_d ? m_d->bytes.size() + 1 : 0);
    for (const Keyed &entry : keyed) {
        const QByteArrayView row = rowBytes(entry.row);
        d->bytes.append(row.data(), row.size());
        d->bytes.append('\n');
        d->starts.push_back(quint32(d->bytes.size()));
    }
    return WordStore(std::shared_ptr<const Data>(std::move(d)));
}

bool WordStore::operator==(const WordStore &other) const
{
    if (m_d == other.m_d)
        return true;
    if (size() != other.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i) {
        if (rowBytes(i) != other.rowBytes(i))
            return false;
    }
    return true;
}

WordSelection::WordSelection(const WordStore &all) : m_store(all) {}

WordSelection::WordSelection(const WordStore &store, std::vector<quint32> rows)
    : m_store(store), m_rows(std::make_shared<const std::vector<quint32>>(std::move(rows)))
{
}

QStringList WordSelection::toStringList() const
{
    QStringList words;
    words.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        words.append(word(i));
    return words;
}

WordSelection WordSelection::appended(const WordSelection &from, qsizetype i) const
{
    if (isEmpty() || m_store.sharesRowsWith(from.store())) {
        std::vector<quint32> rows;
        rows.reserve(size() + 1);
        if (m_store.sharesRowsWith(from.store())) {
            for (qsizetype r = 0; r < size(); ++r)
                rows.push_back(quint32(storeRow(r)));
        }
        rows.push_back(quint32(from.storeRow(i)));
        return WordSelection(from.store(), std::move(rows));
    }
    // Rows of two stores (the active list was replaced in between): one new small store.
    std::vector<QByteArrayView> rows;
    rows.reserve(size() + 1);
    for (qsizetype r = 0; r < size(); ++r)
        rows.push_back(rowBytes(r));
    rows.push_back(from.rowBytes(i));
    return WordSelection(WordStore::fromRows(rows));
}

bool rowLessThan(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x == y && x < 0x80) // sorted neighbours share long prefixes
            continue;
        if (x >= 0x80 || y >= 0x80) // not ASCII: the texts decide
            return wordLessThan(decode(a), decode(b));
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return x < y;
    }
    // The shorter is less: its text is all of the longer one's start, and the longer one's
    // remaining bytes decode to at least one more unit.
    if (a.size() != b.size())
        return a.size() < b.size();
    // Equal but for case: the case-sensitive order of the texts, which for ASCII is the bytes'.
    return std::memcmp(a.data(), b.data(), size_t(common)) < 0;
}

std::pair<WordStore, qsizetype> addWordSorted(const WordStore &words, const QString &word)
{
    const QByteArray bytes = serializeWordList({word}).chopped(1);
    if (words.isSorted()) {
        // The first row after every row not above the word: the upper bound.
        qsizetype low = 0;
        qsizetype high = words.size();
        while (low < high) {
            const qsizetype mid = low + (high - low) / 2;
            if (rowLessThan(bytes, words.rowBytes(mid)))
                high = mid;
            else
                low = mid + 1;
        }
        return {words.inserted(low, bytes), low};
    }
    return {words.inserted(words.size(), bytes).sorted(), -1};
}

std::pair<WordStore, qsizetype> removeRowSorted(const WordStore &words, qsizetype row)
{
    if (row < 0 || row >= words.size())
        return {words, -1};
    if (words.isSorted())
        return {words.removed(row), row};
    return {words.removed(row).sorted(), -1};
}

namespace {

// The default set's words, separated by carriage returns, as one word a line ended by "\n": the
// layout of a word-list file, which the searches read fastest. One copy and one pass; the rows
// keep their offsets, since each separator stays one byte.
WordStore fromCarriageReturnText(QByteArrayView text)
{
    QByteArray lines(text.size() + 1, '\n');
    std::replace_copy(text.begin(), text.end(), lines.begin(), '\r', '\n');
    return WordStore::fromFileBytes(lines);
}

} // namespace

const WordStore &defaultWordStore()
{
    static const WordStore words = [] {
        const QResource resource(QStringLiteral(":/default_words.txt"));
        if (!resource.isValid())
            return WordStore();
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            QFile file(resource.absoluteFilePath());
            return file.open(QIODevice::ReadOnly) ? fromCarriageReturnText(file.readAll())
                                                  : WordStore();
        }
        return fromCarriageReturnText(
            QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
    }();
    return words;
}

} // namespace wordstore
