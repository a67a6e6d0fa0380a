#include "core/file_replace.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>

bool replaceFileAtomically(const QString &path, const QByteArray &bytes,
                           const std::function<bool()> &beforeRename)
{
    if (path.isEmpty() || !QFileInfo(path).absoluteDir().mkpath(QStringLiteral(".")))
        return false;
    // Only a regular file is replaced. QSaveFile follows links: a link to /dev/zero would
    // have it create its temporary file in /dev and rename it over the device.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // flush() before commit(): commit() does not notice a failure while flushing the last
    // buffered bytes, and would then rename a truncated file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || (beforeRename && !beforeRename())) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return false;
    }
    return file.commit();
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
