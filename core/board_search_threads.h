#pragma once
// The board search over a large list split among the processor's cores: each thread searches
// a run of rows of the same store (nothing is copied), and the runs' words are joined in the
// list's order, so that the result is exactly that of board::find.
#include "core/board_search.h"

#include <vector>

namespace board {

// Lists shorter than this are searched on the calling thread alone: a thread costs more than
// it saves on them.
inline constexpr qsizetype kRowsPerThread = 100000;

// board::find on up to threads threads (0: one for each core).
Matches findOnThreads(const WordSelection &dictionary, const Query &query, int threads = 0);

// The matches of consecutive runs of one store's rows, in order, as one.
Matches joined(std::vector<Matches> parts);

} // namespace board
