#include "core/word_list_sync.h"

#include "core/word_list_file.h"

#include <QFile>

#include <sys/stat.h>

namespace wordstore {

FileIdentity fileIdentity(const QString &path)
{
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0)
        return {};
    FileIdentity identity;
    identity.exists = true;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
}

QStringList applyEdit(QStringList words, const WordListEdit &edit)
{
    switch (edit.kind) {
    case WordListEdit::Kind::Add:
        addWordSorted(words, edit.word);
        break;
    case WordListEdit::Kind::Delete:
        removeRowSorted(words, int(words.indexOf(edit.word)));
        break;
    case WordListEdit::Kind::DefaultSet:
        words = defaultWordSet();
        break;
    }
    return words;
}

QStringList listAfterEdit(const FileIdentity &seen, const FileIdentity &now, const QStringList &own,
                          const std::optional<QStringList> &onDisk, const WordListEdit &edit)
{
    const bool changed = !(seen == now);
    return applyEdit(changed && onDisk ? *onDisk : own, edit);
}

} // namespace wordstore
