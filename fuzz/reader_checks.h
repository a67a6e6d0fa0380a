#pragma once
// Properties of the readers of outside input (the word-list file, the import of a word list,
// the preferences, the update document), checked against small models of their rules. Shared by the
// libFuzzer targets and the regression test, so both check the same. Each check returns an empty
// text when every property holds, else what went wrong.
#include "core/preferences.h"
#include "core/preferences_folder.h"
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "core/word_store.h"
#include "net/update_document.h"
#include "reference/plain_word_lists.h"

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace readerchecks {

// Printable form of a text for failure messages: C escapes, cut after 200 characters.
inline QString shown(const QString &text)
{
    QString out;
    for (QChar c : text.left(200)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QLatin1Char('"') + out +
           (text.size() > 200 ? QStringLiteral("\"...") : QStringLiteral("\""));
}

inline QString shown(const QStringList &list)
{
    QStringList parts;
    for (const QString &item : list.mid(0, 20))
        parts << shown(item);
    return QStringLiteral("[%1%2] (%3 items)")
        .arg(parts.join(QStringLiteral(", ")),
             list.size() > 20 ? QStringLiteral(", ...") : QString())
        .arg(list.size());
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole content decoded as it stands: invalid bytes replaced (also a sequence cut short
// by the end), a byte order mark kept as the character it is, like any other.
inline QString decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

// Lines of a text file as a text editor sees them: the whole content decoded, then split at
// CRLF, CR or LF. A final line end leaves an empty last piece, like an empty line.
inline QStringList modelLines(const QByteArray &bytes)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return decoded(bytes).split(lineEnd);
}

// ---- The word-list file ----

// Every line before the first empty one (or the end) is a word, exactly as read.
inline QStringList modelWordList(const QByteArray &bytes)
{
    QStringList words;
    for (const QString &line : modelLines(bytes)) {
        if (line.isEmpty())
            break;
        words << line;
    }
    return words;
}

// The file's rows as bytes, each followed by "\n": the lines before the first empty one, split
// at CRLF, CR or LF, with every byte kept as read.
inline QByteArray modelRowBytes(const QByteArray &bytes)
{
    QByteArray out;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end == start)
            break;
        out += bytes.mid(start, end - start) + '\n';
        start = end + ((bytes.mid(end, 2) == "\r\n") ? 2 : 1);
    }
    return out;
}

// scratchDir: an existing folder that the check may fill.
inline QString checkWordList(const QByteArray &bytes, const QString &scratchDir)
{
    using namespace wordstore;
    const QStringList words = parseWordList(bytes);
    const QStringList expected = modelWordList(bytes);
    if (words != expected)
        return QStringLiteral("parseWordList gave %1, the line rules give %2")
            .arg(shown(words), shown(expected));

    // The store keeps every row's bytes, so a save writes back what was read.
    const wordstore::WordStore store = wordstore::WordStore::fromFileBytes(bytes);
    if (store.toStringList() != words)
        return QStringLiteral("the store reads %1, parseWordList %2")
            .arg(shown(store.toStringList()), shown(words));
    if (store.serialize() != modelRowBytes(bytes))
        return QStringLiteral("the store does not write its rows back byte for byte");

    // Any list that the user can make (words of at least one character, no line breaks,
    // in any order) survives a save and a reload: here every non-empty line of the input.
    QStringList made;
    for (const QString &line : modelLines(bytes)) {
        if (!line.isEmpty())
            made << line;
    }
    if (parseWordList(serializeWordList(made)) != made)
        return QStringLiteral("save and reload changed %1 into %2")
            .arg(shown(made), shown(parseWordList(serializeWordList(made))));

    const QDir dir(scratchDir);
    const QString path = dir.filePath(QString::fromLatin1(kWordListFileName));
    if (!writeFile(path, bytes))
        return QStringLiteral("cannot write the scratch file %1").arg(path);
    QStringList loaded{QStringLiteral("stale")};
    if (loadWordListFile(path, &loaded) != LoadResult::Loaded || loaded != words)
        return QStringLiteral("loadWordListFile gave %1, parseWordList %2")
            .arg(shown(loaded), shown(words));

    if (!saveWordListFile(path, words))
        return QStringLiteral("saveWordListFile failed in a writable folder");
    if (readFile(path) != serializeWordList(words))
        return QStringLiteral("the saved file differs from serializeWordList");
    if (loadWordListFile(path, &loaded) != LoadResult::Loaded || loaded != words)
        return QStringLiteral("the saved file loads as %1, not %2")
            .arg(shown(loaded), shown(words));

    loaded = QStringList{QStringLiteral("stale")};
    if (loadWordListFile(dir.filePath(QStringLiteral("no-such-file.txt")), &loaded) !=
            LoadResult::Missing ||
        !loaded.isEmpty())
        return QStringLiteral("a missing file is not reported as missing with no words");
    return {};
}

// ---- The import of a word list ----

struct ImportModel
{
    textencoding::Encoding encoding = textencoding::Encoding::Utf8;
    qsizetype flawLine = 0; // 0: the text has no flaw
    QStringList words;
    qsizetype emptyLines = 0;
    qsizetype repeats = 0;
};

// What an import must make of bytes: the encoding a byte order mark names (UTF-8 when the rest
// is valid UTF-8, else Windows-1252), or without one valid UTF-8, else Windows-1252 (decoded by
// Qt's own converters); a DOS end-of-file mark at the end of 8-bit text dropped; the first
// character that no text holds, or the first broken UTF-16 unit, ends it all on its line; else
// every line without one leading byte order mark, trimmed, non-empty, once, in Add Word's order.
inline ImportModel modelImport(QByteArray bytes)
{
    using textencoding::Encoding;
    ImportModel model;
    QString text;
    bool oddByte = false;
    const auto windows1252 = [](const QByteArray &eightBit) {
        QStringDecoder decoder("windows-1252");
        return QString(decoder.decode(eightBit));
    };
    const auto dropEndOfFile = [](QByteArray eightBit) {
        if (eightBit.endsWith('\x1A'))
            eightBit.chop(1);
        return eightBit;
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        model.encoding = bytes.startsWith("\xFF\xFE") ? Encoding::Utf16LE : Encoding::Utf16BE;
        QByteArray units = bytes.mid(2);
        oddByte = units.size() % 2 != 0;
        if (oddByte)
            units.chop(1);
        QStringDecoder decoder(
            model.encoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = decoder.decode(units);
    } else {
        const QByteArray rest =
            dropEndOfFile(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
        if (QByteArrayView(rest).isValidUtf8()) {
            text = decoded(rest);
        } else {
            model.encoding = Encoding::Windows1252;
            text = windows1252(rest);
        }
    }

    // The first flaw, unit by unit.
    qsizetype flawAt = -1;
    for (qsizetype i = 0; i < text.size() && flawAt < 0; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        const bool control = (u < 0x20 && (u < '\t' || u > '\r')) || (u >= 0x7F && u < 0xA0);
        if (control || u == 0xFFFD || u == 0xFFFE || u == 0xFFFF || c.isSurrogate())
            flawAt = i;
    }
    if (flawAt < 0 && oddByte)
        flawAt = text.size();
    if (flawAt >= 0) {
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        model.flawLine = text.left(flawAt).split(lineEnd).size(); // line ends before it, + 1
        return model;
    }

    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!text.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not an empty line after it
    if (text.isEmpty())
        lines.clear();
    for (QString line : lines) {
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        line = line.trimmed();
        if (line.isEmpty())
            ++model.emptyLines;
        else
            model.words << line;
    }
    const qsizetype all = model.words.size();
    model.words.removeDuplicates();
    model.repeats = all - model.words.size();
    wordstore::sortWords(model.words);
    return model;
}

// scratchDir: an existing folder that the check may fill.
inline QString checkImport(const QByteArray &bytes, const QString &scratchDir)
{
    using namespace wordimport;
    const std::optional<ImportedWords> read = wordsFromBytes(bytes);
    if (!read)
        return QStringLiteral("the import stopped without being asked to");
    const ImportModel model = modelImport(bytes);
    if (model.flawLine > 0) {
        if (read->problem != Problem::NotText || read->flaw.line != model.flawLine)
            return QStringLiteral("the import gave problem %1 at line %2, the model a flaw on "
                                  "line %3")
                .arg(int(read->problem))
                .arg(read->flaw.line)
                .arg(model.flawLine);
        return {};
    }
    if (read->problem != Problem::None)
        return QStringLiteral("the import refused text with problem %1 (%2)")
            .arg(int(read->problem))
            .arg(problemText(*read));
    if (read->encodings != QList<textencoding::Encoding>{model.encoding})
        return QStringLiteral("the import read encoding %1, the model %2")
            .arg(int(read->encodings.value(0)))
            .arg(int(model.encoding));
    const QStringList words = read->words.toStringList();
    if (words != model.words)
        return QStringLiteral("the import gave %1, the model %2")
            .arg(shown(words), shown(model.words));
    if (read->emptyLines != model.emptyLines || read->repeats != model.repeats)
        return QStringLiteral("the import counted %1 empty lines and %2 repeats, the model %3 "
                              "and %4")
            .arg(read->emptyLines)
            .arg(read->repeats)
            .arg(model.emptyLines)
            .arg(model.repeats);
    const QByteArray stored = read->words.serialize();
    if (!QByteArrayView(stored).isValidUtf8() || stored.contains("\xEF\xBF\xBD"))
        return QStringLiteral("the import stored bytes that are not clean UTF-8");
    if (!read->words.isSorted())
        return QStringLiteral("the import's words are not in Add Word's order");

    // From a file, as the menu command reads it: the same.
    const QString path = QDir(scratchDir).filePath(QStringLiteral("import.txt"));
    if (!writeFile(path, bytes))
        return QStringLiteral("cannot write the scratch file %1").arg(path);
    const std::optional<ImportedWords> fromFile = readWordFiles({path});
    if (!fromFile || fromFile->problem != Problem::None || !(fromFile->words == read->words) ||
        fromFile->repeats != read->repeats || fromFile->emptyLines != read->emptyLines)
        return QStringLiteral("the file reads otherwise than its bytes");
    return {};
}

// ---- The preferences file ----

// The leading decimal number of a field as this program reads it: blanks and tabs skipped,
// an optional sign, then digits; anything beyond the 32-bit range saturates.
inline qint32 modelLeadingNumber(const QString &field)
{
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?)0*([0-9]*)"));
    const QRegularExpressionMatch match = number.match(field);
    const bool negative = match.captured(1) == QLatin1String("-");
    const QString digits = match.captured(2);
    if (digits.size() > 10) // beyond 9,999,999,999: saturated either way
        return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    if (negative)
        value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

// The directive block: "'" lines skipped, "#" lines with a blank become directives, "#" lines
// without one skipped, anything else (an empty line too) ends the block.
inline QList<directiveClass> modelDirectives(const QByteArray &bytes)
{
    QList<directiveClass> directives;
    for (const QString &line : modelLines(bytes)) {
        if (line.startsWith(QLatin1Char('\'')))
            continue;
        if (!line.startsWith(QLatin1Char('#')))
            break;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            directives.append({line.mid(1, blank - 1).toLower(), line.mid(blank + 1)});
    }
    return directives;
}

inline QString shown(const QList<directiveClass> &directives)
{
    QStringList flat;
    for (const directiveClass &d : directives)
        flat << d.name + QLatin1Char('=') + d.text;
    return shown(flat);
}

inline bool sameDirectives(const QList<directiveClass> &a, const QList<directiveClass> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const directiveClass &x, const directiveClass &y) {
                          return x.name == y.name && x.text == y.text;
                      });
}

struct PrefValues
{
    qint32 top = 0;
    qint32 left = 0;
    bool sound = false;
    bool operator==(const PrefValues &) const = default;
};

inline QString shown(const PrefValues &v)
{
    return QStringLiteral("top %1, left %2, sound %3")
        .arg(v.top)
        .arg(v.left)
        .arg(v.sound ? QStringLiteral("on") : QStringLiteral("off"));
}

inline PrefValues currentPrefs()
{
    return {prefModule::Window1Top, prefModule::Window1Left, prefModule::SoundFlag};
}

// What loading the directives gives from the initial values: the last of each name wins.
// Names and values match ignoring case (Unicode case folding, like every comparison here).
inline PrefValues modelPrefs(const QList<directiveClass> &directives)
{
    PrefValues v;
    for (const directiveClass &d : directives) {
        if (d.name.toCaseFolded() == QLatin1String("window1position")) {
            const QStringList fields = d.text.split(QLatin1Char(','));
            v.top = modelLeadingNumber(fields.value(0));
            v.left = modelLeadingNumber(fields.value(1));
        } else if (d.name.toCaseFolded() == QLatin1String("sound")) {
            v.sound = d.text.toCaseFolded() == QLatin1String("true");
        }
    }
    return v;
}

// configHome: the folder that XDG_CONFIG_HOME names; the check writes the preferences file
// there and refuses to run anywhere else, so it can never touch a real user's settings.
inline QString checkPreferences(const QByteArray &bytes, const QString &configHome)
{
    using namespace prefModule;
    if (prefsfolder::path() != configHome)
        return QStringLiteral("the preferences folder is %1, not the scratch folder %2")
            .arg(prefsfolder::path(), configHome);

    const QList<directiveClass> directives = parseDirectives(bytes);
    const QList<directiveClass> expected = modelDirectives(bytes);
    if (!sameDirectives(directives, expected))
        return QStringLiteral("parseDirectives gave %1, the line rules give %2")
            .arg(shown(directives), shown(expected));

    const QString wholeText = decoded(bytes);
    if (leadingNumber(wholeText) != modelLeadingNumber(wholeText))
        return QStringLiteral("leadingNumber(%1) is %2, not %3")
            .arg(shown(wholeText))
            .arg(leadingNumber(wholeText))
            .arg(modelLeadingNumber(wholeText));
    for (const directiveClass &d : directives) {
        for (const QString &field : d.text.split(QLatin1Char(','))) {
            if (leadingNumber(field) != modelLeadingNumber(field))
                return QStringLiteral("leadingNumber(%1) is %2, not %3")
                    .arg(shown(field))
                    .arg(leadingNumber(field))
                    .arg(modelLeadingNumber(field));
        }
    }

    const QString path = prefsfolder::filePath(QString::fromLatin1(kPrefsFileName));
    if (!writeFile(path, bytes))
        return QStringLiteral("cannot write the scratch file %1").arg(path);
    reset();
    loadPrefs();
    if (!sameDirectives(gDirectives, expected))
        return QStringLiteral("loadPrefs read %1, the line rules give %2")
            .arg(shown(gDirectives), shown(expected));
    const PrefValues loaded = currentPrefs();
    if (loaded != modelPrefs(expected))
        return QStringLiteral("loadPrefs set %1, the directives give %2")
            .arg(shown(loaded), shown(modelPrefs(expected)));

    // What is saved loads back as the same three values.
    if (!savePrefs(loaded.top, loaded.left))
        return QStringLiteral("savePrefs failed in a writable folder");
    reset();
    loadPrefs();
    if (currentPrefs() != loaded || gDirectives.size() != 2)
        return QStringLiteral("saving %1 loads back as %2 from %3")
            .arg(shown(loaded), shown(currentPrefs()), shown(gDirectives));

    // Without a file: the defaults, and no directive.
    QFile::remove(path);
    reset();
    loadPrefs();
    if (currentPrefs() != PrefValues{150, 150, true} || !gDirectives.isEmpty())
        return QStringLiteral("without a file loadPrefs set %1").arg(shown(currentPrefs()));
    if (extractDirectives(std::nullopt))
        return QStringLiteral("extractDirectives accepted an absent file");
    return {};
}

// ---- Files that are no regular files ----

// The kinds of non-regular file that the word list or the preferences file may turn out to be:
// a device read without end, a named pipe that blocks open(), a folder.
inline const QStringList &notRegularKinds()
{
    static const QStringList kinds{QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"),
                                   QStringLiteral("fifo"), QStringLiteral("folder")};
    return kinds;
}

// Puts a file of that kind at path (an existing one is removed first).
inline bool makeNotRegular(const QString &kind, const QString &path)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    return QFile::link(kind, path);
}

