#pragma once
// The lines of a small text file (the preferences, the options), whatever line ends it uses.
#include <QByteArrayView>
#include <QList>

namespace textlines {

// Splits at LF, CRLF or CR; a final line without an end counts, an empty tail does not. The
// views point into content.
QList<QByteArrayView> split(QByteArrayView content);

} // namespace textlines
