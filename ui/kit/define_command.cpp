/*
 * Holds a single Define command in a function-local static, which each call to set replaces
 * wholesale.
 */
#include "ui/kit/define_command.h"

#include <QObject>
#include <QPointer>

namespace definecommand {

namespace {

struct Registration
{
    Command command;
    QPointer<QObject> owner; // the command's functions may reach into it: gone, no command
};

Registration &registration()
{
    static Registration current;
    return current;
}

} // namespace

void set(Command command, QObject *owner)
{
    registration() = {std::move(command), owner};
}

const Command *registered()
{
    const Registration &current = registration();
    // A destroyed owner nulls the QPointer; an empty define function also counts as no command.
    return current.owner && current.command.define ? &current.command : nullptr;
}

bool isAvailable()
{
    const Command *command = registered();
    // A missing reason function means the command is always available.
    return command && (!command->unavailableReason || command->unavailableReason().isEmpty());
}

} // namespace definecommand
