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

// One word per line, each followed by "\n" (also the last).
QByteArray serializeWordList(const QStringList &words);

enum class LoadResult { Loaded, Missing, Unreadable };
// Reads the file at path into *words (cleared first). Missing: no such file.
LoadResult loadWordListFile(const QString &path, WordStore *words);

// Replaces the file atomically; on any failure the previous file stays as it was. A store's
// rows are written with the bytes they hold.
bool saveWordListFile(const QString &path, const WordStore &words);

// "###,###,###": digits in groups of three separated by commas; zero shows as "0".
QString formatCount(qint64 n);

// The order of the user's word list: case-insensitive with a case-sensitive tie-break, so that
// a sorted list never depends on the edit history.
bool wordLessThan(const QString &a, const QString &b);

} // namespace wordstore
