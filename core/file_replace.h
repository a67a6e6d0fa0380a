#pragma once
#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes, creating its folder when missing. The bytes go to a
// temporary file that is renamed over the old one only when every byte was written, so on
// any failure (false) the previous file stays exactly as it was.
bool replaceFileAtomically(const QString &path, const QByteArray &bytes);