// Both readers refuse such a file at once, as a file that cannot be read: the word list
// reads as unreadable and empty, the preferences take their defaults. configHome: the
// preferences folder in use (a scratch folder).
inline QString checkNotRegular(const QString &kind, const QString &configHome)
{
    const QString words =
        configHome + QStringLiteral("/") + QString::fromLatin1(wordstore::kWordListFileName);
    const QString prefs =
        configHome + QStringLiteral("/") + QString::fromLatin1(prefModule::kPrefsFileName);
    if (!makeNotRegular(kind, words) || !makeNotRegular(kind, prefs))
        return QStringLiteral("could not make %1").arg(kind);
    QString failure;
    QStringList list{QStringLiteral("stale")};
    if (wordstore::loadWordListFile(words, &list) != wordstore::LoadResult::Unreadable ||
        !list.isEmpty())
        failure = QStringLiteral("the word list read %1 as %2").arg(kind, shown(list));
    prefModule::reset();
    prefModule::loadPrefs();
    if (failure.isEmpty() && (prefModule::Window1Top != 150 || prefModule::Window1Left != 150 ||
                              !prefModule::SoundFlag || !prefModule::gDirectives.isEmpty()))
        failure = QStringLiteral("the preferences read %1 as a file").arg(kind);
    for (const QString &path : {words, prefs}) {
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    return failure;
}

// ---- The update document ----

// Where needle first occurs in text at or after from, ignoring case, found by comparing
// every window of text in turn; -1 when nowhere.
inline qsizetype modelFind(const QString &text, const QString &needle, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i + needle.size() <= text.size(); ++i) {
        if (QStringView(text).sliced(i, needle.size()).compare(needle, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The value between the first start tag and the first end tag after it. Without a start tag
// the value starts where it would after a start tag found just before the document (at the
// tag's length less one); without an end tag after that point it is empty.
inline QString modelValue(const QString &document, const QString &name)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    const qsizetype tag = modelFind(document, open, 0);
    const qsizetype start = tag >= 0 ? tag + open.size() : open.size() - 1;
    const qsizetype end = modelFind(document, close, start);
    return end < 0 ? QString() : document.sliced(start, end - start);
}

// The leading number of a version piece after any white space: nothing when it exceeds an
// int, since no program version can then be equal.
inline std::optional<qint64> modelPieceNumber(QStringView piece)
{
    qsizetype i = 0;
    while (i < piece.size() && piece[i].isSpace()) // which characters are white space is Qt's call
        ++i;
    static const QRegularExpression number(QStringLiteral("^0*([0-9]*)"));
    const QString digits = number.match(piece.sliced(i)).captured(1);
    if (digits.size() > 10)
        return std::nullopt;
    const qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

inline QString checkVersion(const QString &offered)
{
    using updatedoc::ProgramVersion;
    const QList<QStringView> pieces = QStringView(offered).split(u'.');
    std::optional<qint64> numbers[3];
    for (int i = 0; i < 3; ++i)
        numbers[i] = i < pieces.size() ? modelPieceNumber(pieces[i]) : 0;
    if (numbers[0] && numbers[1] && numbers[2]) {
        const int n[3] = {int(*numbers[0]), int(*numbers[1]), int(*numbers[2])};
        if (!updatedoc::sameVersion(offered, {n[0], n[1], n[2]}))
            return QStringLiteral("%1 is not the same version as %2.%3.%4")
                .arg(shown(offered))
                .arg(n[0])
                .arg(n[1])
                .arg(n[2]);
        for (int i = 0; i < 3; ++i) {
            int other[3] = {n[0], n[1], n[2]};
            other[i] = n[i] == std::numeric_limits<int>::max() ? 0 : n[i] + 1;
            if (updatedoc::sameVersion(offered, {other[0], other[1], other[2]}))
                return QStringLiteral("%1 is the same version as %2.%3.%4")
                    .arg(shown(offered))
                    .arg(other[0])
                    .arg(other[1])
                    .arg(other[2]);
        }
    } else {
        // A piece too large for any version: nothing is equal, not even the saturated value.
        const int max = std::numeric_limits<int>::max();
        const int n[3] = {numbers[0] ? int(*numbers[0]) : max, numbers[1] ? int(*numbers[1]) : max,
                          numbers[2] ? int(*numbers[2]) : max};
        if (updatedoc::sameVersion(offered, {n[0], n[1], n[2]}))
            return QStringLiteral("%1 with an oversized piece matched %2.%3.%4")
                .arg(shown(offered))
                .arg(n[0])
                .arg(n[1])
                .arg(n[2]);
    }
    return {};
}

inline QString checkUpdateDocument(const QByteArray &bytes)
{
    const QString document = QString::fromUtf8(bytes);
    for (const char *name : {"CurrentVersion", "Description", "Free"}) {
        const QString value = updatedoc::returnValue(document, QLatin1String(name));
        const QString expected = modelValue(document, QLatin1String(name));
        if (value != expected)
            return QStringLiteral("returnValue(%1) gave %2, the tag rules give %3")
                .arg(QLatin1String(name), shown(value), shown(expected));
    }

    const QString version = updatedoc::returnValue(document, QStringLiteral("CurrentVersion"));
    for (const QString &offered : {version, document}) {
        const QString failure = checkVersion(offered);
        if (!failure.isEmpty())
            return failure;
    }

    const QString free = updatedoc::returnValue(document, QStringLiteral("Free"));
    if (updatedoc::isFree(free) != (free.toCaseFolded() == QLatin1String("yes")))
        return QStringLiteral("isFree(%1) is %2").arg(shown(free)).arg(updatedoc::isFree(free));
    return {};
}

} // namespace readerchecks
