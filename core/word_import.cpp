#include "core/word_import.h"

#include "core/file_replace.h"
#include "core/named_files.h"
#include "core/regular_file.h"
#include "core/word_list_file.h"

#include <QFileInfo>

#include <cstring>
#include <vector>

namespace wordimport {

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

// How many bytes do not belong to a well-formed UTF-8 sequence (overlong forms, surrogates and
// values above U+10FFFF included), as QString::fromUtf8 would replace them.
qsizetype invalidUtf8Bytes(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype n = text.size();
    qsizetype bad = 0;
    qsizetype i = 0;
    while (i < n) {
        // Word lists are mostly ASCII: eight bytes at a time while no high bit is set.
        while (n - i >= 8) {
            quint64 block;
            std::memcpy(&block, p + i, 8);
            if (block & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned low = 0x80; // the range of the second byte
        unsigned high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            ++bad;
            ++i;
            continue;
        }
        int k = 1;
        for (; k < length && i + k < n; ++k) {
            const unsigned b = p[i + k];
            if (b < (k == 1 ? low : 0x80u) || b > (k == 1 ? high : 0xBFu))
                break;
        }
        if (k < length)
            bad += k; // the broken sequence; the byte that broke it starts afresh
        i += k;
    }
    return bad;
}

bool isBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r'); // as QString::trimmed takes them in ASCII
}

// Each row once (rows of equal text are neighbours once sorted). repeats counts the rest.
WordStore distinctSorted(const WordStore &words, qsizetype *repeats, const Progress &progress,
                         bool *stopped)
{
    const WordStore sorted = words.isSorted() ? words : words.sorted();
    if (!report(progress, 0.7)) {
        *stopped = true;
        return {};
    }
    std::vector<QByteArrayView> rows;
    rows.reserve(sorted.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const QByteArrayView row = sorted.rowBytes(i);
        if (!rows.empty() && !wordstore::rowLessThan(rows.back(), row)) {
            ++*repeats;
            continue;
        }
        rows.push_back(row);
        if (i % kReportEvery == kReportEvery - 1 &&
            !report(progress, 0.7 + 0.3 * double(i) / double(sorted.size()))) {
            *stopped = true;
            return {};
        }
    }
    if (qsizetype(rows.size()) == sorted.size())
        return sorted;
    return WordStore::fromRows(rows, true);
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
    }
    return {};
}

std::optional<ImportedWords> wordsFromBytes(const QByteArray &bytes, const Progress &progress)
{
    ImportedWords result;
    const char *begin = bytes.constData();
    const char *const end = begin + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        begin += 3;
    if (std::memchr(begin, '\0', size_t(end - begin)) != nullptr) {
        result.problem = Problem::NotText;
        return result;
    }

    // The words, trimmed and valid UTF-8, each followed by "\n": a word-list file's bytes.
    QByteArray kept;
    kept.reserve(end - begin);
    qsizetype notText = 0; // invalid UTF-8 and control characters
    qsizetype lines = 0;
    for (const char *line = begin; line < end;) {
        bool ascii = true;
        const char *stop = line;
        for (; stop < end && *stop != '\n' && *stop != '\r'; ++stop) {
            const auto c = static_cast<unsigned char>(*stop);
            if (c >= 0x80)
                ascii = false;
            else if ((c < 0x20 && !isBlank(c)) || c == 0x7F)
                ++notText;
        }
        QByteArrayView row(line, stop - line);
        QByteArray decoded;
        if (ascii) {
            while (!row.isEmpty() && isBlank(row.front()))
                row = row.sliced(1);
            while (!row.isEmpty() && isBlank(row.back()))
                row.chop(1);
        } else {
            notText += invalidUtf8Bytes(row);
            decoded = QString::fromUtf8(row).trimmed().toUtf8();
            row = decoded;
        }
        if (row.isEmpty()) {
            ++result.emptyLines;
        } else {
            kept.append(row.data(), row.size());
            kept.append('\n');
        }
        line = stop;
        if (line < end)
            line += (*line == '\r' && line + 1 < end && line[1] == '\n') ? 2 : 1;
        if (++lines % kReportEvery == 0 &&
            !report(progress, 0.4 * double(line - begin) / double(end - begin)))
            return std::nullopt;
    }
    if (notText * 4 > end - begin) {
        result.problem = Problem::NotText;
        result.emptyLines = 0;
        return result;
    }
    if (!report(progress, 0.4))
        return std::nullopt;
    bool stopped = false;
    result.words = distinctSorted(WordStore::fromFileBytes(kept), &result.repeats,
                                  part(progress, 0.0, 1.0), &stopped);
    if (stopped)
        return std::nullopt;
    return result;
}

