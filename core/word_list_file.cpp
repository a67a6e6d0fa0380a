/*
 * Reads, writes and orders the user's word list. The path comes from the preferences folder;
 * loading reads the file with regularfile::read and builds a WordStore on its bytes, and saving
 * hands the store's own serialization to an atomic replace. serializeWordList and formatCount turn
 * lists and counts into text. wordLessThan gives the order the list is kept in, with
 * compareIgnoringCase as its ASCII fast path.
 */
#include "core/word_list_file.h"

#include "core/file_replace.h"
#include "core/preferences_folder.h"
#include "core/regular_file.h"
#include "core/sort_key.h"
#include "core/word_store.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <vector>

namespace wordstore {

QString wordListPath()
{
    return prefsfolder::filePath(QString::fromLatin1(kWordListFileName));
}

QByteArray serializeWordList(const QStringList &words)
{
    // Encoded straight into one buffer: no temporary text per word.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // requiredSpace gives an upper bound for each word, and one more byte goes to its newline, so
    // a single allocation holds everything and the writes below never pass its end.
    qsizetype space = 0;
    for (const QString &word : words)
        space += utf8.requiredSpace(word.size()) + 1;
    QByteArray out(space, Qt::Uninitialized);
    char *end = out.data();
    for (const QString &word : words) {
        end = utf8.appendToBuffer(end, word);
        *end++ = '\n';
    }
    // Drops the bytes that the bound reserved but the encoding did not use.
    out.truncate(end - out.constData());
    return out;
}

LoadResult loadWordListFile(const QString &path, WordStore *words)
{
    *words = WordStore();
    const regularfile::Contents file = regularfile::read(path);
    // The store is already cleared, so Missing and Unreadable both leave *words empty; Missing is
    // kept apart so that a first run with no file can be told from a file that failed.
    if (file.status == regularfile::Status::Missing)
        return LoadResult::Missing;
    if (file.status != regularfile::Status::Read)
        return LoadResult::Unreadable;
    *words = WordStore::fromFileBytes(file.bytes); // the rows point into this buffer
    return LoadResult::Loaded;
}

bool saveWordListFile(const QString &path, const WordStore &words)
{
    return replaceFileAtomically(path, words.serialize());
}

QString formatCount(qint64 n)
{
    // The sign comes off before grouping so that it never counts as a digit, and is put back at
    // the end.
    const bool negative = n < 0;
    QString digits = QString::number(n);
    if (negative)
        digits.remove(0, 1);
    // Commas go in from the right in steps of three: for "1234567" (size 7), i is 4 and then 1,
    // giving "1234,567" and then "1,234,567"; i > 0 keeps a comma off the front.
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
        // Both characters are ASCII here and differ, so only A to Z need lowering before they are
        // compared as code units.
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal over the shorter length: the shorter word sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool wordLessThan(const QString &a, const QString &b)
{
    const int folded = compareIgnoringCase(a, b);
    if (folded != 0)
        return folded < 0;
    // Words equal ignoring case are then ordered case-sensitively, so distinct words never tie.
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace wordstore
