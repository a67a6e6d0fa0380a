#include "core/word_import.h"

#include "core/file_replace.h"
#include "core/memory_budget.h"
#include "core/named_files.h"
#include "core/regular_file.h"
#include "core/row_order.h"
#include "core/sort_key.h"
#include "core/word_list_file.h"

#include <QChar>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <numeric>
#include <vector>

namespace wordimport {

using textencoding::Encoding;
using wordstore::WordSelection;
using wordstore::WordStore;

namespace {

// Lines or rows between two calls of the progress function: often enough to stop within a
// few milliseconds, rarely enough to cost nothing.
constexpr qsizetype kReportEvery = 1 << 16;

bool report(const Progress &progress, double done)
{
    return !progress || progress(done);
}

// A progress function for the part of the work from `from` to `to`.
Progress part(const Progress &progress, double from, double to)
{
    if (!progress)
        return {};
    return [progress, from, to](double done) { return progress(from + (to - from) * done); };
}

ImportedWords refusal(Problem problem, const QString &path = {})
{
    ImportedWords refused;
    refused.problem = problem;
    refused.problemPath = path;
    return refused;
}

bool isBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r'); // as QString::trimmed takes them in ASCII
}

// A line of valid UTF-8 without what surrounds the word: a byte order mark at its start (files
// joined end to end keep theirs), then white space at both ends as QString::trimmed removes it.
QByteArrayView trimmed(const char *begin, const char *end)
{
    const auto *s = reinterpret_cast<const unsigned char *>(begin);
    const auto *t = reinterpret_cast<const unsigned char *>(end);
    if (t - s >= 3 && std::memcmp(s, "\xEF\xBB\xBF", 3) == 0)
        s += 3;
    while (s < t) {
        int length = 1;
        if (*s < 0x80 ? !isBlank(*s) : !QChar::isSpace(textencoding::utf8CodePoint(s, &length)))
            break;
        s += length;
    }
    while (t > s) {
        if (t[-1] < 0x80) {
            if (!isBlank(t[-1]))
                break;
            --t;
            continue;
        }
        const unsigned char *lead = t - 1;
        while ((*lead & 0xC0) == 0x80)
            --lead;
        int length = 1;
        if (!QChar::isSpace(textencoding::utf8CodePoint(lead, &length)))
            break;
        t = lead;
    }
    return QByteArrayView(reinterpret_cast<const char *>(s), t - s);
}

// The row that starts at offset in lines (rows each followed by "\n").
QByteArrayView rowAt(const char *lines, qsizetype size, quint32 offset)
{
    const char *row = lines + offset;
    const void *end = std::memchr(row, '\n', size_t(size - offset));
    return QByteArrayView(row, static_cast<const char *>(end) - row);
}

struct Distinct
{
    std::optional<WordStore> words; // nullopt: stopped, or no memory (problem)
    Problem problem = Problem::None;
};

// A row's place in a buffer of lines, with the first eight characters of its sort key beside
// it: most comparisons are decided without reading the rows, scattered over the buffer.
struct KeyedRow
{
    quint32 high;
    quint32 low;
    quint32 offset;
};

KeyedRow keyedRow(QByteArrayView row, quint32 offset)
{
    wordstore::SortKey key;
    if (!wordstore::asciiSortKey(row.data(), row.size(), &key))
        key = wordstore::sortKey(wordstore::decodeRow(row));
    return {quint32(key.high >> 32), quint32(key.high), offset};
}

// The rows at offsetAt(0) to offsetAt(count - 1) (sorted) each once, copied into a new store.
template <typename OffsetAt>
WordStore distinctCopy(QByteArrayView lines, qsizetype count, OffsetAt offsetAt, qsizetype *repeats)
{
    const auto row = [&lines](quint32 offset) { return rowAt(lines.data(), lines.size(), offset); };
    // Equal rows are neighbours now, and equal texts are equal bytes (all valid UTF-8).
    qsizetype kept = 0;
    qsizetype bytes = 0;
    QByteArrayView previous;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView current = row(offsetAt(i));
        if (i == 0 || current != previous) {
            ++kept;
            bytes += current.size() + 1;
        }
        previous = current;
    }
    *repeats += count - kept;
    QByteArray out(bytes, Qt::Uninitialized);
    std::vector<quint32> starts;
    starts.reserve(size_t(kept) + 1);
    char *at = out.data();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView current = row(offsetAt(i));
        if (i > 0 && current == previous)
            continue;
        starts.push_back(quint32(at - out.constData()));
        std::memcpy(at, current.data(), size_t(current.size()));
        at += current.size();
        *at++ = '\n';
        previous = current;
    }
    starts.push_back(quint32(bytes));
    return WordStore::fromLines(std::move(out), std::move(starts), true);
}

