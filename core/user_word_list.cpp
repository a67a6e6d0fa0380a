#include "core/user_word_list.h"

#include "core/file_replace.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace wordstore {

namespace {

// A file that keeps changing under every write (an editor saving in a loop) is given up on.
constexpr int kWriteAttempts = 5;

} // namespace

UserWordList::UserWordList(const QString &path, QObject *parent) : QObject(parent), m_path(path) {}

UserWordList::~UserWordList()
{
    if (m_pendingEdit)
        finishEdit();
}

QString UserWordList::path() const
{
    return m_path.isEmpty() ? wordListPath() : m_path;
}

void UserWordList::setWords(const WordStore &words, bool announce)
{
    m_words = words;
    if (announce)
        emit reset();
}

LoadResult UserWordList::load()
{
    if (m_pendingEdit)
        finishEdit();
    WordStore loaded;
    // Taken first: a change made while the file is read shows as a change at the next edit.
    m_seen = fileIdentity(path());
    const LoadResult result = loadWordListFile(path(), &loaded);
    switch (result) {
    case LoadResult::Loaded:
        m_fileUnreadable = false;
        setWords(loaded, true);
        break;
    case LoadResult::Missing:
        m_fileUnreadable = false;
        // A first run: the default set, which also creates the file; unless another copy has
        // just created it, whose list is then taken.
        if (replaceAll(defaultWordStore(), true, [](const WordStore &current) {
                return std::optional<WordStore>(current);
            }) == Outcome::Busy)
            setWords(defaultWordStore(), true);
        break;
    case LoadResult::Unreadable:
        // The user's words are still in that file: play with the default set, but leave the
        // file alone.
        m_fileUnreadable = true;
        setWords(defaultWordStore(), true);
        break;
    }
    return result;
}

std::optional<WordStore> UserWordList::fileIfChanged()
{
    if (m_fileUnreadable)
        return std::nullopt;
    const FileIdentity now = fileIdentity(path());
    if (now == m_seen)
        return std::nullopt;
    WordStore read;
    const LoadResult result = loadWordListFile(path(), &read);
    if (result == LoadResult::Loaded) {
        m_seen = now;
        return read;
    }
    if (result == LoadResult::Unreadable)
        m_fileUnreadable = true; // someone else's file now: leave it alone
    // Missing: deleted behind our back; this list is saved anew.
    return std::nullopt;
}

WordStore UserWordList::listToEdit()
{
    if (std::optional<WordStore> onDisk = fileIfChanged())
        setWords(*onDisk, true);
    return m_words;
}

UserWordList::Lock UserWordList::lock()
{
    const QString file = path();
    if (file.isEmpty() || !QFileInfo(file).absoluteDir().mkpath(QStringLiteral(".")))
        return Lock::Unavailable;
    auto lockFile = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
    // Only a lock whose process is gone is stale: a copy that writes a huge list keeps its lock
    // for as long as that takes.
    lockFile->setStaleLockTime(0);
    if (lockFile->tryLock(kLockWaitMs)) {
        m_lock = std::move(lockFile);
        return Lock::Held;
    }
    // No lock can be made where the file lies (a read-only folder): no other copy can write
    // there either, and the save will fail as it would without a lock.
    return lockFile->error() == QLockFile::LockFailedError ? Lock::Busy : Lock::Unavailable;
}

void UserWordList::unlock()
{
    m_lock.reset(); // unlocks
}

std::optional<EditResult> UserWordList::beginEdit(const WordListEdit &edit)
{
    if (m_pendingEdit)
        finishEdit();
    if (!m_fileUnreadable && lock() == Lock::Busy)
        return std::nullopt;
    const FileIdentity seen = m_seen;
    const std::optional<WordStore> onDisk = fileIfChanged();
    EditResult result = listAfterEdit(seen, onDisk ? m_seen : seen, m_words, onDisk, edit);
    m_words = result.words;
    m_pendingEdit = edit;
    return result;
}

UserWordList::Outcome UserWordList::finishEdit()
{
    if (!m_pendingEdit)
        return Outcome::NotSaved;
    const WordListEdit edit = *m_pendingEdit;
    m_pendingEdit.reset();
    const Outcome outcome =
        save([&edit](const WordStore &current) { return applyEdit(current, edit).words; });
    unlock();
    return outcome;
}

UserWordList::Outcome UserWordList::replaceAll(const WordStore &words, bool replacing,
                                               const Remake &remake)
{
    if (m_pendingEdit)
        finishEdit();
    if (replacing)
        m_fileUnreadable = false;
    if (m_fileUnreadable) {
        setWords(words, true);
        return Outcome::NotSaved;
    }
    if (lock() == Lock::Busy)
        return Outcome::Busy;
    WordStore list = words;
    if (remake) {
        if (std::optional<WordStore> onDisk = fileIfChanged()) {
            std::optional<WordStore> remade = remake(*onDisk);
            if (!remade) {
                // The file has been read: the list follows it, lest the next edit save over it.
                setWords(*onDisk, true);
                unlock();
                return Outcome::Stopped;
            }
            list = *remade;
        }
    }
    setWords(list, true);
    const Outcome outcome = save(remake);
    unlock();
    return outcome;
}

UserWordList::Outcome UserWordList::save(const Remake &remake)
{
    if (m_fileUnreadable)
        return Outcome::NotSaved;
    const QString file = path();
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        // Checked again right before the rename: another program (one that does not honour
        // the lock, such as an editor) may have written the file while this one was written.
        const FileIdentity before = fileIdentity(file);
        const bool changedBefore = !(before == m_seen);
        bool changedUnder = false;
        const bool written =
            !changedBefore && replaceFileAtomically(file, m_words.serialize(), [&] {
                changedUnder = !(fileIdentity(file) == before);
                return !changedUnder;
            });
        if (written) {
            m_seen = fileIdentity(file);
            return Outcome::Saved;
        }
        if (!changedBefore && !changedUnder)
            return Outcome::NotSaved; // could not be written: the previous file stays
        // The file changed: the change applies to its new contents.
        const std::optional<WordStore> onDisk = fileIfChanged();
        if (!onDisk) {
            if (m_fileUnreadable)
                return Outcome::NotSaved;
            m_seen = fileIdentity(file); // deleted meanwhile: written anew
            continue;
        }
        if (remake) {
            std::optional<WordStore> remade = remake(*onDisk);
            if (!remade) {
                setWords(*onDisk, true); // as in replaceAll: nothing of the change is kept
                return Outcome::Stopped;
            }
            setWords(*remade, true);
        }
    }
    return Outcome::NotSaved;
}

} // namespace wordstore
