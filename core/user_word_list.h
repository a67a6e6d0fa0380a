#pragma once
// The user's word list and its file: the one owner of the list that Word Maintenance edits,
// imports change and the game plays with. It knows the rules for the file: read it (the default
// set on a first run, which creates the file), never save over a file that could not be read,
// and make every change a read-modify-write under a lock that other copies of the program
// honour, so that words saved by another copy (or a text editor) meanwhile are kept.
// The program makes one and hands it to its windows.
#include "core/word_list_file.h"
#include "core/word_list_sync.h"
#include "core/word_store.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace wordstore {

class UserWordList : public QObject
{
    Q_OBJECT
public:
    // path: the word-list file; empty means the one in the user's preferences folder, looked up
    // at each use.
    explicit UserWordList(const QString &path = QString(), QObject *parent = nullptr);
    ~UserWordList() override;

    QString path() const;
    // The list as it stands (after the last load or change).
    const WordStore &words() const { return m_words; }
    // The file exists but could not be read: the list is the default set, and the file is left
    // alone until a change that replaces the whole list on purpose (Use Default Word Set,
    // an import that replaces the list).
    bool fileUnreadable() const { return m_fileUnreadable; }

    // How long a change waits for another copy that holds the lock.
    static constexpr int kLockWaitMs = 2000;

    enum class Outcome {
        Saved,    // the change is made and on disk
        NotSaved, // the change is made, but the file was left alone or could not be written
        Busy,     // another copy held the lock for longer than kLockWaitMs: nothing changed
        Stopped,  // the remaking of the list was stopped: nothing changed (the list may have
                  // been read again from the file that another copy changed)
    };

    // Reads the file. Missing: the default set, saved (so a first run creates the file).
    // Unreadable: the default set, and the file is left alone.
    LoadResult load();

    // The list a change made now applies to: the file's, read again, when another program
    // changed it since this list last read or wrote it, else this list.
    WordStore listToEdit();

    // A single edit (add or delete a word), in two steps so that a window can show the edit before
    // the file is written: begin takes the lock, applies the edit to the list as the file now
    // holds it and returns the result (nullopt: Busy, nothing changed); finish writes it and lets
    // the lock go. A begin while another edit is under way finishes that one first.
    std::optional<EditResult> beginEdit(const WordListEdit &edit);
    Outcome finishEdit();

    // Makes the list made from what the file held (or nullopt: stopped), given that list.
    using Remake = std::function<std::optional<WordStore>(const WordStore &current)>;
    // A whole new list: an import's merge (made from listToEdit()) or the default set. When the
    // file changed since that list was taken, remake (when given) makes it again from the file's
    // words, so that another copy's words are kept. replacing: the player asked for a new list,
    // which may replace a file that could not be read.
    Outcome replaceAll(const WordStore &words, bool replacing, const Remake &remake = {});

    // Hands the list to whoever plays with it (the game uses edits only once they are handed).
    void publish() { emit published(m_words); }

signals:
    // The whole list changed (loaded, replaced, or read again from the file).
    void reset();
    // The list handed over by publish().
    void published(const wordstore::WordStore &words);

private:
    enum class Lock { Held, Busy, Unavailable };
    Lock lock();
    void unlock();
    // The file's words when it changed since m_seen and could be read.
    std::optional<WordStore> fileIfChanged();
    // Writes m_words, remaking them with remake from the file's words whenever the file changes
    // under the write. The lock is held (or could not be made at all).
    Outcome save(const Remake &remake);
    void setWords(const WordStore &words, bool announce);

    QString m_path;
    WordStore m_words;
    bool m_fileUnreadable = false;
    FileIdentity m_seen; // the file as this list last read or wrote it
    std::unique_ptr<QLockFile> m_lock;
    std::optional<WordListEdit> m_pendingEdit;
};

} // namespace wordstore
