// The update-document reader: any reply body yields values without a crash, each value is a
// piece of the document, and the version comparison accepts any text.
#include "net/update_document.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString document =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *name : {"CurrentVersion", "Description", "Free"}) {
        const QString value = updatedoc::returnValue(document, QString::fromLatin1(name));
        if (!value.isEmpty() && !document.contains(value))
            std::abort();
    }
    const QString version = updatedoc::returnValue(document, QStringLiteral("CurrentVersion"));
    updatedoc::sameVersion(version);
    updatedoc::sameVersion(document, {1, 2, 0});
    updatedoc::isFree(updatedoc::returnValue(document, QStringLiteral("Free")));
    return 0;
}
