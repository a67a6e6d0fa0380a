/*
 * Finds out whether the word-list file changed under this copy, and applies one Add or Delete to
 * the right list. fileIdentity captures stat data. listAfterEdit compares it with the identity
 * last seen and, when they differ and the file could be read again, applies the edit through
 * applyEdit to the disk's list instead of this copy's own.
 */
#include "core/word_list_sync.h"

#include "core/word_list_file.h"

#include <QFile>

#include <sys/stat.h>

namespace wordstore {

FileIdentity fileIdentity(const QString &path)
{
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    // An empty path or a failed stat both give the default identity, whose exists is false.
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
        return {};
    FileIdentity identity;
    identity.exists = true;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    // Times become nanoseconds, so two writes within the same second still give different
    // identities.
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
}

EditResult applyEdit(const WordStore &words, const WordListEdit &edit)
{
    switch (edit.kind) {
    case WordListEdit::Kind::Add: {
        auto [list, row] = addWordSorted(words, edit.word);
        return {std::move(list), row};
    }
    case WordListEdit::Kind::Delete: {
        qsizetype row = edit.row;
        // The given row is trusted only while it still holds the word; otherwise the first row
        // holding it is searched for, and row stays -1 when none does.
        if (row < 0 || row >= words.size() || words.word(row) != edit.word) {
            row = -1;
            for (qsizetype i = 0; i < words.size() && row < 0; ++i) {
                if (words.word(i) == edit.word)
                    row = i;
            }
        }
        auto [list, at] = removeRowSorted(words, row);
        return {std::move(list), at};
    }
    }
    // Reached only for a kind outside the enum; the list comes back unchanged.
    return {words, -1};
}

EditResult listAfterEdit(const FileIdentity &seen, const FileIdentity &now, const WordStore &own,
                         const std::optional<WordStore> &onDisk, const WordListEdit &edit)
{
    if (!(seen == now) && onDisk) {
        // Every row may differ from what the window shows: no single row changed.
        return {applyEdit(*onDisk, edit).words, -1};
    }
    return applyEdit(own, edit);
}

} // namespace wordstore
