#pragma once
// A private folder for the files that a fuzz target writes on every run: in memory (/dev/shm)
// when there is one, since each input is written and read back several times.
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

inline const QTemporaryDir &scratchFolder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/tilewise-fuzz-XXXXXX")
                                       : QDir::tempPath() +
                                             QStringLiteral("/tilewise-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    return dir;
}

// Stops the run with the broken property, so that libFuzzer keeps the input.
inline void failWith(const QString &failure)
{
    if (failure.isEmpty())
        return;
    std::fprintf(stderr, "property broken: %s\n", failure.toLocal8Bit().constData());
    std::abort();
}
