#include "core/large_buffers.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void returnLargeBuffersToSystem()
{
#if defined(M_MMAP_THRESHOLD)
    // A fixed threshold (glibc's default start value) also turns off its raising of the
    // threshold to the size of each large block freed, which is what keeps them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
