#pragma once
// Print Help: prints the help window's text with a page number and the date on every page, then
// closes the help window. Both windows' Print Help commands run printHelpText().
#include <QPrinter>
#include <functional>
#include <memory>

// Shows the print dialog; returns the printer for the job, or nullptr when the user cancelled.
using PrintDialogRunner = std::function<std::unique_ptr<QPrinter>()>;

// Tests replace the system print dialog; an empty function restores it.
void setPrintDialogRunner(PrintDialogRunner runner);

// The Print Help command. Always returns true (the command is handled).
bool printHelpText();
