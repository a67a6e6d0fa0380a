#pragma once
// Define in the lists of words (list_copy_menu.h): shows what the selected word means. The kit
// knows no window, so the window that can show definitions registers what Define does; a list
// offers Define only while a command is registered.
#include <QString>

#include <functional>

class QObject;

namespace definecommand {

struct Command
{
    // Shows the definition of word.
    std::function<void(const QString &word)> define;
    // Empty while Define can work; else why it cannot, said on the disabled item.
    std::function<QString()> unavailableReason;
};

// Registers command (replacing any other) for as long as owner lives.
void set(Command command, QObject *owner);
// The command registered now, or nullptr.
const Command *registered();
// Whether a command is registered and can work now.
bool isAvailable();

} // namespace definecommand
