// Peak memory and time of an import (read a word file, then Add it to the default list), each
// run in a fresh child process that reports its peak resident memory (VmHWM) before and after.
// Two kinds of file at a few sizes: one-letter lines (the most rows a byte can make, nearly all
// repeats) and distinct made-up words of 2 to 12 letters (a large club list). Figures are set
// beside floors from the same run: memory against the file's size, and against the file plus
// the list that comes out of it; processor time against one load of the same file as a
// word-list file and one sort of it as the program sorts a list.
// Prints figures and ratios; never fails.
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "core/word_store.h"
#include "timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

QByteArray oneLetterLines(qint64 size)
{
    QByteArray bytes(size, '\n');
    std::mt19937 rng(7);
    for (qint64 i = 0; i + 1 < size; i += 2)
        bytes[i] = char('a' + rng() % 26);
    return bytes;
}

QByteArray madeUpWords(qint64 size)
{
    QByteArray bytes;
    bytes.reserve(size + 16);
    std::mt19937 rng(11);
    while (bytes.size() < size) {
        const int length = 2 + int(rng() % 11);
        for (int i = 0; i < length; ++i)
            bytes.append(char('a' + rng() % 26));
        bytes.append('\n');
    }
    return bytes;
}

// The processor time this process has used, in milliseconds: on a machine shared with other
// work the clock on the wall says little.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// In the child: the import's work, then
// "base <KiB> peak <KiB> ms <ms> words <n> list <bytes> cpu <ms>".
int child(const QString &path)
{
    const wordstore::WordStore &list = wordstore::defaultWordStore();
    const qint64 base = bench::peakResidentKiB();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuMs();
    const std::optional<wordimport::ImportedWords> read = wordimport::readWordFiles({path});
    if (!read || read->problem != wordimport::Problem::None)
        return 2;
    const std::optional<wordimport::MergedList> merged =
        wordimport::mergeImported(list, read->words, wordimport::Mode::Add);
    if (!merged || merged->words.isEmpty())
        return 3;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpuMs() - cpuBefore;
    // The list as the store holds it: its file and four bytes a row.
    const qint64 listBytes = merged->words.serialize().size() + 4 * merged->words.size();
    std::printf("base %lld peak %lld ms %.1f words %lld list %lld cpu %.1f\n", base,
                bench::peakResidentKiB(), ms, static_cast<long long>(merged->words.size()),
                static_cast<long long>(listBytes), cpu);
    return 0;
}

struct ChildFigures
{
    double peakMB = -1; // above the child's peak before the import
    double ms = 0;
    double cpuMs = 0;
    double listMB = 0;
    qint64 words = 0;
};

ChildFigures runChild(const QString &path)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
    process.waitForFinished(600000);
    ChildFigures figures;
    const QList<QByteArray> parts = process.readAllStandardOutput().trimmed().split(' ');
    if (process.exitCode() != 0 || parts.size() != 12) {
        std::printf("  child failed (exit %d)\n", process.exitCode());
        return figures;
    }
    figures.peakMB = double(parts[3].toLongLong() - parts[1].toLongLong()) * 1024 / 1e6;
    figures.ms = parts[5].toDouble();
    figures.words = parts[7].toLongLong();
    figures.listMB = parts[9].toDouble() / 1e6;
    figures.cpuMs = parts[11].toDouble();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QList<int> sizesMB{8, 32, 64};
    if (argc >= 2) {
        sizesMB.clear();
        for (int i = 1; i < argc; ++i)
            sizesMB << QByteArray(argv[i]).toInt();
    }

    std::printf("%-17s %6s %9s %8s %8s %9s %9s %9s %9s %8s %8s\n", "file", "MB", "words", "list MB",
                "peak MB", "peak/file", "/(f+list)", "cpu ms", "floor ms", "/floor", "wall ms");
    const struct
    {
        const char *name;
        QByteArray (*make)(qint64);
    } kinds[] = {{"one-letter lines", oneLetterLines}, {"made-up words", madeUpWords}};
    for (const auto &kind : kinds) {
        for (const int mb : sizesMB) {
            const QString path = dir.filePath(QStringLiteral("words.txt"));
            {
                const QByteArray bytes = kind.make(qint64(mb) * 1000 * 1000);
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    return 1;
            }
            const double fileMB = double(QFile(path).size()) / 1e6;
            // The floor: the same bytes loaded as the program's own word-list file and sorted
            // as the program sorts a list, in processor time.
            QList<double> floors;
            for (int run = 0; run < 3; ++run) {
                const double before = cpuMs();
                wordstore::WordStore loaded;
                wordstore::loadWordListFile(path, &loaded);
                volatile qsizetype n = loaded.sorted().size();
                (void)n;
                floors << cpuMs() - before;
            }
            std::sort(floors.begin(), floors.end());
            const double floorMs = floors[1];
            const ChildFigures f = runChild(path);
            std::printf("%-17s %6.1f %9lld %8.1f %8.1f %8.2fx %8.2fx %9.0f %9.0f %7.2fx %8.0f\n",
                        kind.name, fileMB, static_cast<long long>(f.words), f.listMB, f.peakMB,
                        f.peakMB / fileMB, f.peakMB / (fileMB + f.listMB), f.cpuMs, floorMs,
                        f.cpuMs / floorMs, f.ms);
            std::fflush(stdout);
        }
    }
    std::printf("\npeak: resident memory above the child's own before the import (VmHWM);\n"
                "list: the merged list as the store holds it (its bytes and 4 bytes a row).\n");
    return 0;
}
