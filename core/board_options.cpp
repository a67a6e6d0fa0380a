/*
 * Reads and writes the board options as INI text. parseOptions walks the lines, tracking the
 * current section, unescaping keys the way Qt escapes them and stripping quotes or ";" comments
 * from values. optionsFileText writes every setting back, escaping any key character that could
 * break a line. loadOptions reads the file from the preferences folder under a size cap and parses
 * it; saveOptions replaces the whole file at once. Unknown sections, unknown keys and bad values
 * are skipped, so a partly damaged file still yields what it can.
 */
#include "core/board_options.h"

#include "core/file_replace.h"
#include "core/preferences_folder.h"
#include "core/regular_file.h"
#include "core/text_lines.h"
#include "core/word_characters.h"

#include <QChar>
#include <QList>
#include <optional>

namespace board {

namespace {

// Far above any file that this program writes or a player edits.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The value of one hexadecimal digit in either case, or -1 so that a malformed escape can be told
// apart.
int hexDigit(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key as Qt writes it: "%XX" a character up to 0xFF, "%UXXXX" a UTF-16 unit, "\" a "/";
// every other byte is UTF-8.
QString unescapedKey(QByteArrayView key)
{
    const QString text = QString::fromUtf8(key);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        // A "%" whose digits run past the end or include a non-hexadecimal character is kept as a
        // plain "%", and the characters after it are copied as they stand: "%4G" stays "%4G",
        // while "%E9" becomes é.
        if (text[i] == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('U');
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            int value = 0;
            bool ok = from + digits <= text.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const int digit = hexDigit(text[from + d].unicode());
                ok = digit >= 0;
                value = value * 16 + digit;
            }
            if (ok) {
                out += QChar(char16_t(value));
                // The loop's own increment then steps past the last digit: for "%UXXXX" at i, from
                // is i + 2 and i lands on the fourth digit.
                i = from + digits - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A value without its quotes, or what comes before a ";" comment.
QByteArrayView valueText(QByteArrayView value)
{
    value = value.trimmed();
    // A quoted value runs to the next quote, or to the end when none closes it, so a ";" inside
    // the quotes is kept.
    if (value.startsWith('"')) {
        const qsizetype close = value.indexOf('"', 1);
        return close < 0 ? value.sliced(1) : value.sliced(1, close - 1);
    }
    const qsizetype comment = value.indexOf(';');
    return comment < 0 ? value : value.first(comment).trimmed();
}

// The one character that a key names, or none.
std::optional<char32_t> letterOfKey(const QString &key)
{
    if (key.size() == 1)
        return key[0].unicode();
    // A character beyond the BMP arrives as a surrogate pair; any other key of two or more units
    // names no single letter.
    if (key.size() == 2 && key[0].isHighSurrogate() && key[1].isLowSurrogate())
        return QChar::surrogateToUcs4(key[0], key[1]);
    return std::nullopt;
}

// A key for the file: plain letters and digits as they are, other letters in UTF-8 (Qt reads
// both), anything else escaped as Qt escapes it, so that no "=", ";" or "[" breaks a line.
QByteArray escapedKey(char32_t c)
{
    // For example "a" is written as it is, "é" as its UTF-8 bytes, and "=" (0x3D) as "%3D", which
    // unescapedKey turns back into "=".
    if (c < 0x80 && QChar::isLetterOrNumber(c))
        return QByteArray(1, char(c));
    if (c >= 0x80 && QChar::isLetter(c) && !QChar::isSurrogate(c))
        return QString::fromUcs4(&c, 1).toUtf8();
    QByteArray out;
    const QString units = QString::fromUcs4(&c, 1);
    for (const QChar unit : units) {
        const char16_t u = unit.unicode();
        out += u <= 0xFF ? QByteArray("%") + QByteArray::number(u, 16).rightJustified(2, '0')
                         : QByteArray("%U") + QByteArray::number(u, 16).rightJustified(4, '0');
    }
    // Only escapes reach here, so toUpper changes just their hexadecimal digits.
    return out.toUpper();
}

} // namespace

Options parseOptions(QByteArrayView content)
{
    Options options;
    // Lines before any header are read as General.
    enum class Section { General, LetterValues, Other } section = Section::General;
    for (QByteArrayView line : textlines::split(content)) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == ';')
            continue;
        // A header without "]" takes the rest of the line as its name.
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QString name =
                unescapedKey(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section = Section::General;
            else if (name.compare(QLatin1String("LetterValues"), Qt::CaseInsensitive) == 0)
                section = Section::LetterValues;
            else
                section = Section::Other;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // A line without "=", or with nothing before it, sets nothing.
        if (equals <= 0)
            continue;
        const QString key = unescapedKey(line.first(equals).trimmed());
        const QByteArrayView value = valueText(line.sliced(equals + 1));
        // ShowScores takes true, false, 1 or 0 in any case; any other value leaves the setting as
        // it was.
        if (section == Section::General &&
            key.compare(QLatin1String("ShowScores"), Qt::CaseInsensitive) == 0) {
            const QByteArray flag = value.toByteArray().toLower();
            if (flag == "true" || flag == "1")
                options.showScores = true;
            else if (flag == "false" || flag == "0")
                options.showScores = false;
        } else if (section == Section::LetterValues) {
            const std::optional<char32_t> letter = letterOfKey(key);
            bool ok = false;
            const int number = value.toByteArray().toInt(&ok);
            // Only a key naming one character with a whole number from 0 to kMaxLetterValue sets a
            // value.
            if (letter && ok && number >= 0 && number <= kMaxLetterValue)
                options.letterValues.setValue(*letter, number);
        }
    }
    return options;
}

QByteArray optionsFileText(const Options &options)
{
    QByteArray text = "[General]\nShowScores=";
    text += options.showScores ? "true" : "false";
    text += "\n\n[LetterValues]\n";
    for (const auto &[letter, value] : options.letterValues.values())
        text += escapedKey(letter) + '=' + QByteArray::number(value) + '\n';
    return text;
}

QString optionsFilePath()
{
    return prefsfolder::filePath(QString::fromLatin1(kOptionsFileName));
}

Options loadOptions()
{
    // kMaxFileBytes bounds the read; any status but Read yields the defaults.
    const regularfile::Contents file = regularfile::read(optionsFilePath(), kMaxFileBytes);
    if (file.status != regularfile::Status::Read)
        return {};
    return parseOptions(file.bytes);
}

bool saveOptions(const Options &options)
{
    // The new text is built in full before the file is touched.
    return replaceFileAtomically(optionsFilePath(), optionsFileText(options));
}

} // namespace board
