#include "core/word_list_file.h"

#include "core/file_replace.h"
#include "core/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <vector>

namespace wordstore {

const QStringList &defaultWordSet()
{
    static const QStringList words = [] {
        QFile resource(QStringLiteral(":/default_words.txt"));
        if (!resource.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromLatin1(resource.readAll()).split(QLatin1Char('\r'));
    }();
    return words;
}

QStringList parseWordList(const QByteArray &bytes)
{
    QStringList words;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (p < end) {
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        if (lineEnd == p)
            break; // an empty line ends the list
        QString word = QString::fromUtf8(p, lineEnd - p);
        // fromUtf8 drops a byte order mark at the start of its input, here at the start of
        // every line: a word "\uFEFF" would read back as an empty word. Keep it as written.
        if (lineEnd - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
            word.prepend(QChar(0xFEFF));
        words.append(std::move(word));
        p = lineEnd;
        if (p < end)
            p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1; // CRLF is one line end
    }
    return words;
}

QByteArray serializeWordList(const QStringList &words)
{
    // Encoded straight into one buffer: no temporary text per word.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    qsizetype space = 0;
    for (const QString &word : words)
        space += utf8.requiredSpace(word.size()) + 1;
    QByteArray out(space, Qt::Uninitialized);
    char *end = out.data();
    for (const QString &word : words) {
        end = utf8.appendToBuffer(end, word);
        *end++ = '\n';
    }
    out.truncate(end - out.constData());
    return out;
}

LoadResult loadWordListFile(const QString &path, QStringList *words)
{
    words->clear();
    const regularfile::Contents file = regularfile::read(path);
    if (file.status == regularfile::Status::Missing)
        return LoadResult::Missing;
    if (file.status != regularfile::Status::Read)
        return LoadResult::Unreadable;
    *words = parseWordList(file.bytes);
    return LoadResult::Loaded;
}

bool saveWordListFile(const QString &path, const QStringList &words)
{
    return replaceFileAtomically(path, serializeWordList(words));
}

QString formatCount(qint64 n)
{
    const bool negative = n < 0;
    QString digits = QString::number(n);
    if (negative)
        digits.remove(0, 1);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

namespace {

// QString::compare(a, b, Qt::CaseInsensitive), with a fast path while both are plain ASCII.
int compareIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y && x < 0x80) // sorted neighbours share long prefixes
            continue;
        if (x >= 0x80 || y >= 0x80) // folding is per character, so the rest decides alone
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The case-folded first 16 UTF-16 units of a word, one byte each, packed into two numbers
// (a shorter word is padded with zeros). Where two keys differ, they order the words as
// wordLessThan does; equal keys leave the decision to a full comparison. A unit that folds
// to no ASCII character ranks above every ASCII one, which is all that is known of it, so
// the key ends with 0x80 there.
struct SortKey
{
    quint64 high = 0;
    quint64 low = 0;
    bool operator==(const SortKey &) const = default;
    auto operator<=>(const SortKey &) const = default;
};

SortKey sortKey(QStringView word)
{
    quint64 parts[2] = {0, 0};
    const qsizetype n = std::min<qsizetype>(word.size(), 16);
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = word[i].unicode();
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        } else if (c >= 0x80) {
            // A few characters fold to ASCII (the Kelvin sign to k, the long s to s).
            if (!QChar::isSurrogate(c))
                c = QChar::toCaseFolded(c);
            if (c >= 0x80) {
                parts[i / 8] |= quint64(0x80) << (56 - 8 * (i % 8));
                break;
            }
        }
        parts[i / 8] |= quint64(c) << (56 - 8 * (i % 8));
    }
    return {parts[0], parts[1]};
}

} // namespace

bool wordLessThan(const QString &a, const QString &b)
{
    const int folded = compareIgnoringCase(a, b);
    if (folded != 0)
        return folded < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void sortWords(QStringList &words)
{
    // The keys decide most comparisons without reaching the words' characters; the words
    // travel with their keys, so the sorted list is read back in order, not gathered.
    struct Keyed
    {
        SortKey key;
        QString word;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(words.size());
    for (QString &word : words) {
        const SortKey key = sortKey(word);
        keyed.push_back({key, std::move(word)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return a.key < b.key;
        return wordLessThan(a.word, b.word);
    });
    qsizetype row = 0;
    for (Keyed &entry : keyed)
        words[row++] = std::move(entry.word);
}

static bool isSorted(const QStringList &words)
{
    return std::is_sorted(words.cbegin(), words.cend(), wordLessThan);
}

void addWordSorted(QStringList &words, const QString &word)
{
    if (isSorted(words)) {
        const auto at = std::upper_bound(words.cbegin(), words.cend(), word, wordLessThan);
        words.insert(at - words.cbegin(), word);
    } else {
        words.append(word);
        sortWords(words);
    }
}

void removeRowSorted(QStringList &words, int row)
{
    if (row >= 0 && row < words.size())
        words.removeAt(row);
    if (!isSorted(words))
        sortWords(words);
}

} // namespace wordstore