// Each row of lines once, in rowLessThan's order. lines holds rowCount rows of valid UTF-8, each
// followed by "\n", in a buffer of `room` bytes (the file it was read from). Beside the buffer
// this takes the new store and twice the buffer at most for sorting: a row's offset and key
// (12 bytes) where that fits, else its offset alone. A buffer that is already in order and free
// of repeats becomes the store itself.
Distinct distinctSorted(QByteArray lines, qsizetype rowCount, qsizetype room, qsizetype *repeats,
                        const Progress &progress)
{
    const qsizetype size = lines.size();
    const char *const data = lines.constData();
    const auto row = [data, size](quint32 offset) { return rowAt(data, size, offset); };
    const auto forEachOffset = [data, size](const auto &take) {
        for (qsizetype at = 0; at < size;) {
            take(quint32(at));
            at = static_cast<const char *>(std::memchr(data + at, '\n', size_t(size - at))) - data +
                 1;
        }
    };

    // Lists are often published sorted and clean: then one pass tells, and nothing moves.
    bool inOrder = true;
    QByteArrayView previous;
    forEachOffset([&](quint32 offset) {
        const QByteArrayView current = row(offset);
        inOrder = inOrder && (offset == 0 || roworder::compareRows(previous, current) < 0);
        previous = current;
    });
    if (inOrder) {
        if (!memorybudget::fits(4 * (rowCount + 1)))
            return {std::nullopt, Problem::OutOfMemory};
        std::vector<quint32> starts;
        starts.reserve(size_t(rowCount) + 1);
        forEachOffset([&starts](quint32 offset) { starts.push_back(offset); });
        starts.push_back(quint32(size));
        if (lines.capacity() > size + size / 4)
            lines.squeeze(); // a file of many repeats: its rows took a small part of it
        return {WordStore::fromLines(std::move(lines), std::move(starts), true)};
    }

    const bool keyed = qint64(sizeof(KeyedRow)) * rowCount <= 2 * std::max(room, size);
    const qsizetype entry = keyed ? qsizetype(sizeof(KeyedRow)) : qsizetype(sizeof(quint32));
    if (!memorybudget::fits(entry * rowCount + size + 4 * (rowCount + 1)))
        return {std::nullopt, Problem::OutOfMemory};
    const Progress sorting = part(progress, 0.0, 0.9);
    std::optional<WordStore> words;
    if (keyed) {
        std::vector<KeyedRow> rows;
        rows.reserve(size_t(rowCount));
        forEachOffset([&](quint32 offset) { rows.push_back(keyedRow(row(offset), offset)); });
        const auto less = [&row](const KeyedRow &a, const KeyedRow &b) {
            if (a.high != b.high)
                return a.high < b.high;
            if (a.low != b.low)
                return a.low < b.low;
            const int order = roworder::compareRows(row(a.offset), row(b.offset));
            return order != 0 ? order < 0 : a.offset < b.offset;
        };
        if (!roworder::sortStoppable(rows, less, sorting) || !report(progress, 0.9))
            return {};
        words = distinctCopy(
            lines, rowCount, [&rows](qsizetype i) { return rows[size_t(i)].offset; }, repeats);
    } else {
        std::vector<quint32> offsets;
        offsets.reserve(size_t(rowCount));
        forEachOffset([&offsets](quint32 offset) { offsets.push_back(offset); });
        if (!roworder::sortRows(offsets, row, sorting) || !report(progress, 0.9))
            return {};
        words = distinctCopy(
            lines, rowCount, [&offsets](qsizetype i) { return offsets[size_t(i)]; }, repeats);
    }
    return {std::move(words)};
}

