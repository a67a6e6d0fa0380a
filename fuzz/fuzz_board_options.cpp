// The options file reader: any content yields options that the writer puts into a file which
// reads back the same, every value within its range.
#include "core/board_options.h"
#include "fuzz/scratch_folder.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char *>(data), qsizetype(size));
    const board::Options options = board::parseOptions(content);
    for (const auto &[letter, value] : options.letterValues.values()) {
        if (value < 0 || value > board::kMaxLetterValue)
            failWith(QStringLiteral("value %1 of U+%2").arg(value).arg(uint(letter), 0, 16));
    }
    const QByteArray text = board::optionsFileText(options);
    const board::Options again = board::parseOptions(text);
    if (!(again == options))
        failWith(QStringLiteral("the written file reads back otherwise: ") +
                 QString::fromUtf8(text));
    if (board::optionsFileText(again) != text)
        failWith(QStringLiteral("a second write differs"));
    return 0;
}
