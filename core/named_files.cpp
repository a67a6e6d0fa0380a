#include "core/named_files.h"

namespace wordimport {

namespace {

constexpr qsizetype kNamesShown = 3;
constexpr qsizetype kLongestName = 60;

QString shortened(const QString &name)
{
    if (name.size() <= kLongestName)
        return name;
    // Both ends kept: the start tells the file, the end its kind. A surrogate pair is never cut.
    qsizetype head = kLongestName / 2 - 1;
    qsizetype tail = name.size() - (kLongestName / 2 - 1);
    if (name.at(head).isLowSurrogate())
        --head;
    if (name.at(tail).isLowSurrogate())
        ++tail;
    return name.left(head) + QChar(0x2026) + name.mid(tail);
}

} // namespace

QString namedFiles(const QStringList &fileNames)
{
    QStringList shown;
    for (qsizetype i = 0; i < std::min(fileNames.size(), kNamesShown); ++i)
        shown << shortened(fileNames.at(i));
    QString text = shown.join(QStringLiteral(", "));
    if (fileNames.size() > kNamesShown)
        text += QStringLiteral(" and %1 more").arg(fileNames.size() - kNamesShown);
    return text;
}

QString holdVerb(qsizetype fileCount)
{
    return fileCount == 1 ? QStringLiteral("holds") : QStringLiteral("hold");
}

} // namespace wordimport
