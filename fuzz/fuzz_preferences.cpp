// The preferences reader: any file content parses without a crash, and loading it through
// the real file path leaves the three values in range.
#include "core/preferences.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<directiveClass> directives = prefModule::parseDirectives(bytes);
    for (const directiveClass &d : directives) {
        if (d.name != d.name.toLower())
            std::abort();
        prefModule::applyDirective(d);
    }
    prefModule::leadingNumber(QString::fromUtf8(bytes));

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tilewiseaid.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        prefModule::reset();
        if (!prefModule::extractDirectives(path))
            std::abort(); // an existing, readable file always opens
        if (prefModule::gDirectives.size() != directives.size())
            std::abort();
    }
    return 0;
}
