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
    void (*apply)(Invocation &invocation, const QString &value);
};

const Option kOptions[] = {
    {"--words", "FILE", "search FILE (one word a line) instead of your word list",
     [](Invocation &i, const QString &file) { i.wordsFile = file; }},
    {"--count", nullptr, "print only the number of words found (for check: of valid words)",
     [](Invocation &i, const QString &) { i.count = true; }},
    {"--help", nullptr, "show this help and exit",
     [](Invocation &i, const QString &) { i.help = true; }},
    {"--version", nullptr, "show the version and exit",
     [](Invocation &i, const QString &) { i.version = true; }},
};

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
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QStringView name =
            equals < 0 ? QStringView(argument) : QStringView(argument).first(equals);
        const Option *option = findOption(name);
        if (!option)
            return UsageError{QStringLiteral("unknown option %1").arg(name)};
        QString value;
        const QString optionName = QLatin1StringView(option->name);
        if (option->valueName) {
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments.at(++i);
            else
                return UsageError{QStringLiteral("%1 needs a value").arg(optionName)};
            if (value.isEmpty())
                return UsageError{QStringLiteral("%1 needs a value").arg(optionName)};
        } else if (equals >= 0) {
            return UsageError{QStringLiteral("%1 takes no value").arg(optionName)};
        }
        option->apply(invocation, value);
    }
    if (!operands.isEmpty())
        invocation.command = operands.takeFirst();
    invocation.operands = operands;
    return invocation;
}

QString optionsHelp()
{
    QString text;
    for (const Option &option : kOptions) {
        QString usage = QLatin1StringView(option.name);
        if (option.valueName)
            usage += QLatin1Char(' ') + QLatin1StringView(option.valueName);
        text += QStringLiteral("  %1  %2\n").arg(usage, -14).arg(QLatin1StringView(option.help));
    }
    return text;
}

} // namespace cli