// Remembers the last row kept for each of a fixed number of hashes: most repeats of a file with
// few distinct words (a list of single letters, a list pasted twice) are dropped as they are
// read, before they take a row's memory. What slips through is dropped after sorting.
class RecentRows
{
public:
    // A slot for about every four bytes of the text, up to a fixed number: a small file (one of
    // thousands imported at once) clears a small table.
    explicit RecentRows(qsizetype textBytes)
        : m_slots(std::bit_ceil(size_t(std::clamp<qsizetype>(textBytes / 4, 64, kMostSlots))), 0),
          m_mask(m_slots.size() - 1)
    {
    }
    // Whether row is the one remembered for its hash, in lines; else remembers it as at offset.
    bool seen(QByteArrayView row, const char *lines, quint32 offset)
    {
        quint32 &slot = m_slots[qHash(row, 0) & m_mask];
        if (slot != 0) {
            const char *kept = lines + (slot - 1);
            // The kept row ends in "\n", which no row holds: equal only when of the same length.
            if (std::memcmp(kept, row.data(), size_t(row.size())) == 0 && kept[row.size()] == '\n')
                return true;
        }
        slot = offset + 1;
        return false;
    }

private:
    static constexpr qsizetype kMostSlots = 1 << 16;
    std::vector<quint32> m_slots;
    size_t m_mask;
};

