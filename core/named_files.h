#pragma once
// Files named in a sentence of a message (the import's question, progress and summary), short
// enough for any screen however many files were chosen and however long their names.
#include <QString>
#include <QStringList>

namespace wordimport {

// "a.txt", "a.txt, b.txt", "a.txt, b.txt, c.txt", then "a.txt, b.txt, c.txt and 97 more"; a
// name longer than 60 characters is shortened in its middle ("…").
QString namedFiles(const QStringList &fileNames);

// The verb after namedFiles: "holds" for one file, "hold" for two or more.
QString holdVerb(qsizetype fileCount);

} // namespace wordimport
