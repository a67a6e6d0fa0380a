#pragma once
// Properties of the WordNet reader on any bytes, shared by the libFuzzer target and the
// regression test. One input is the index, data and exception files at once (parts parted by
// NUL bytes), written for every part of speech. Each check returns an empty text when every
// property holds, else what went wrong.
#include "core/line_file.h"
#include "core/wordnet_database.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace wordnetchecks {

struct Parts
{
    QByteArray index;
    QByteArray data;
    QByteArray exceptions;
};

inline Parts splitInput(const QByteArray &input)
{
    const QByteArrayList parts = input.split('\0');
    return {parts.value(0), parts.value(1), parts.value(2)};
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The lines of a file as the reader sees them: split at "\n", the last one ended by the file.
inline QByteArrayList modelLines(const QByteArray &bytes)
{
    QByteArrayList lines = bytes.split('\n');
    if (bytes.endsWith('\n') || bytes.isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray firstField(const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    return space < 0 ? line : line.first(space);
}

inline QString shown(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.left(80).toPercentEncoding(" _-.'|"));
}

// The binary search against a scan of the same lines. In a file sorted by first field, with no
// line longer than the limit, every key that occurs once is found on its own line and a key
// that is absent is not found. In any file, what is found has the key asked for. The limit is
// small, so that small inputs reach the windows and the overlong lines of large files.
inline QString checkSearch(const QByteArray &bytes, const QString &path)
{
    constexpr qsizetype limit = 64;
    if (!writeFile(path, bytes))
        return QStringLiteral("cannot write %1").arg(path);
    const std::unique_ptr<LineFile> file = LineFile::open(path);
    if (!file)
        return QStringLiteral("a regular file did not open");
    const QByteArrayList lines = modelLines(bytes);
    bool sorted = true;
    QHash<QByteArray, int> occurrences;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > limit || (i > 0 && firstField(lines[i - 1]) > firstField(lines[i])))
            sorted = false;
        ++occurrences[firstField(lines[i])];
    }
    QByteArrayList keys = occurrences.keys();
    keys << ""
         << "a"
         << "zz"
         << "~";
    for (const QByteArray &key : keys) {
        const std::optional<QByteArray> found = file->findByKey(key, limit);
        if (found && firstField(*found) != key)
            return QStringLiteral("the search for %1 found %2").arg(shown(key), shown(*found));
        if (found && !lines.contains(*found))
            return QStringLiteral("the search for %1 found no line of the file: %2")
                .arg(shown(key), shown(*found));
        if (sorted && occurrences.value(key) == 1 && !found)
            return QStringLiteral("%1 is in the sorted file but was not found").arg(shown(key));
        if (sorted && occurrences.value(key) == 0 && found)
            return QStringLiteral("%1 is not in the file but was found").arg(shown(key));
    }

    // A line read at an offset is the bytes up to the next line end (or the file's end).
    const qint64 size = bytes.size();
    for (const qint64 offset : {qint64(0), qint64(1), size / 2, size - 1, size}) {
        std::optional<QByteArray> expected;
        if (offset >= 0 && offset < bytes.size()) {
            const qsizetype end = bytes.indexOf('\n', offset);
            const QByteArray line = bytes.mid(offset, end < 0 ? -1 : end - offset);
            if (line.size() <= limit)
                expected = line;
        }
        if (file->lineAt(offset, limit) != expected)
            return QStringLiteral("the line at %1 is not what the bytes hold").arg(offset);
    }
    return {};
}

// A lookup gives well-formed entries of bounded size, and its text is what it found.
inline QString checkDefinition(const wordnet::Database &database, const QString &word)
{
    const wordnet::Definition definition = database.define(word);
    qsizetype textSize = 0;
    for (const wordnet::Entry &entry : definition.entries) {
        if (entry.senses.isEmpty() || entry.lemma.isEmpty())
            return QStringLiteral("an entry without senses or lemma for %1").arg(word);
        int last = 0;
        for (const wordnet::Sense &sense : entry.senses) {
            if (sense.number <= last)
                return QStringLiteral("sense numbers out of order for %1").arg(word);
            last = sense.number;
            for (const QString &text : QStringList{sense.definition} + sense.examples) {
                if (text.contains(u'\n'))
                    return QStringLiteral("a line end inside a gloss for %1").arg(word);
                textSize += text.size();
            }
        }
    }
    if (textSize > 4 * 1024 * 1024)
        return QStringLiteral("%1 characters of text for %2").arg(textSize).arg(word);
    const QString text = wordnet::plainText(definition);
    if (!definition.isFound() && text != wordnet::noDefinitionText(word))
        return QStringLiteral("a word without entries is not shown as missing: %1").arg(word);
    if (definition.isFound() && !text.startsWith(definition.word))
        return QStringLiteral("the text does not start with the word %1").arg(word);
    return {};
}

// dir: an existing folder that the check fills with the database files.
inline QString checkWordNet(const QByteArray &input, const QString &dir)
{
    const Parts parts = splitInput(input);
    QString failure = checkSearch(parts.index, QDir(dir).filePath(QStringLiteral("search")));
    if (!failure.isEmpty())
        return failure;
    // Each part of speech reads the same three files, through links made once per folder.
    const QDir folder(dir);
    if (!writeFile(folder.filePath(QStringLiteral("index")), parts.index) ||
        !writeFile(folder.filePath(QStringLiteral("data")), parts.data) ||
        !writeFile(folder.filePath(QStringLiteral("exc")), parts.exceptions))
        return QStringLiteral("cannot write the database files");
    for (const wordnet::PartOfSpeech pos : wordnet::kPartsOfSpeech) {
        const QString suffix = wordnet::fileSuffix(pos);
        for (const auto &[name, target] : {std::pair{QStringLiteral("index.") + suffix, "index"},
                                           std::pair{QStringLiteral("data.") + suffix, "data"},
                                           std::pair{suffix + QStringLiteral(".exc"), "exc"}}) {
            const QString link = folder.filePath(name);
            if (!QFileInfo(link).isSymLink() && !QFile::link(QLatin1String(target), link))
                return QStringLiteral("cannot link %1").arg(link);
        }
    }
    const std::unique_ptr<wordnet::Database> database = wordnet::Database::open(dir);
    if (!database)
        return QStringLiteral("the database did not open");

    // Fixed words, and words taken from the input so that its lines are found.
    QStringList words{QStringLiteral("goose"),
                      QStringLiteral("geese"),
                      QStringLiteral("retains"),
                      QStringLiteral("asking for it"),
                      QStringLiteral("attorneys general"),
                      QStringLiteral("boxesful")};
    for (const QByteArray &part : {parts.index, parts.exceptions}) {
        const QByteArrayList lines = modelLines(part);
        for (qsizetype i = 0; i < lines.size() && i < 8; ++i)
            words << QString::fromUtf8(firstField(lines[i]));
    }
    for (const QString &word : words) {
        failure = checkDefinition(*database, word);
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

} // namespace wordnetchecks
