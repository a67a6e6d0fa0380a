#pragma once
// tilewise, the word finders of Tilewise Aid as a terminal command.
#include <QStringList>

namespace cli {

// The exit statuses, for scripts.
enum ExitStatus : int {
    kYes = 0,     // words found, or every word checked valid
    kNo = 1,      // nothing found, or a word not valid
    kTrouble = 2, // a usage error, a word list that cannot be read, output that cannot be written
};

// Runs the command line (without the program's name) and returns the exit status.
int runTilewise(const QStringList &arguments);

} // namespace cli
