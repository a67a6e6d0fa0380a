/*
 * Loads and saves the window position and the sound setting. loadPrefs finds the file in the
 * preferences folder, and extractDirectives reads it only as a regular file and appends its parsed
 * directives to gDirectives. applyDirective then sets Window1Top, Window1Left and SoundFlag from
 * each directive in file order. gDirectives is only ever appended to, so reset must run before a
 * second load, or the earlier directives are applied again. savePrefs writes the same two
 * directives back through an atomic replace.
 */
#include "core/preferences.h"

#include "core/file_replace.h"
#include "core/preferences_folder.h"
#include "core/regular_file.h"
#include "core/text_lines.h"

#include <limits>

namespace prefModule {

QList<directiveClass> parseDirectives(const QByteArray &content)
{
    QList<directiveClass> directives;
    for (QByteArrayView raw : textlines::split(content)) {
        // An empty line or any other first character ends the block, so a "#" line after it is
        // never read.
        if (raw.isEmpty() || (raw.front() != '#' && raw.front() != '\''))
            break; // the directive block ends here
        if (raw.front() == '\'')
            continue; // a comment
        const QString line = QString::fromUtf8(raw);
        // Only a space separates name from value: in "#Sound True" blank is 6, which gives the
        // name "sound" and the text "True"; a tab does not split them.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue; // a directive without a value
        directives.append({line.sliced(1, blank - 1).toLower(), line.sliced(blank + 1)});
    }
    return directives;
}

bool extractDirectives(const std::optional<QString> &path)
{
    if (!path)
        return false;
    const regularfile::Contents file = regularfile::read(*path);
    if (file.status != regularfile::Status::Read)
        return false;
    gDirectives.append(parseDirectives(file.bytes));
    return true;
}

qint32 leadingNumber(const QString &field)
{
    qsizetype i = 0;
    while (i < field.size() && (field[i] == QLatin1Char(' ') || field[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+'))) {
        negative = field[i] == QLatin1Char('-');
        ++i;
    }
    // Saturates just beyond the 32-bit range, so that no number of digits can overflow.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; i < field.size() && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); ++i)
        value = std::min(limit, value * 10 + (field[i].unicode() - '0'));
    if (negative)
        value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

void applyDirective(const directiveClass &directive)
{
    if (directive.name.compare(QLatin1String("window1position"), Qt::CaseInsensitive) == 0) {
        // A missing field reads as an empty string and so as 0: "#Window1Position 120" sets the
        // top to 120 and the left to 0.
        const QStringList fields = directive.text.split(QLatin1Char(','));
        Window1Top = leadingNumber(fields.value(0));
        Window1Left = leadingNumber(fields.value(1));
    } else if (directive.name.compare(QLatin1String("sound"), Qt::CaseInsensitive) == 0) {
        SoundFlag = directive.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    }
}

void loadPrefs()
{
    const QString path = prefsfolder::filePath(QString::fromLatin1(kPrefsFileName));
    // A readable file without these directives keeps the current values; the defaults apply only
    // when there is no path or the file is not read.
    if (!extractDirectives(path.isEmpty() ? std::nullopt : std::optional<QString>(path))) {
        Window1Top = 150;
        Window1Left = 150;
        SoundFlag = true;
        return;
    }
    for (const directiveClass &directive : std::as_const(gDirectives))
        applyDirective(directive);
}

QByteArray prefsFileText(qint32 top, qint32 left, bool sound)
{
    return "#Window1Position " + QByteArray::number(top) + ',' + QByteArray::number(left) +
           "\n#Sound " + (sound ? "True" : "False") + '\n';
}

// ensureExists returns false for an empty folder path, so no write is tried.
bool savePrefs(qint32 currentTop, qint32 currentLeft)
{
    // A failed save keeps the previous file: the next start uses the last saved settings.
    return prefsfolder::ensureExists() &&
           replaceFileAtomically(prefsfolder::filePath(QString::fromLatin1(kPrefsFileName)),
                                 prefsFileText(currentTop, currentLeft, SoundFlag));
}

void reset()
{
    gDirectives.clear();
    Window1Top = 0;
    Window1Left = 0;
    SoundFlag = false;
}

} // namespace prefModule
