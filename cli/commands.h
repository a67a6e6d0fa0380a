#pragma once
// The commands of tilewise: one small function each, and one table that names them, checks
// their operands and lists them in the help.
#include "cli/command_line.h"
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
    QString note;        // said on standard error beside the answer ("No definition of ...")
    QString trouble;     // the command could not finish (input unreadable): nothing is printed
};

struct CommandInput
{
    const Invocation &invocation;
    const wordstore::WordStore &words; // empty for a command that reads no word list
};

struct Command
{
    const char *name;
    const char *synopsis; // the operands, as the help shows them
    const char *help;
    // What is wrong with the operands or the command's options, found before any file is
    // read; empty when nothing.
    QString (*operandProblem)(const Invocation &invocation);
    Answer (*run)(const CommandInput &input);
    bool readsWordList = true;
};

std::span<const Command> commands();
const Command *findCommand(const QString &name);

} // namespace cli
