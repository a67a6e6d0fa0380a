// Whole runs of tilewise (start, read the player's word list, search, print) beside two floors
// run on the same file in the same run, each a fresh process, best of several:
//   - grep -c . over the file: the least any command that reads the whole list can do (its
//     count goes to a file: GNU grep stops at the first line when its output is /dev/null);
//   - an -w -d FILE RACK (Debian's anagram generator, package "an"), which lists the single
//     words that the rack makes, as the tile search does; skipped with a note when it is not
//     installed (bench/run_tilewise_command.sh installs it).
// The runs: the tile search, the same with two blanks, a pattern, and a pattern with tiles and
// blanks. At the default set's 51,949 words and at 1,000,000. Prints figures and ratios, never
// fails on time; it does check that an finds the same words.
#include "core/word_store.h"
#include "timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *kRack = "retains";

// The runs measured, after "tilewise".
struct Search
{
    const char *label;
    QStringList arguments;
};

const QList<Search> &searches()
{
    static const QList<Search> all = {
        {"tiles retains", {"tiles", kRack}},
        {"tiles retain??", {"tiles", "retain??"}},
        {"pattern c?t*", {"pattern", "c?t*"}},
        {"pattern ?a*e --tiles", {"pattern", "?a*e", "--tiles", "retain??"}},
    };
    return all;
}

// A million distinct words, sorted as the player's list is kept: the default words and made-up
// variants of each.
QByteArray millionWords()
{
    static const char *const suffixes[] = {"q",  "zx", "kk", "ja", "vy", "xqz", "wv",
                                           "jj", "qq", "zz", "xv", "kq", "jv",  "qz",
                                           "vv", "xx", "zq", "kz", "jx", "vq"};
    const wordstore::WordStore &base = wordstore::defaultWordStore();
    QStringList words;
    words.reserve(1000000);
    for (qsizetype i = 0; i < base.size(); ++i)
        words << base.word(i);
    for (const char *suffix : suffixes) {
        for (qsizetype i = 0; i < base.size() && words.size() < 1000000; ++i)
            words << base.word(i) + QLatin1String(suffix);
    }
    return wordstore::WordStore(words).sorted().serialize();
}

// Runs a program to its end, its standard output to the file output ("/dev/null" to drop it);
// the exit status, or -1 when it could not run or was ended by a signal.
int runProcess(const QStringList &arguments, const QByteArray &output, const QByteArray &configHome)
{
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The same environment, the preferences folder replaced.
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e) {
        if (!QByteArray(*e).startsWith("XDG_CONFIG_HOME="))
            env.emplace_back(*e);
    }
    env.push_back("XDG_CONFIG_HOME=" + configHome);
    std::vector<char *> envp;
    for (QByteArray &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The fastest of runs fresh processes, in milliseconds.
double bestMs(int runs, const QStringList &arguments, const QByteArray &configHome,
              const QByteArray &output = "/dev/null")
{
    return bench::measure(runs, bench::nothing, [&] { runProcess(arguments, output, configHome); })
        .best;
}

std::set<QByteArray> linesOf(const QString &path)
{
    QFile file(path);
    std::set<QByteArray> lines;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                lines.insert(line);
        }
    }
    return lines;
}

QString findAn()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("an"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("an"), {QStringLiteral("/usr/games")});
}

void compare(const QString &label, const QByteArray &words, int runs, int anRuns,
             const QTemporaryDir &dir)
{
    // The player's own list, where the desktop program keeps it: the run reads it by default.
    const QByteArray config = QFile::encodeName(dir.filePath(label));
    QDir().mkpath(QString::fromLocal8Bit(config));
    const QString list = QString::fromLocal8Bit(config) + "/tilewiseaiddictionary.txt";
    QFile file(list);
    if (!file.open(QIODevice::WriteOnly) || file.write(words) != words.size()) {
        std::printf("cannot write %s\n", qPrintable(list));
        return;
    }
    file.close();

    const QString grep = QStandardPaths::findExecutable(QStringLiteral("grep"));
    const double grepMs =
        bestMs(runs, {grep, "-c", ".", list}, config, QFile::encodeName(dir.filePath("count")));
    std::printf("\n%s (%lld bytes)\n", qPrintable(label), qint64(words.size()));
    std::printf("  grep -c .                      %8.2f ms\n", grepMs);

    std::set<QByteArray> foundWords; // by the tile search
    double tilesMs = 0;
    for (const Search &search : searches()) {
        const QStringList tilewise =
            QStringList{QStringLiteral(TILEWISE_COMMAND)} + search.arguments;
        const QString found = dir.filePath(label + ".tilewise");
        const int status = runProcess(tilewise, QFile::encodeName(found), config);
        if (status != 0 && status != 1) {
            std::printf("  tilewise %s failed (%d)\n", search.label, status);
            continue;
        }
        const std::set<QByteArray> lines = linesOf(found);
        const double ms = bestMs(runs, tilewise, config);
        if (&search == &searches().first()) {
            foundWords = lines;
            tilesMs = ms;
        }
        std::printf("  tilewise %-21s %8.2f ms   %6.2fx grep (target: within 2x), %zu words\n",
                    search.label, ms, ms / grepMs, lines.size());
    }

    const QString an = findAn();
    if (an.isEmpty()) {
        std::printf("  an not installed (bench/run_tilewise_command.sh installs it): skipped\n");
        return;
    }
    const QStringList anArguments{an, "-w", "-d", list, QLatin1String(kRack)};
    const QString anFound = dir.filePath(label + ".an");
    runProcess(anArguments, QFile::encodeName(anFound), config);
    const std::set<QByteArray> anWords = linesOf(anFound);
    const double anMs = bestMs(anRuns, anArguments, config);
    std::printf(
        "  an -w -d FILE %-16s %8.2f ms   tilewise tiles takes %.2fx the time of an; %s\n", kRack,
        anMs, tilesMs / anMs,
        anWords == foundWords
            ? "the same words"
            : qPrintable(QStringLiteral("DIFFERENT words (%1 from an)").arg(anWords.size())));
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("Whole runs of tilewise against floors in fresh processes (best of several)\n");
    compare(QStringLiteral("default set"), wordstore::defaultWordStore().serialize(), 41, 11, dir);
    compare(QStringLiteral("one million words"), millionWords(), 21, 5, dir);
    return 0;
}
