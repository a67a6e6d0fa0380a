#pragma once
#include <QString>

// The user's preferences folder ($XDG_CONFIG_HOME, else ~/.config) and paths inside it.
namespace prefsfolder {
QString path();
QString filePath(const QString &fileName);
// Creates the folder when it is missing; false when it cannot be created.
bool ensureExists();
} // namespace prefsfolder
