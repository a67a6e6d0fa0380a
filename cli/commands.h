#pragma once
// The commands of tilewise: one small function each, and one table that names them, checks
// their operands and lists them in the help.
#include "core/word_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

namespace cli {

// What a command found.
struct Answer
{
    QByteArray lines;    // standard output: one word (or verdict) a line, UTF-8
    qsizetype count = 0; // what --count prints instead
    bool yes = false;    // words found, or every word checked valid
    QString trouble;     // the command could not finish (input unreadable): nothing is printed
};

struct CommandInput
{
    const QStringList &operands;
    const wordstore::WordStore &words;
    bool countOnly = false; // only the count is printed, so the lines need not be made
};

struct Command
{
    const char *name;
    const char *synopsis; // the operands, as the help shows them
    const char *help;
    // What is wrong with the operands, found before any word list is read; empty when nothing.
    QString (*operandProblem)(const QStringList &operands);
    Answer (*run)(const CommandInput &input);
};

std::span<const Command> commands();
const Command *findCommand(const QString &name);

} // namespace cli
