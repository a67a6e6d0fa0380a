#pragma once
// Print Help: prints the help window's text with a page number and the date on every page, then
// closes the help window. Both windows' Print Help commands run printHelpText().
// The Print Help command. Always returns true (the command is handled).
bool printHelpText();
