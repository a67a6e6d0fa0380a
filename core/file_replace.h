#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// Replaces the file at path with bytes, creating its folder when missing. The bytes go to a
// temporary file that is renamed over the old one only when every byte was written, so on
// any failure (false) the previous file stays exactly as it was. Anything at path that is not
// a regular file (after following links: a folder, device, pipe) is left alone: false.
// beforeRename, when given, runs once every byte is written: false cancels the replacement
// (the previous file stays; false is returned).
bool replaceFileAtomically(const QString &path, const QByteArray &bytes,
                           const std::function<bool()> &beforeRename = {});

// Called once as the program starts: past the file-size limit (ulimit -f) a write then fails
// with an error and the save is cancelled as on a full disk, instead of SIGXFSZ ending the
// program.
void ignoreFileSizeSignal();
