// The update-document reader: any reply body yields the values that the tag rules predict,
// and the version comparison agrees with the numbers that the version text holds.
#include "fuzz/reader_checks.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    failWith(readerchecks::checkUpdateDocument(bytes));
    return 0;
}
