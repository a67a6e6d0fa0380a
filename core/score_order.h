#pragma once
// Found words ordered by score: highest first, equal scores in the list's own order.
#include "core/board_search.h"
#include "core/letter_values.h"
#include "core/word_store.h"

namespace board {

WordSelection orderedByScore(const WordSelection &words, const LetterValues &values);
// The same, each word keeping its blanks (which score nothing).
Matches orderedByScore(const Matches &matches, const LetterValues &values);

} // namespace board
