#pragma once
// Reading the update-information document: plain text holding the elements "CurrentVersion",
// "Description" and "Free", found by their tags without an XML parser.
#include "version.h"

#include <QString>
#include <QUrl>

namespace updatedoc {

// The document's address on the maker's update host.
QUrl defaultDocumentAddress();

QString startTag(const QString &name); // "<" + name + ">"
QString endTag(const QString &name);   // "</" + name + ">"

// The text between the first start tag of name and the first end tag after it, as it stands
// (tags match without regard to letter case). A missing start tag is not detected: the value
// then starts where it would start after a start tag at the very beginning of the document.
// A missing end tag gives an empty value.
QString returnValue(const QString &document, const QString &name);

struct ProgramVersion
{
    int major;
    int minor;
    int bug;
};
inline constexpr ProgramVersion thisProgram{AppVersion::major, AppVersion::minor, AppVersion::bug};

// Whether the version text on offer names program: the leading decimal number of each of its
// first three "."-separated pieces (0 when a piece has none or is missing) equals major, minor
// and bug. Only equality is tested; an older version counts as another version too.
bool sameVersion(const QString &offered, ProgramVersion program = thisProgram);

// Whether the value of "Free" marks a free upgrade.
bool isFree(const QString &freeValue);

// The question of the new-version dialog.
QString
newVersionMessage(const QString &offered, bool free,
                  const QString &programVersion = QString::fromLatin1(AppVersion::shortText));

} // namespace updatedoc
