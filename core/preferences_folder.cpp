/*
 * Takes the preferences folder from Qt's generic config location. An empty location makes filePath
 * empty and ensureExists false, rather than producing a name relative to the working folder.
 */
#include "core/preferences_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace prefsfolder {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString filePath(const QString &fileName)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

bool ensureExists()
{
    const QString folder = path();
    return !folder.isEmpty() && QDir().mkpath(folder);
}

} // namespace prefsfolder
