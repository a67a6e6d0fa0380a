#pragma once
// The command line of tilewise: a command, its operands and the options, which may stand
// before, between or after them; "--" ends the options.
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace cli {

struct Invocation
{
    QString command; // the first operand: "tiles", "check", "length"
    QStringList operands;
    std::optional<QString> wordsFile; // --words FILE
    bool count = false;               // --count
    bool help = false;                // --help, wherever it stands, wins over everything else
    bool version = false;             // --version
};

struct UsageError
{
    QString message;
};

std::variant<Invocation, UsageError> parseCommandLine(const QStringList &arguments);

// The options' lines of the help text.
QString optionsHelp();

} // namespace cli