// The words of one file's bytes, which it takes over: checked to be text, turned into UTF-8,
// then its rows written over its own lines (trimmed, without empty lines and most repeats),
// then put in order.
std::optional<ImportedWords> wordsOfText(QByteArray bytes, const Progress &progress)
{
    ImportedWords result;
    const textencoding::Guess guess = textencoding::guessEncoding(bytes);
    result.encodings = {guess.encoding};
    QByteArrayView text = QByteArrayView(bytes).sliced(guess.bomSize);
    const bool eightBit =
        guess.encoding == Encoding::Utf8 || guess.encoding == Encoding::Windows1252;
    if (eightBit && text.endsWith('\x1A'))
        text.chop(1); // the end-of-file mark of old DOS editors
    result.flaw = textencoding::firstFlaw(text, guess.encoding);
    if (result.flaw.line > 0) {
        result.problem = Problem::NotText;
        return result;
    }
    if (!report(progress, 0.1))
        return std::nullopt;

    qsizetype begin = guess.bomSize;
    qsizetype end = begin + text.size();
    if (guess.encoding != Encoding::Utf8) {
        if (!memorybudget::fits(textencoding::utf8Size(text, guess.encoding)))
            return refusal(Problem::OutOfMemory);
        bytes = textencoding::toUtf8(text, guess.encoding);
        begin = 0;
        end = bytes.size();
    }
    if (!report(progress, 0.2))
        return std::nullopt;

    // Each row is written at or before where its line began; a final line without its end gets
    // one, so that every row can be followed by "\n".
    if (end > begin && bytes[end - 1] != '\n' && bytes[end - 1] != '\r') {
        if (end == bytes.size())
            bytes.append('\n');
        else
            bytes[end] = '\n';
        ++end;
    }
    char *const data = bytes.data();
    RecentRows recent(end - begin);
    qsizetype written = 0;
    qsizetype rows = 0;
    qsizetype lines = 0;
    for (qsizetype line = begin; line < end;) {
        qsizetype stop = line;
        while (data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        const QByteArrayView row = trimmed(data + line, data + stop);
        line = stop + ((data[stop] == '\r' && stop + 1 < end && data[stop + 1] == '\n') ? 2 : 1);
        if (row.isEmpty()) {
            ++result.emptyLines;
        } else if (recent.seen(row, data, quint32(written))) {
            ++result.repeats;
        } else {
            std::memmove(data + written, row.data(), size_t(row.size()));
            written += row.size();
            data[written++] = '\n';
            ++rows;
        }
        if (++lines % kReportEvery == 0 &&
            !report(progress, 0.2 + 0.2 * double(line - begin) / double(end - begin)))
            return std::nullopt;
    }
    bytes.truncate(written);
    if (!report(progress, 0.4))
        return std::nullopt;
    const qsizetype room = bytes.capacity();
    Distinct distinct =
        distinctSorted(std::move(bytes), rows, room, &result.repeats, part(progress, 0.4, 1.0));
    if (distinct.problem != Problem::None)
        return refusal(distinct.problem);
    if (!distinct.words)
        return std::nullopt;
    result.words = std::move(*distinct.words);
    return result;
}

QString counted(qsizetype n, const char *one, const char *many)
{
    return wordstore::formatCount(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

Problem problemOf(regularfile::Status status, const QString &path)
{
    switch (status) {
    case regularfile::Status::Read:
        return Problem::None;
    case regularfile::Status::Missing:
        return Problem::Missing;
    case regularfile::Status::NotRegular:
        return QFileInfo(path).isDir() ? Problem::Folder : Problem::NotRegular;
    case regularfile::Status::TooLarge:
        return Problem::TooLarge;
    case regularfile::Status::Unreadable:
        break;
    }
    return Problem::Unreadable;
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Missing:
        return QStringLiteral("there is no such file");
    case Problem::Folder:
        return QStringLiteral("it is a folder, not a file");
    case Problem::NotRegular:
        return QStringLiteral("it is not a regular file");
    case Problem::TooLarge:
        return QStringLiteral("it is larger than %1 MB, far beyond any word list")
            .arg(regularfile::kMaxBytes / (1024 * 1024));
    case Problem::Unreadable:
        return QStringLiteral("it could not be read (no permission, or a read error)");
    case Problem::NotText:
        return QStringLiteral("it is not a text file of words");
    case Problem::ListTooLarge:
        return QStringLiteral("the word list would grow beyond %1 MB, more than the program reads "
                              "back")
            .arg(regularfile::kMaxBytes / (1024 * 1024));
    case Problem::OutOfMemory:
        return QStringLiteral("it is too large to import with the memory available");
    }
    return {};
}

QString problemText(const ImportedWords &read)
{
    const QString text = problemText(read.problem);
    const textencoding::Flaw &flaw = read.flaw;
    if (read.problem != Problem::NotText || flaw.line <= 0)
        return text;
    const QString line = wordstore::formatCount(flaw.line);
    if (flaw.brokenUtf16)
        return QStringLiteral("%1 (it is marked as UTF-16, but line %2 is not UTF-16)")
            .arg(text, line);
    const QString code =
        QString::number(uint(flaw.character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("%1 (line %2 holds the character U+%3, which no word list holds)")
        .arg(text, line, code);
}

std::optional<ImportedWords> wordsFromBytes(const QByteArray &bytes, const Progress &progress)
{
    try {
        return wordsOfText(bytes, progress);
    } catch (const std::bad_alloc &) {
        return refusal(Problem::OutOfMemory);
    }
}

std::optional<ImportedWords> readWordFiles(const QStringList &paths, const Progress &progress,
                                           qint64 maxBytes)
{
    QString path; // the file being read
    try {
        ImportedWords all;
        QByteArray joined; // every file's distinct words, each followed by "\n"
        qsizetype rows = 0;
        const double share = 1.0 / double(std::max<qsizetype>(paths.size(), 1));
        for (qsizetype i = 0; i < paths.size(); ++i) {
            path = paths.at(i);
            // The file must fit whole; what its rows take is checked once it is known (a file of
            // a few words repeated takes little more than itself, one of distinct words twice
            // as much and its list).
            const QFileInfo info(path);
            if (info.isFile() && !memorybudget::fits(info.size()))
                return refusal(Problem::OutOfMemory, path);
            regularfile::Contents file = regularfile::read(path);
            const Problem problem = problemOf(file.status, path);
            if (problem != Problem::None)
                return refusal(problem, path);
            std::optional<ImportedWords> read =
                wordsOfText(std::move(file.bytes),
                            part(progress, share * double(i) * 0.9, share * double(i + 1) * 0.9));
            if (!read)
                return std::nullopt;
            if (read->problem != Problem::None) {
                read->problemPath = path;
                return read;
            }
            const QByteArray words = read->words.serialize();
            if (joined.size() + words.size() > maxBytes)
                return refusal(Problem::ListTooLarge, path);
            if (paths.size() == 1)
                return read;
            all.emptyLines += read->emptyLines;
            all.repeats += read->repeats;
            all.encodings += read->encodings;
            rows += read->words.size();
            joined.append(words);
        }
        path.clear();
        if (joined.isEmpty())
            return all;
        Distinct distinct =
            distinctSorted(std::move(joined), rows, 0, &all.repeats, part(progress, 0.9, 1.0));
        if (distinct.problem != Problem::None)
            return refusal(distinct.problem, paths.back());
        if (!distinct.words)
            return std::nullopt;
        all.words = std::move(*distinct.words);
        return all;
    } catch (const std::bad_alloc &) {
        return refusal(Problem::OutOfMemory, path.isEmpty() ? paths.value(0) : path);
    }
}

namespace {

MergedList mergeRefused(Problem problem)
{
    MergedList refused;
    refused.problem = problem;
    return refused;
}

// Add: every row of the list and each imported word not among them, in order. The merge is
// walked twice, once to count and once to write, so that the new list is made to its size.
std::optional<MergedList> mergeAdding(const WordStore &list, const WordStore &imported,
                                      const Progress &progress, qint64 maxBytes)
{
    // The list's rows in order: as they are, or through row numbers sorted as Add Word sorts.
    std::vector<quint32> order;
    const bool sorted = list.isSorted();
    if (!sorted) {
        if (!memorybudget::fits(4 * list.size()))
            return mergeRefused(Problem::OutOfMemory);
        order.resize(size_t(list.size()));
        std::iota(order.begin(), order.end(), 0);
        if (!roworder::sortRows(
                order, [&list](quint32 row) { return list.rowBytes(row); },
                part(progress, 0.0, 0.4)))
            return std::nullopt;
    }
    const auto own = [&](qsizetype i) { return list.rowBytes(sorted ? i : order[size_t(i)]); };

    // Calls take(row, fromList) for every row of the merged list in order; false: stopped.
    const auto walk = [&](const Progress &walked, const auto &take) {
        qsizetype i = 0;
        qsizetype j = 0;
        qsizetype steps = 0;
        const double total = double(list.size() + imported.size());
        while (i < list.size() || j < imported.size()) {
            if (j == imported.size()) {
                take(own(i++), 1);
            } else if (i == list.size()) {
                take(imported.rowBytes(j++), 0);
            } else {
                const QByteArrayView theirs = imported.rowBytes(j);
                const int relation = roworder::compareRows(theirs, own(i));
                if (relation < 0) {
                    take(theirs, 0);
                    ++j;
                } else {
                    if (relation == 0) // the list's own row stays, repeats included
                        ++j;
                    take(own(i++), relation == 0 ? 2 : 1);
                }
            }
            if (++steps % kReportEvery == 0 && !report(walked, double(i + j) / total))
                return false;
        }
        return true;
    };

    MergedList merged;
    qint64 bytes = 0; // of the merged list's file
    qsizetype rows = 0;
    const bool counted = walk(part(progress, sorted ? 0.0 : 0.4, sorted ? 0.5 : 0.7),
                              [&](QByteArrayView row, int fromList) {
                                  bytes += row.size() + 1;
                                  ++rows;
                                  merged.added += fromList == 0;
                                  merged.alreadyInList += fromList == 2;
                              });
    if (!counted)
        return std::nullopt;
    if (bytes > maxBytes)
        return mergeRefused(Problem::ListTooLarge);
    if (merged.added == 0 && sorted) {
        merged.words = list;
        return merged;
    }
    if (!memorybudget::fits(bytes + 4 * (rows + 1)))
        return mergeRefused(Problem::OutOfMemory);

    QByteArray out(bytes, Qt::Uninitialized);
    std::vector<quint32> starts;
    starts.reserve(size_t(rows) + 1);
    char *at = out.data();
    const bool written =
        walk(part(progress, sorted ? 0.5 : 0.7, 1.0), [&](QByteArrayView row, int) {
            starts.push_back(quint32(at - out.constData()));
            std::memcpy(at, row.data(), size_t(row.size()));
            at += row.size();
            *at++ = '\n';
        });
    if (!written)
        return std::nullopt;
    starts.push_back(quint32(bytes));
    merged.words = WordStore::fromLines(std::move(out), std::move(starts), true);
    return merged;
}

} // namespace

std::optional<MergedList> mergeImported(const WordStore &list, const WordStore &imported, Mode mode,
                                        const Progress &progress, qint64 maxBytes)
{
    if (mode == Mode::Replace) {
        if (imported.serialize().size() > maxBytes)
            return mergeRefused(Problem::ListTooLarge);
        return MergedList{imported, imported.size(), 0};
    }
    try {
        return mergeAdding(list, imported, progress, maxBytes);
    } catch (const std::bad_alloc &) {
        return mergeRefused(Problem::OutOfMemory);
    }
}

QString importSummary(const QStringList &fileNames, Mode mode, const ImportedWords &read,
                      const MergedList &merged)
{
    QString files = namedFiles(fileNames);
    // Windows-1252 was a guess: say so, so that a wrong one is noticed.
    QStringList guessed;
    for (qsizetype i = 0; i < read.encodings.size() && i < fileNames.size(); ++i) {
        if (read.encodings.at(i) == Encoding::Windows1252)
            guessed << fileNames.at(i);
    }
    const QString latin1 = QStringLiteral("read as Latin-1 (Windows-1252)");
    if (!guessed.isEmpty() && guessed.size() == fileNames.size())
        files += QStringLiteral(" (%1%2)").arg(
            guessed.size() == 1 ? QString() : QStringLiteral("all "), latin1);
    else if (!guessed.isEmpty())
        files += QStringLiteral(" (%1 %2)").arg(namedFiles(guessed), latin1);

    QString text;
    if (mode == Mode::Add) {
        text =
            QStringLiteral("Added %1 from %2").arg(counted(merged.added, "word", "words"), files);
        if (merged.alreadyInList > 0)
            text += QStringLiteral("; %1 already in your list")
                        .arg(counted(merged.alreadyInList, "was", "were"));
    } else {
        text = QStringLiteral("Your word list now holds the %1 from %2")
                   .arg(counted(merged.words.size(), "word", "words"), files);
    }
    if (read.repeats > 0)
        text += QStringLiteral("; %1 skipped")
                    .arg(counted(read.repeats, "repeated line", "repeated lines"));
    if (read.emptyLines > 0)
        text += QStringLiteral("; %1 skipped")
                    .arg(counted(read.emptyLines, "empty line", "empty lines"));
    return text + QLatin1Char('.');
}

QByteArray exportBytes(const WordSelection &rows)
{
    // A whole list of valid UTF-8 is its own file: its bytes are shared, not copied.
    if (rows.isWholeStore()) {
        QByteArray whole = rows.store().serialize();
        if (whole.isValidUtf8())
            return whole;
    }
    QByteArray out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArrayView row = rows.rowBytes(i);
        if (row.isValidUtf8())
            out.append(row.data(), row.size());
        else
            out.append(wordstore::decodeRow(row).toUtf8());
        out.append('\n');
    }
    return out;
}

bool exportWords(const QString &path, const WordSelection &rows)
{
    return replaceFileAtomically(path, exportBytes(rows));
}

} // namespace wordimport
