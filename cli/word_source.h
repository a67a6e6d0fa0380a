#pragma once
// Which word list a command searches: the file named by --words; else the player's own word
// list, the one the desktop program plays with; else, when the player has none yet, the
// built-in default set. Files are only read, never created or written.
#include "core/word_store.h"

#include <QString>

#include <optional>

namespace cli {

struct WordSource
{
    wordstore::WordStore words;
    QString warning; // something to tell, the words still usable
    QString error;   // no words to search: the command cannot run
};

WordSource readWordSource(const std::optional<QString> &wordsFile);

} // namespace cli
