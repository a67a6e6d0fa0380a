#include "net/update_document.h"

#include <limits>
#include <optional>

namespace updatedoc {

QUrl defaultDocumentAddress()
{
    return QUrl(QStringLiteral("http://") + QString::fromLatin1(AppVersion::updateHost) +
                QStringLiteral("/Updates/tilewiseaid.xml"));
}

QString startTag(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

QString endTag(const QString &name)
{
    return QStringLiteral("</") + name + QLatin1Char('>');
}

QString returnValue(const QString &document, const QString &name)
{
    const QString open = startTag(name);
    // Without a start tag (index -1) the value starts one character before the length of the
    // tag, just where it would start after a tag found at index -1.
    const qsizetype start = document.indexOf(open, 0, Qt::CaseInsensitive) + open.size();
    if (start > document.size())
        return {};
    const qsizetype end = document.indexOf(endTag(name), start, Qt::CaseInsensitive);
    if (end < 0)
        return {};
    return document.mid(start, end - start);
}

namespace {

// The decimal number at the start of piece (after any white space), or 0 when there is none;
// nothing for a number too large for an int, which is no version number of this program.
std::optional<int> leadingNumber(QStringView piece)
{
    qsizetype i = 0;
    while (i < piece.size() && piece[i].isSpace())
        ++i;
    long long number = 0;
    for (; i < piece.size() && piece[i] >= u'0' && piece[i] <= u'9'; ++i) {
        number = number * 10 + (piece[i].unicode() - u'0');
        if (number > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(number);
}

} // namespace

bool sameVersion(const QString &offered, ProgramVersion program)
{
    const QList<QStringView> pieces = QStringView(offered).split(u'.');
    const int wanted[3] = {program.major, program.minor, program.bug};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> number = i < pieces.size() ? leadingNumber(pieces[i]) : 0;
        if (number != wanted[i])
            return false;
    }
    return true;
}

bool isFree(const QString &freeValue)
{
    return freeValue.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

QString newVersionMessage(const QString &offered, bool free, const QString &programVersion)
{
    QString message = QStringLiteral("Version ") + offered + QStringLiteral(" is now available. ") +
                      QStringLiteral("(You are using version ") + programVersion +
                      QStringLiteral(".) ");
    if (free)
        message += QStringLiteral("This is a free upgrade. ") +
                   QStringLiteral("Would you like to automatically download ") +
                   QStringLiteral("this update (using your web browser)?");
    else
        message += QStringLiteral("This is a paid upgrade. ") +
                   QStringLiteral("Would you like to automatically download ") +
                   QStringLiteral("the trial version (using your web browser)?");
    return message;
}

} // namespace updatedoc
