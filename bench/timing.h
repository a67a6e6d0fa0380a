#pragma once
// The benchmarks' one timing helper: repeated runs of an action, each after its preparation
// (not timed), reported as the median, the slowest and the fastest run in milliseconds; the
// thread's CPU time; and the process's peak resident memory.
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

struct Figures
{
    double median = 0;
    double max = 0;
    double best = 0; // the fastest run: for whole processes, the one least disturbed
};

// The median, the largest and the smallest of some timings.
inline Figures summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back(), ms.front()};
}

inline Figures measure(int runs, const std::function<void()> &prepare,
                       const std::function<void()> &act)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        act();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return summary(std::move(ms));
}

// The CPU time of the calling thread in milliseconds: steadier than the wall clock on a machine
// that other work shares, and blind to waiting.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double medianMs(int runs, const std::function<void()> &prepare,
                       const std::function<void()> &act)
{
    return measure(runs, prepare, act).median;
}

inline void nothing() {}

// A figure of /proc/self/status in KiB ("VmHWM:", "VmRSS:"), or -1 where it is not known.
inline qint64 statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The peak resident set size of this process in KiB, or -1 where it is not known.
inline qint64 peakResidentKiB()
{
    return statusKiB("VmHWM:");
}

// The resident set size of this process now, in KiB, or -1 where it is not known.
inline qint64 residentKiB()
{
    return statusKiB("VmRSS:");
}

} // namespace bench
