/*
 * Drives one run of tilewise from the arguments to an exit status: parse, answer --help or
 * --version, find the command, check its options and then its operands, read the word list only if
 * the command needs it, run it, then print the answer with one write. Any problem found before the
 * run is a usage error on standard error with a pointer to --help. An unreadable word list, a
 * command's trouble or output that cannot be written also ends in kTrouble, without that pointer.
 */
#include "cli/tilewise_command.h"

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/terminal_io.h"
#include "cli/word_source.h"
#include "version.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {

// text broken into lines of at most width characters, the later ones indented.
QString wrapped(const QString &text, qsizetype width, qsizetype indent)
{
    QString out;
    qsizetype lineLength = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Example with width 10: "ab cde fghij" keeps "ab cde" (6) and breaks before "fghij",
        // since 6 + 1 + 5 is 12. A word longer than the width gets a line of its own and is never
        // split.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            // The indent is not counted, so the width measures only the text after it.
            lineLength = 0;
        } else if (lineLength > 0) {
            out += QLatin1Char(' ');
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
    }
    return out;
}

// "  usage  help", the help wrapped beneath its start.
QString helpRow(const QString &usage, const QString &help)
{
    // The usage is left-aligned in 15 columns, so the help starts at column 19, the indent of its
    // wrapped lines; a usage longer than 15 pushes the first line right.
    return QStringLiteral("  %1  ").arg(usage, -15) + wrapped(help, 61, 19) + QLatin1Char('\n');
}

QString helpText()
{
    QString text =
        QStringLiteral("Usage: tilewise [OPTION]... COMMAND ARGUMENT...\n"
                       "Find words for lettered-tile word games in your Tilewise Aid word list.\n\n"
                       "Commands:\n");
    for (const Command &command : commands())
        text += helpRow(QStringLiteral("%1 %2").arg(QLatin1StringView(command.name),
                                                    QLatin1StringView(command.synopsis)),
                        QLatin1StringView(command.help));
    text += QStringLiteral("\nOptions:\n");
    for (const auto &[usage, help] : optionsHelp())
        text += helpRow(usage, help);
    text += QStringLiteral(
        "\nWithout --words, the word list is your own, tilewiseaiddictionary.txt in\n"
        "$XDG_CONFIG_HOME (or ~/.config), as Tilewise Aid keeps it; until that file exists,\n"
        "the built-in word set. Words are printed one a line, in the word list's order.\n"
        "Scores use the letter values of tilewiseaid-options.ini there, else the common\n"
        "English ones.\n\n"
        "Exit status: 0 when words were found or every word checked is valid; 1 when none\n"
        "was found or a word is not valid; 2 for a usage error or a word list that cannot\n"
        "be read.\n");
    return text;
}

// The commands' names, for a message: "tiles, pattern, check, length or define".
QString commandNames()
{
    QStringList names;
    for (const Command &command : commands())
        names << QLatin1StringView(command.name);
    // With the table's five names this gives "tiles, pattern, check, length or define".
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

int usageError(const QString &message)
{
    printMessage(message);
    writeAll(STDERR_FILENO, "Try 'tilewise --help' for more information.\n");
    // Every usage problem exits with kTrouble, the status of an unreadable word list too.
    return kTrouble;
}

int printed(QByteArrayView bytes, int status)
{
    // The status stands only when every byte was written; otherwise it becomes kTrouble.
    if (writeAll(STDOUT_FILENO, bytes))
        return status;
    printMessage(QStringLiteral("cannot write the output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return kTrouble;
}

} // namespace

int runTilewise(const QStringList &arguments)
{
    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed))
        return usageError(error->message);
    const Invocation &invocation = std::get<Invocation>(parsed);
    if (invocation.help)
        return printed(helpText().toUtf8(), kYes);
    if (invocation.version)
        return printed(QByteArray("tilewise (Tilewise Aid) ") + AppVersion::shortText + '\n', kYes);
    if (invocation.command.isEmpty())
        return usageError(QStringLiteral("no command given (%1)").arg(commandNames()));
    const Command *command = findCommand(invocation.command);
    if (!command)
        return usageError(QStringLiteral("unknown command \"%1\"").arg(invocation.command));
    // Options are judged before operands, so "tiles --min 3" reports --min even though RACK is
    // missing.
    if (const QString problem = optionProblem(invocation); !problem.isEmpty())
        return usageError(problem);
    if (const QString problem = command->operandProblem(invocation); !problem.isEmpty())
        return usageError(problem);

    // For a command that reads no word list the source stays as constructed, and its words are
    // what the command receives.
    WordSource source;
    if (command->readsWordList) {
        source = readWordSource(invocation.wordsFile);
        // An error stops before the run; a warning is printed and the run goes on.
        if (!source.error.isEmpty()) {
            printMessage(source.error);
            return kTrouble;
        }
        if (!source.warning.isEmpty())
            printMessage(QStringLiteral("warning: ") + source.warning);
    }

    const Answer answer = command->run({invocation, source.words});
    if (!answer.trouble.isEmpty()) {
        printMessage(answer.trouble);
        return kTrouble;
    }
    if (!answer.note.isEmpty())
        printMessage(answer.note);
    // yes alone decides between kYes and kNo, for the listing and for the --count number alike.
    const int status = answer.yes ? kYes : kNo;
    if (invocation.count)
        return printed(QByteArray::number(answer.count) + '\n', status);
    return printed(answer.lines, status);
}

} // namespace cli
