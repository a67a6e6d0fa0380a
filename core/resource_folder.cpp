/*
 * Resolves share/tilewise-aid from the executable's folder, and returns empty unless that path is
 * an existing folder.
 */
#include "core/resource_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString resourceFolder()
{
    const QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/../share/tilewise-aid"));
    return QFileInfo(dir).isDir() ? dir : QString();
}
