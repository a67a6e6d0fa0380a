/*
 * Turns the argument list into an Invocation in two passes. The first finds --help or --version
 * anywhere before "--" and returns at once. The second sorts each argument into an option, looked
 * up in kOptions, or an operand, the first operand becoming the command. Options are parsed
 * without regard to the command. Whether they fit it is judged afterwards, in optionProblem, from
 * the same table that also yields the help rows.
 */
#include "cli/command_line.h"

#include <algorithm>

namespace cli {

namespace {

// Each option once, with what it sets: a new option is a new row (and a field of Invocation).
struct Option
{
    const char *name;
    const char *valueName; // nullptr: a switch
    const char *help;
    // The commands that have a use for it, separated by spaces; nullptr: every command.
    const char *commands;
    // Stores the value (empty for a switch) in its Invocation field; a valued option given twice
    // keeps the later value, as each call overwrites.
    void (*apply)(Invocation &invocation, const QString &value);
};

// Options listed with these commands are refused with check and define by optionProblem.
constexpr const char *kListingCommands = "tiles pattern length";

const Option kOptions[] = {
    {"--words", "FILE", "search FILE (one word a line) instead of your word list",
     "tiles pattern check length", [](Invocation &i, const QString &file) { i.wordsFile = file; }},
    {"--tiles", "RACK", "pattern: the tiles that fill the pattern's open places, ? a blank",
     "pattern", [](Invocation &i, const QString &rack) { i.tiles = rack; }},
    {"--min", "N", "pattern: words of at least N letters", "pattern",
     [](Invocation &i, const QString &n) { i.minLength = n; }},
    {"--max", "N", "pattern: words of at most N letters", "pattern",
     [](Invocation &i, const QString &n) { i.maxLength = n; }},
    {"--scores", nullptr, "each word's score after it, highest scores first", kListingCommands,
     [](Invocation &i, const QString &) { i.scores = true; }},
    {"--show-blanks", nullptr, "each word in small letters, the letters of blanks in capitals",
     "tiles pattern", [](Invocation &i, const QString &) { i.showBlanks = true; }},
    {"--count", nullptr, "print only the number of words found (for check: of valid words)",
     "tiles pattern check length", [](Invocation &i, const QString &) { i.count = true; }},
    {"--help", nullptr, "show this help and exit", nullptr,
     [](Invocation &i, const QString &) { i.help = true; }},
    {"--version", nullptr, "show the version and exit", nullptr,
     [](Invocation &i, const QString &) { i.version = true; }},
};

// An exact, whole-name match: a prefix such as "--wo" is unknown.
const Option *findOption(QStringView name)
{
    for (const Option &option : kOptions) {
        if (name == QLatin1StringView(option.name))
            return &option;
    }
    return nullptr;
}

// "-" (standard input) and negative numbers are operands, not options: "length -3" is then
// refused for its number, which says more than an unknown option would.
bool looksLikeOption(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
        return false;
    const QStringView rest = QStringView(argument).sliced(1);
    // Example: "-3" is all digits after the dash, so it is an operand; "-x", "--min" and "--" are
    // options, so the loop below sees "--".
    return !std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

std::variant<Invocation, UsageError> parseCommandLine(const QStringList &arguments)
{
    Invocation invocation;
    // --help and --version answer whatever else the line holds, mistakes included.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        invocation.help = invocation.help || argument == QLatin1String("--help");
        invocation.version = invocation.version || argument == QLatin1String("--version");
    }
    // Returning before any validation makes "tilewise --bogus --help" print the help rather than
    // an unknown-option error.
    if (invocation.help || invocation.version)
        return invocation;

    QStringList operands;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !looksLikeOption(argument)) {
            operands << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // "--min=3" splits at the first '=' into the name "--min" and the value "3".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QStringView name =
            equals < 0 ? QStringView(argument) : QStringView(argument).first(equals);
        const Option *option = findOption(name);
        if (!option)
            return UsageError{QStringLiteral("unknown option %1").arg(name)};
        QString value;
        const QString optionName = QLatin1StringView(option->name);
        if (option->valueName) {
            // Without '=', the next argument is consumed as the value even if it starts with '-':
            // "--words --count" names a file "--count".
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments.at(++i);
            else
                return UsageError{QStringLiteral("%1 needs a value").arg(optionName)};
            // An explicit empty value, as in "--words=", is refused like a missing one.
            if (value.isEmpty())
                return UsageError{QStringLiteral("%1 needs a value").arg(optionName)};
        } else if (equals >= 0) {
            return UsageError{QStringLiteral("%1 takes no value").arg(optionName)};
        }
        option->apply(invocation, value);
        // given keeps the order of first appearance without repeats; optionProblem reports the
        // first one that does not fit.
        if (!invocation.given.contains(optionName))
            invocation.given << optionName;
    }
    // The first operand is the command wherever options stand: "--count tiles abc" and "tiles
    // --count abc" parse alike. With no operands the command stays empty.
    if (!operands.isEmpty())
        invocation.command = operands.takeFirst();
    invocation.operands = operands;
    return invocation;
}

QString optionProblem(const Invocation &invocation)
{
    for (const QString &name : invocation.given) {
        // Every name in given came from a kOptions row in parseCommandLine, so the lookup finds
        // it.
        const Option *option = findOption(name);
        if (!option->commands)
            continue;
        const QStringList commands = QString::fromLatin1(option->commands).split(QLatin1Char(' '));
        // Example: "--tiles" with the command "tiles" gives "--tiles does not apply to tiles (only
        // to pattern)".
        if (!commands.contains(invocation.command))
            return QStringLiteral("%1 does not apply to %2 (only to %3)")
                .arg(name, invocation.command, commands.join(QLatin1String(", ")));
    }
    return {};
}

// One row per option in table order; the usage column is the name plus any value name, as "--words
// FILE".
QList<std::pair<QString, QString>> optionsHelp()
{
    QList<std::pair<QString, QString>> rows;
    for (const Option &option : kOptions) {
        QString usage = QLatin1StringView(option.name);
        if (option.valueName)
            usage += QLatin1Char(' ') + QLatin1StringView(option.valueName);
        rows.append({usage, QLatin1StringView(option.help)});
    }
    return rows;
}

} // namespace cli
