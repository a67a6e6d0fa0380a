/*
 * Implements each command as a pair: a check of its operands and options, and a run function, tied
 * to a name in kCommands. The check runs before any word list is read, so a run function can rely
 * on what it proved, such as exactly one operand or a number that parses, and dereferences those
 * results without testing them again. The tiles, pattern and length commands build their result
 * from the core finders and pass it through listing, where --count, --scores and --show-blanks are
 * applied in one place; check and define fill their Answer themselves.
 */
#include "cli/commands.h"

#include "cli/terminal_io.h"
#include "cli/word_listing.h"
#include "core/board_options.h"
#include "core/board_search.h"
#include "core/finders.h"
#include "core/score_order.h"
#include "core/word_check.h"
#include "core/word_import.h"
#include "core/word_lookup.h"
#include "core/wordnet_database.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace cli {

namespace {

using wordstore::WordSelection;

// Empty for exactly one operand; otherwise a message, e.g. no operands for tiles gives "tiles
// needs RACK, the letters of your tiles".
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

// Found words as the desktop program lists them: in the word list's order, or with scores
// shown highest first, ties in the list's order.
Answer listing(board::Matches found, const Invocation &invocation)
{
    Answer answer;
    answer.count = found.words.size();
    // count and yes are set before --count returns, so the printed number and the exit status
    // match what a listing would have shown.
    answer.yes = !found.words.isEmpty();
    if (invocation.count)
        return answer;
    std::optional<board::LetterValues> values;
    // The values that order the words are the same ones handed to listingLines.
    if (invocation.scores) {
        // The player's values when the options file holds them, read as the desktop reads it.
        values = board::loadOptions().letterValues;
        found = board::orderedByScore(found, *values);
    }
    answer.lines = listingLines(found, values ? &*values : nullptr, invocation.showBlanks);
    return answer;
}

// ---- tiles RACK ----

QString tilesProblem(const Invocation &invocation)
{
    const QStringList &operands = invocation.operands;
    QString problem = needsOne(operands, "tiles", "RACK", "the letters of your tiles");
    // needsOne has proved exactly one operand, so first() exists; an operand given as "" is caught
    // here.
    if (problem.isEmpty() && operands.first().isEmpty())
        problem = QStringLiteral("RACK is empty");
    return problem;
}

// "?" is a blank, as in Find Words' My Tiles.
Answer tiles(const CommandInput &input)
{
    board::Query query;
    query.tiles = input.invocation.operands.first();
    return listing(board::find(input.words, query), input.invocation);
}

// ---- length N ----

// A number of letters: decimal digits only, at least 1.
std::optional<int> letterCount(const QString &text)
{
    // Tested digit by digit before toInt, so "+3", "-3" or " 3" are refused whatever toInt would
    // make of them.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    // ok is false for a number too large for int, such as "99999999999"; "0" parses but is below
    // 1; both give nullopt.
    return ok && n >= 1 ? std::optional<int>(n) : std::nullopt;
}

QString lengthProblem(const Invocation &invocation)
{
    const QStringList &operands = invocation.operands;
    QString problem = needsOne(operands, "length", "N", "a number of letters");
    if (problem.isEmpty() && !letterCount(operands.first()))
        problem = QStringLiteral("N must be a number of letters, 1 or more, not \"%1\"")
                      .arg(operands.first());
    return problem;
}

Answer length(const CommandInput &input)
{
    // Dereferenced without a test: lengthProblem has already refused any operand that letterCount
    // rejects.
    const int n = *letterCount(input.invocation.operands.first());
    return listing({finders::wordsOfLength(input.words, n), {}}, input.invocation);
}

// ---- pattern PATTERN [--tiles RACK] [--min N] [--max N] ----

QString boundProblem(const char *option, const std::optional<QString> &value)
{
    // An option not given raises no problem; one that is given must be a count, as N must.
    if (!value || letterCount(*value))
        return {};
    return QStringLiteral("%1 must be a number of letters, 1 or more, not \"%2\"")
        .arg(QLatin1StringView(option), *value);
}

QString patternProblem(const Invocation &invocation)
{
    const QStringList &operands = invocation.operands;
    QString problem = needsOne(operands, "pattern", "PATTERN", "the letters on the board");
    if (problem.isEmpty() && operands.first().isEmpty())
        problem = QStringLiteral("PATTERN is empty (* stands for any word)");
    if (problem.isEmpty()) {
        // Parsed here so that a faulty pattern is reported before any file is read; pattern()
        // parses it again to build the query.
        const board::ParsedPattern parsed = board::parsePattern(operands.first());
        if (!parsed.ok())
            problem = QStringLiteral("PATTERN \"%1\": %2").arg(operands.first(), parsed.faultText);
    }
    if (problem.isEmpty())
        problem = boundProblem("--min", invocation.minLength);
    if (problem.isEmpty())
        problem = boundProblem("--max", invocation.maxLength);
    // Both bounds have passed boundProblem, so these dereferences hold; "--min 5 --max 3" is
    // refused here.
    if (problem.isEmpty() && invocation.minLength && invocation.maxLength &&
        *letterCount(*invocation.minLength) > *letterCount(*invocation.maxLength))
        problem = QStringLiteral("--min %1 is more than --max %2")
                      .arg(*invocation.minLength, *invocation.maxLength);
    return problem;
}

// The characters written in the pattern lie on the board; the tiles fill the rest.
Answer pattern(const CommandInput &input)
{
    const Invocation &invocation = input.invocation;
    board::Query query;
    query.pattern = board::parsePattern(invocation.operands.first()).pattern;
    // Without --tiles the rack is empty; a bound that is not given leaves the Query's own default.
    query.tiles = invocation.tiles.value_or(QString());
    if (invocation.minLength)
        query.minLength = *letterCount(*invocation.minLength);
    if (invocation.maxLength)
        query.maxLength = *letterCount(*invocation.maxLength);
    return listing(board::find(input.words, query), invocation);
}

// ---- check WORD... ----

constexpr QLatin1StringView kStandardInput("-");

QString checkProblem(const Invocation &invocation)
{
    const QStringList &operands = invocation.operands;
    if (operands.isEmpty())
        return QStringLiteral("check needs a WORD, or - to read words from standard input");
    for (const QString &word : operands) {
        if (word.isEmpty())
            return QStringLiteral("a WORD to check cannot be empty");
        // A line break would split the word's "WORD: valid" output line.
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
    // The view moves forward a line at a time, so nothing is copied until a line becomes a word.
    while (!text.isEmpty()) {
        qsizetype end = 0;
        // Both '\n' and '\r' end a line, so "\r\n" leaves an empty line between, which the isEmpty
        // test skips.
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QString word = QString::fromUtf8(text.first(end)).trimmed();
        if (!word.isEmpty())
            words->append(word);
        // end + 1 steps past the line break; on a last line without one, end equals the size and
        // min keeps the slice in range.
        text = text.sliced(std::min(end + 1, text.size()));
    }
}

// Up to this many words, each walks the list as the word check does; more share one index.
constexpr qsizetype kWordsWithoutIndex = 16;

Answer check(const CommandInput &input)
{
    QStringList words;
    bool standardInputRead = false;
    for (const QString &operand : input.invocation.operands) {
        if (operand != kStandardInput) {
            words.append(operand);
            continue;
        }
        // A second "-" adds nothing: the first read took standard input to its end.
        if (standardInputRead)
            continue; // already read to its end
        standardInputRead = true;
        QByteArray bytes;
        // A read failure ends the whole command as trouble, even with words already taken from the
        // operands.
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
    // Building a WordLookup costs a pass over the list, worth it only for many words: 16 words are
    // each searched in the list, 17 share one index.
    if (words.size() > kWordsWithoutIndex)
        lookup.emplace(list);
    Answer answer;
    // Starts true, so yes ends true only when every word is valid; an empty standard input leaves
    // no words, yes true and count 0.
    answer.yes = true;
    for (const QString &word : words) {
        const bool valid =
            (lookup ? lookup->find(word) : wordcheck::findIgnoringCase(list, word)) >= 0;
        answer.count += valid ? 1 : 0;
        answer.yes = answer.yes && valid;
        // Under --count no lines are built: only the number of valid words is printed.
        if (!input.invocation.count)
            answer.lines += word.toUtf8() + (valid ? ": valid\n" : ": not valid\n");
    }
    return answer;
}

// ---- define WORD ----

QString defineProblem(const Invocation &invocation)
{
    const QStringList &operands = invocation.operands;
    // Several operands are refused first, with the hint to quote a phrase; needsOne is then left
    // with only the case of none.
    if (operands.size() > 1)
        return QStringLiteral("define takes one WORD, not %1 (quote words that go together: "
                              "\"ice cream\")")
            .arg(operands.size());
    QString problem = needsOne(operands, "define", "WORD", "the word to look up");
    // A WORD of spaces only, such as " ", is refused too.
    if (problem.isEmpty() && operands.first().trimmed().isEmpty())
        problem = QStringLiteral("WORD is empty");
    return problem;
}

// From WordNet's files on this machine, as the desktop program's Definition window shows it.
Answer define(const CommandInput &input)
{
    const QString word = input.invocation.operands.first();
    Answer answer;
    const QString folder = wordnet::dataFolder();
    const std::unique_ptr<wordnet::Database> database = wordnet::Database::open(folder);
    // With no database in the folder, the answer is trouble naming the folder, and runTilewise
    // prints nothing on standard output.
    if (!database) {
        answer.trouble =
            QStringLiteral("no WordNet data in %1. ").arg(folder) + wordnet::missingDataText();
        return answer;
    }
    const wordnet::Definition definition = database->define(word);
    // A word not in WordNet is no trouble: a note on standard error, no lines, yes false.
    if (!definition.isFound()) {
        answer.note = wordnet::noDefinitionText(word);
        return answer;
    }
    answer.lines = wordnet::plainText(definition).toUtf8() + '\n';
    // The one definition found is the number that --count prints.
    answer.count = 1;
    answer.yes = true;
    return answer;
}

// The order here is the order of the help and of the names in messages. define sets readsWordList
// to false, so no word list is read for it and input.words is empty.
const Command kCommands[] = {
    {"tiles", "RACK",
     "every word that the tiles of RACK make, each tile used at most once; ? is a blank, which "
     "stands for any one letter",
     tilesProblem, tiles},
    {"pattern", "PATTERN",
     "every word that PATTERN matches: a letter is itself, ? any one letter, * any run of "
     "letters, [abc] one of those, [^abc] any but those; with --tiles, the letters written in "
     "PATTERN lie on the board and the tiles of RACK fill the rest",
     patternProblem, pattern},
    {"check", "WORD...",
     "for each WORD, \"WORD: valid\" when the word list holds it (ignoring case), else "
     "\"WORD: not valid\"; - reads words from standard input, one a line",
     checkProblem, check},
    {"length", "N", "every word of N letters", lengthProblem, length},
    {"define", "WORD", "the meanings of WORD in WordNet (package wordnet-base)", defineProblem,
     define, false},
};

} // namespace

std::span<const Command> commands()
{
    return kCommands;
}

// An exact match on the name; nullptr for an unknown one, which runTilewise reports as a usage
// error.
const Command *findCommand(const QString &name)
{
    for (const Command &command : kCommands) {
        if (name == QLatin1StringView(command.name))
            return &command;
    }
    return nullptr;
}

} // namespace cli
