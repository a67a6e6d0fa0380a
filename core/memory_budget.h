#pragma once
// How much more memory this process may take, so that work whose size is known from a file
// can be refused with a message before it starts instead of ending the program half-way.
#include <QtGlobal>

namespace memorybudget {

// Bytes that can still be allocated: the least of the room left under the process's limits on
// address space and data (RLIMIT_AS, RLIMIT_DATA) and of the memory the system has available
// (MemAvailable and free swap). -1 when nothing is known.
qint64 available();

// Whether bytes more fit, with room to spare for the rest of the program.
bool fits(qint64 bytes);

} // namespace memorybudget
