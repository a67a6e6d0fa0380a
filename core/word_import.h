#pragma once
// Bringing the player's own word lists in and taking them out again: reading a text file of
// words (one a line, as any editor or word-game site writes them), merging its words into the
// user's list or putting them in its place, and writing a list out as plain UTF-8 lines.
// Long work takes a progress function, so that it can run off the GUI thread and be stopped.
#include "core/regular_file.h"
#include "core/text_encoding.h"
#include "core/word_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wordimport {

// Why a file was not taken.
enum class Problem {
    None,
    Missing,
    Folder,
    NotRegular,
    TooLarge,
    Unreadable,
    NotText,
    ListTooLarge,
    OutOfMemory
};

// The reason as it ends a sentence naming the file, e.g. "it is a folder".
QString problemText(Problem problem);

// Why the reader of the program's files refused path (None when it read it).
Problem problemOf(regularfile::Status status, const QString &path);

// Asked now and then with the share of the work done (0 to 1); returning false stops the work.
using Progress = std::function<bool(double done)>;

struct ImportedWords
{
    Problem problem = Problem::None;
    QString problemPath;                     // the file that was refused
    textencoding::Flaw flaw;                 // NotText: where the file stops being text
    wordstore::WordStore words;              // every word once, in the order that Add Word keeps
    qsizetype emptyLines = 0;                // lines empty or blank after trimming, skipped
    qsizetype repeats = 0;                   // lines that repeated a word read before, skipped
    QList<textencoding::Encoding> encodings; // how each file was read, in the files' order
};

// The reason, with the line that is not text where there is one.
QString problemText(const ImportedWords &read);

// The words of a text file's bytes, stored as UTF-8 whatever the file's encoding (see
// textencoding::guessEncoding): lines ended by LF, CRLF or CR; a byte order mark at the start
// of the file or of a line dropped, and a DOS end-of-file mark at its end; blanks around each
// word removed. A file with a character that no text holds (textencoding::firstFlaw) gives
// Problem::NotText. nullopt: stopped.
std::optional<ImportedWords> wordsFromBytes(const QByteArray &bytes, const Progress &progress = {});

// The words of every file, each once; the first file that cannot be taken is named and no
// word is returned. Files whose words together pass maxBytes (what the word-list reader takes
// back) give Problem::ListTooLarge, naming the file that passes it. The work takes the file's
// size in memory and, for a file of distinct words, up to twice that again and the words'
// store; when that is not to be had, Problem::OutOfMemory (checked before the file is read and
// before each large step once its size is known, and caught if the memory runs out anyway).
// nullopt: stopped.
std::optional<ImportedWords> readWordFiles(const QStringList &paths, const Progress &progress = {},
                                           qint64 maxBytes = regularfile::kMaxBytes);

enum class Mode { Add, Replace };

struct MergedList
{
    wordstore::WordStore words; // sorted as Add Word sorts
    qsizetype added = 0;        // imported words that were not in the list before
    qsizetype alreadyInList = 0;
    // Not None: nothing was merged, for the list would pass maxBytes (Problem::ListTooLarge) or
    // there is not memory enough for it (Problem::OutOfMemory).
    Problem problem = Problem::None;
    bool tooLarge() const { return problem != Problem::None; }
};

// Add: the list's rows (all of them, repeats included) and every imported word not among them.
// Replace: the imported words alone. imported must be as ImportedWords holds it (sorted, each
// once).
// A list larger than maxBytes would be saved but never read back: such a merge is refused
// (tooLarge()). The merge takes the new list's size in memory, and four bytes a row of a list
// that is not sorted. nullopt: stopped.
std::optional<MergedList> mergeImported(const wordstore::WordStore &list,
                                        const wordstore::WordStore &imported, Mode mode,
                                        const Progress &progress = {},
                                        qint64 maxBytes = regularfile::kMaxBytes);

// What an import did, in one plain sentence, e.g. "Added 3 words from twl.txt; 1 was already
// in your list; 2 empty lines skipped." Files read as Windows-1252 are named as such.
QString importSummary(const QStringList &fileNames, Mode mode, const ImportedWords &read,
                      const MergedList &merged);

// UTF-8, each row followed by "\n". Rows that hold invalid UTF-8 are written as shown, with
// the replacement character.
QByteArray exportBytes(const wordstore::WordSelection &rows);

// Writes exportBytes(rows) to path safely (the previous file stays whole on any failure).
bool exportWords(const QString &path, const wordstore::WordSelection &rows);

} // namespace wordimport
