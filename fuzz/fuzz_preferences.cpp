// The preferences reader: any file content yields the directives and the values that the line
// rules predict, through parseDirectives and through loadPrefs on a real file, and what is
// saved loads back. The preferences folder is a scratch folder, never the user's.
#include "fuzz/reader_checks.h"
#include "fuzz/scratch_folder.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Before the first look-up of the preferences folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratchFolder().path()));
    // Not a matter of content, so checked once: both readers refuse devices, pipes, folders.
    for (const QString &kind : readerchecks::notRegularKinds())
        failWith(readerchecks::checkNotRegular(kind, scratchFolder().path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    failWith(readerchecks::checkPreferences(bytes, scratchFolder().path()));
    return 0;
}
