#pragma once
#include <cstddef>

// Asks the system to back a freshly allocated buffer with memory at once, before it is
// written. Filling a buffer of many megabytes page by page costs a trap per page; this is one
// call, and about halves the time a word list of a million words takes to read or copy. Only
// the whole pages inside the buffer are touched; the contents stay as they are. Does nothing
// where the system cannot.
void prefaultForWriting(void *data, std::size_t size);