std::optional<ImportedWords> readWordFiles(const QStringList &paths, const Progress &progress,
                                           qint64 maxBytes)
{
    ImportedWords all;
    QByteArray joined; // every file's distinct words, each followed by "\n"
    const double share = 1.0 / double(std::max<qsizetype>(paths.size(), 1));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        const regularfile::Contents file = regularfile::read(path);
        const Problem problem = problemOf(file.status, path);
        std::optional<ImportedWords> read;
        if (problem == Problem::None)
            read = wordsFromBytes(
                file.bytes, part(progress, share * double(i) * 0.9, share * double(i + 1) * 0.9));
        else
            read = ImportedWords{problem, {}, {}, 0, 0};
        if (!read)
            return std::nullopt;
        if (read->problem != Problem::None) {
            ImportedWords refused;
            refused.problem = read->problem;
            refused.problemPath = path;
            return refused;
        }
        const QByteArray words = read->words.serialize();
        if (joined.size() + words.size() > maxBytes) {
            ImportedWords refused;
            refused.problem = Problem::ListTooLarge;
            refused.problemPath = path;
            return refused;
        }
        if (paths.size() == 1)
            return read;
        all.emptyLines += read->emptyLines;
        all.repeats += read->repeats;
        joined.append(words);
    }
    bool stopped = false;
    all.words = distinctSorted(WordStore::fromFileBytes(joined), &all.repeats,
                               part(progress, 0.9, 1.0), &stopped);
    if (stopped)
        return std::nullopt;
    return all;
}

std::optional<MergedList> mergeImported(const WordStore &list, const WordStore &imported, Mode mode,
                                        const Progress &progress, qint64 maxBytes)
{
    if (mode == Mode::Replace) {
        if (imported.serialize().size() > maxBytes)
            return MergedList{{}, 0, 0, true};
        return MergedList{imported, imported.size(), 0};
    }

    // Sorted first, as Add Word sorts a list that is not.
    const WordStore base = list.isSorted() ? list : list.sorted();
    if (!report(progress, 0.5))
        return std::nullopt;
    MergedList merged;
    std::vector<QByteArrayView> rows;
    rows.reserve(base.size() + imported.size());
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype steps = 0;
    qint64 bytes = 0; // of the merged list's file
    const double total = double(base.size() + imported.size());
    while (i < base.size() || j < imported.size()) {
        if (j == imported.size()) {
            rows.push_back(base.rowBytes(i++));
        } else if (i == base.size()) {
            rows.push_back(imported.rowBytes(j++));
            ++merged.added;
        } else {
            const QByteArrayView own = base.rowBytes(i);
            const QByteArrayView theirs = imported.rowBytes(j);
            if (wordstore::rowLessThan(theirs, own)) {
                rows.push_back(theirs);
                ++merged.added;
                ++j;
            } else {
                if (!wordstore::rowLessThan(own, theirs)) {
                    ++merged.alreadyInList; // the list's own row stays, repeats included
                    ++j;
                }
                rows.push_back(own);
                ++i;
            }
        }
        bytes += rows.back().size() + 1;
        if (bytes > maxBytes)
            return MergedList{{}, 0, 0, true};
        if (++steps % kReportEvery == 0 && !report(progress, 0.5 + 0.5 * double(i + j) / total))
            return std::nullopt;
    }
    merged.words = merged.added == 0 ? base : WordStore::fromRows(rows, true);
    return merged;
}

QString importSummary(const QStringList &fileNames, Mode mode, const ImportedWords &read,
                      const MergedList &merged)
{
    const QString files = namedFiles(fileNames);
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
