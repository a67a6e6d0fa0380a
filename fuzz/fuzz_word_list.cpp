// The word-list file reader: any bytes read as the line rules say, survive a save and a
// reload unchanged, and load the same from a real file.
#include "fuzz/reader_checks.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    failWith(readerchecks::checkWordList(bytes, scratchFolder().path()));
    return 0;
}
