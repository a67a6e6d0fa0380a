#pragma once

// Called once as the program starts. A word list of a million words lives in buffers of many
// megabytes, and each edit builds new ones and frees the old. By default the C library keeps
// such freed buffers in the process once it has seen one freed, and the memory of the session
// only grows; from this call on, every large buffer goes back to the system when it is freed.
void returnLargeBuffersToSystem();
