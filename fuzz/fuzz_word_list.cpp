// The word-list file reader: any bytes read as the line rules say, survive a save and a
// reload unchanged, and load the same from a real file. The import of a word list: any bytes
// are read in the encoding the rules give, refused where they stop being text, and otherwise
// give the model's words, stored as clean UTF-8.
#include "fuzz/reader_checks.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    failWith(readerchecks::checkWordList(bytes, scratchFolder().path()));
    failWith(readerchecks::checkImport(bytes, scratchFolder().path()));
    return 0;
}
