#pragma once
// Printing the help text with a page number and the date on every page.
#include <functional>

class QTextDocument;

// Shows the print dialog and, unless the player cancels, prints the document that document()
// gives (asked only then, so that a cancelled print opens nothing).
void printHelpPages(const std::function<const QTextDocument &()> &document);
