#pragma once
// The command line of tilewise: a command, its operands and the options, which may stand
// before, between or after them; "--" ends the options.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

namespace cli {

struct Invocation
{
    QString command; // the first operand: "tiles", "pattern", "check", "length", "define"
    QStringList operands;
    std::optional<QString> wordsFile; // --words FILE
    std::optional<QString> tiles;     // --tiles RACK
    // --min N and --max N as written; the command judges them.
    std::optional<QString> minLength;
    std::optional<QString> maxLength;
    bool count = false;      // --count
    bool scores = false;     // --scores
    bool showBlanks = false; // --show-blanks
    bool help = false;       // --help, wherever it stands, wins over everything else
    bool version = false;    // --version
    QStringList given;       // the names of the options given, each once, in order
};

struct UsageError
{
    QString message;
};

std::variant<Invocation, UsageError> parseCommandLine(const QStringList &arguments);

// An option given that the invocation's command has no use for; empty when none.
QString optionProblem(const Invocation &invocation);

// The options as the help lists them: how each is written, and what it does.
QList<std::pair<QString, QString>> optionsHelp();

} // namespace cli
