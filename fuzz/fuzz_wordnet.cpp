// The WordNet reader: any bytes as index, data and exception files (parts parted by NUL bytes)
// give well-formed lookups of bounded size, and the binary search agrees with a scan.
#include "fuzz/scratch_folder.h"
#include "fuzz/wordnet_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    failWith(wordnetchecks::checkWordNet(bytes, scratchFolder().path()));
    return 0;
}
