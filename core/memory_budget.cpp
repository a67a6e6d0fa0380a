#include "core/memory_budget.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <initializer_list>
#include <sys/resource.h>
#include <utility>

namespace memorybudget {

namespace {

// What the rest of the program (the windows, a search, another thread) may need meanwhile.
constexpr qint64 kSpare = qint64(16) * 1024 * 1024;
// Below this an allocation is simply tried (see fits).
constexpr qint64 kNotWorthAsking = 1024 * 1024;

// The values of "name:" lines (in kB) of a /proc file, in bytes; -1 where missing.
void readKiB(const char *path, std::initializer_list<std::pair<QByteArrayView, qint64 *>> fields)
{
    for (const auto &field : fields)
        *field.second = -1;
    // /proc files report a size of 0: read until the end, not by the size.
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    const QByteArray text = file.readAll();
    for (const QByteArray &line : text.split('\n')) {
        for (const auto &field : fields) {
            if (!line.startsWith(field.first))
                continue;
            // "MemAvailable:    1234 kB"
            bool ok = false;
            const qint64 kib =
                line.mid(field.first.size()).simplified().split(' ').value(0).toLongLong(&ok);
            if (ok)
                *field.second = kib * 1024;
        }
    }
}

// The room left under a limit, or -1 when there is none.
qint64 roomUnder(int resource, qint64 used)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || used < 0)
        return -1;
    return std::max<qint64>(qint64(limit.rlim_cur) - used, 0);
}

} // namespace

qint64 available()
{
    qint64 addressSpace = -1;
    qint64 data = -1;
    readKiB("/proc/self/status", {{"VmSize:", &addressSpace}, {"VmData:", &data}});
    qint64 memAvailable = -1;
    qint64 swapFree = -1;
    readKiB("/proc/meminfo", {{"MemAvailable:", &memAvailable}, {"SwapFree:", &swapFree}});

    qint64 least = -1;
    const auto consider = [&least](qint64 room) {
        if (room >= 0 && (least < 0 || room < least))
            least = room;
    };
    consider(roomUnder(RLIMIT_AS, addressSpace));
    consider(roomUnder(RLIMIT_DATA, data));
    if (memAvailable >= 0)
        consider(memAvailable + std::max<qint64>(swapFree, 0));
    return least;
}

bool fits(qint64 bytes)
{
    // Not worth a look at the system for each of a thousand small files: an allocation this
    // small that still fails ends in std::bad_alloc, which the work catches.
    if (bytes < kNotWorthAsking)
        return true;
    const qint64 room = available();
    return room < 0 || bytes + kSpare <= room;
}

} // namespace memorybudget
