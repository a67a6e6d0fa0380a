#pragma once
// The board's options, kept in "tilewiseaid-options.ini" in the preferences folder beside the
// word list and the preferences file (which they never touch), in Qt's INI format:
//   [General]
//   ShowScores=false
//
//   [LetterValues]
//   a=1
//   ...
// A player edits the letter values there; a letter beyond a to z gets a line of its own
// ("é=2", in UTF-8).
#include "core/letter_values.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace board {

inline constexpr const char *kOptionsFileName = "tilewiseaid-options.ini";

struct Options
{
    bool showScores = false;
    LetterValues letterValues;
    bool operator==(const Options &other) const = default;
};

// What a file holds; anything that cannot be read keeps its default.
Options parseOptions(QByteArrayView content);
// The whole file, every letter value included, so that the player finds them all to edit.
QByteArray optionsFileText(const Options &options);

// The file's path in the preferences folder (empty when there is no such folder).
QString optionsFilePath();
// The options from the file; the defaults when it is missing, damaged, too large or not a
// regular file (a folder, a named pipe, a device is never opened for reading).
Options loadOptions();
// Rewrites the file at once: on failure (false) the previous file stays as it was.
bool saveOptions(const Options &options);

} // namespace board
