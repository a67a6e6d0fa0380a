#pragma once
// The word-list file and the built-in default word set. No widgets: plain lists of words.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wordstore {

class WordStore;

inline constexpr const char *kWordListFileName = "tilewiseaiddictionary.txt";
// The word-list file in the user's preferences folder.
QString wordListPath();

// The built-in default word set (51,949 words) as texts, decoded on first use. The program
// itself works with defaultWordStore() (core/word_store.h).
const QStringList &defaultWordSet();

// Lines of a word-list file up to the first empty line, exactly as read.
// Accepts LF, CRLF and CR line ends and any bytes (invalid UTF-8 is replaced, never fatal).
QStringList parseWordList(const QByteArray &bytes);

// One word per line, each followed by "\n" (also the last).
QByteArray serializeWordList(const QStringList &words);

enum class LoadResult { Loaded, Missing, Unreadable };
// Reads the file at path into *words (cleared first). Missing: no such file.
LoadResult loadWordListFile(const QString &path, WordStore *words);
LoadResult loadWordListFile(const QString &path, QStringList *words);

// Replaces the file atomically; on any failure the previous file stays as it was. A store's
// rows are written with the bytes they hold.
bool saveWordListFile(const QString &path, const WordStore &words);
bool saveWordListFile(const QString &path, const QStringList &words);

// "###,###,###": digits in groups of three separated by commas; zero shows as "0".
QString formatCount(qint64 n);

// Sorted insert / removal used by the maintenance window. The order is case-insensitive
// with a case-sensitive tie-break, so the result never depends on the edit history.
bool wordLessThan(const QString &a, const QString &b);
void sortWords(QStringList &words);
void addWordSorted(QStringList &words, const QString &word);
void removeRowSorted(QStringList &words, int row);

} // namespace wordstore
