// The word-list file reader: any bytes load without a crash, and what is loaded survives a
// save and a reload unchanged.
#include "core/word_list_file.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList words = wordstore::parseWordList(bytes);
    for (const QString &w : words) {
        if (w.isEmpty())
            std::abort(); // an empty line ends the list: it is never a word
    }
    if (wordstore::parseWordList(wordstore::serializeWordList(words)) != words) {
        // Words holding a line break cannot come from the reader, so the round trip is exact.
        std::abort();
    }
    return 0;
}
