#include "cli/commands.h"

#include "cli/terminal_io.h"
#include "core/finders.h"
#include "core/word_check.h"
#include "core/word_import.h"
#include "core/word_lookup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace cli {

namespace {

using wordstore::WordSelection;

QString needsOne(const QStringList &operands, const char *command, const char *operand,
                 const char *what)
{
    if (operands.isEmpty())
        return QStringLiteral("%1 needs %2, %3")
            .arg(QLatin1StringView(command), QLatin1StringView(operand), QLatin1StringView(what));
    if (operands.size() > 1)
        return QStringLiteral("%1 takes one %2, not %3")
            .arg(QLatin1StringView(command), QLatin1StringView(operand),
                 QString::number(operands.size()));
    return {};
}

// Found words as the desktop program lists them: in the word list's order.
Answer listing(const WordSelection &found, bool countOnly)
{
    Answer answer;
    if (!countOnly)
        answer.lines = wordimport::exportBytes(found); // valid UTF-8 whatever the file held
    answer.count = found.size();
    answer.yes = !found.isEmpty();
    return answer;
}

// ---- tiles RACK ----

QString tilesProblem(const QStringList &operands)
{
    QString problem = needsOne(operands, "tiles", "RACK", "the letters of your tiles");
    if (problem.isEmpty() && operands.first().isEmpty())
        problem = QStringLiteral("RACK is empty");
    return problem;
}

Answer tiles(const CommandInput &input)
{
    return listing(finders::tileSearch(input.words, input.operands.first()), input.countOnly);
}

// ---- length N ----

// A number of letters: decimal digits only, at least 1.
std::optional<int> letterCount(const QString &text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 ? std::optional<int>(n) : std::nullopt;
}

QString lengthProblem(const QStringList &operands)
{
    QString problem = needsOne(operands, "length", "N", "a number of letters");
    if (problem.isEmpty() && !letterCount(operands.first()))
        problem = QStringLiteral("N must be a number of letters, 1 or more, not \"%1\"")
                      .arg(operands.first());
    return problem;
}

Answer length(const CommandInput &input)
{
    return listing(finders::wordsOfLength(input.words, *letterCount(input.operands.first())),
                   input.countOnly);
}

// ---- check WORD... ----

constexpr QLatin1StringView kStandardInput("-");

QString checkProblem(const QStringList &operands)
{
    if (operands.isEmpty())
        return QStringLiteral("check needs a WORD, or - to read words from standard input");
    for (const QString &word : operands) {
        if (word.isEmpty())
            return QStringLiteral("a WORD to check cannot be empty");
        if (word.contains(QLatin1Char('\n')) || word.contains(QLatin1Char('\r')))
            return QStringLiteral("a WORD to check cannot hold a line break");
    }
    return {};
}

// The words of a text, one a line, as a file of words is read: a byte order mark at the start
// dropped, blanks around each word removed, empty lines skipped.
void appendWordsOfText(const QByteArray &bytes, QStringList *words)
{
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    while (!text.isEmpty()) {
        qsizetype end = 0;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QString word = QString::fromUtf8(text.first(end)).trimmed();
        if (!word.isEmpty())
            words->append(word);
        text = text.sliced(std::min(end + 1, text.size()));
    }
}

// Up to this many words, each walks the list as the word check does; more share one index.
constexpr qsizetype kWordsWithoutIndex = 16;

Answer check(const CommandInput &input)
{
    QStringList words;
    bool standardInputRead = false;
    for (const QString &operand : input.operands) {
        if (operand != kStandardInput) {
            words.append(operand);
            continue;
        }
        if (standardInputRead)
            continue; // already read to its end
        standardInputRead = true;
        QByteArray bytes;
        if (!readAll(STDIN_FILENO, &bytes)) {
            Answer failed;
            failed.trouble = QStringLiteral("cannot read standard input: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return failed;
        }
        appendWordsOfText(bytes, &words);
    }

    const WordSelection list(input.words);
    std::optional<wordcheck::WordLookup> lookup;
    if (words.size() > kWordsWithoutIndex)
        lookup.emplace(list);
    Answer answer;
    answer.yes = true;
    for (const QString &word : words) {
        const bool valid =
            (lookup ? lookup->find(word) : wordcheck::findIgnoringCase(list, word)) >= 0;
        answer.count += valid ? 1 : 0;
        answer.yes = answer.yes && valid;
        if (!input.countOnly)
            answer.lines += word.toUtf8() + (valid ? ": valid\n" : ": not valid\n");
    }
    return answer;
}

const Command kCommands[] = {
    {"tiles", "RACK", "every word that the tiles of RACK make, each tile used at most once",
     tilesProblem, tiles},
    {"check", "WORD...",
     "for each WORD, \"WORD: valid\" when the word list holds it (ignoring case), else "
     "\"WORD: not valid\"; - reads words from standard input, one a line",
     checkProblem, check},
    {"length", "N", "every word of N letters", lengthProblem, length},
};

} // namespace

std::span<const Command> commands()
{
    return kCommands;
}

const Command *findCommand(const QString &name)
{
    for (const Command &command : kCommands) {
        if (name == QLatin1StringView(command.name))
            return &command;
    }
    return nullptr;
}

} // namespace cli
