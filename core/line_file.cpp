#include "core/line_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Most lines of WordNet's files are far shorter; longer ones are read in growing steps.
constexpr qsizetype kFirstChunk = 1024;
// The binary search ends in a range this small, read at once and scanned.
constexpr qint64 kScanWindow = 1024;
// Bytes read beyond the scanned range, where its last line usually ends.
constexpr qint64 kScanTail = 512;
// Every two steps of the search at least halve its range (see findByKey), so even a file of
// 2^40 bytes needs fewer steps than this; the guard only protects against a mistake.
constexpr int kMaxSteps = 100;

// The order of a line's first field against key, as strcmp orders bytes.
int compareFirstField(QByteArrayView line, QByteArrayView key)
{
    const qsizetype space = line.indexOf(' ');
    const std::string_view field(line.data(), size_t(space < 0 ? line.size() : space));
    return field.compare(std::string_view(key.data(), size_t(key.size())));
}

} // namespace

std::unique_ptr<LineFile> LineFile::open(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // O_NONBLOCK: a named pipe in the data folder would otherwise block open() until a writer
    // comes. The check is made on what was opened, so nothing can be swapped in between.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LineFile>(new LineFile(fd, qint64(info.st_size)));
}

LineFile::~LineFile()
{
    ::close(m_fd);
}

qsizetype LineFile::readUntilNewline(qint64 offset, qsizetype limit, QByteArray &out) const
{
    const qsizetype base = out.size();
    qint64 pos = offset;
    qsizetype chunk = kFirstChunk;
    while (out.size() - base < limit && pos < m_size) {
        const qsizetype want =
            qsizetype(std::min<qint64>({chunk, limit - (out.size() - base), m_size - pos}));
        const qsizetype old = out.size();
        out.resize(old + want);
        ssize_t got;
        do {
            got = ::pread(m_fd, out.data() + old, size_t(want), off_t(pos));
        } while (got < 0 && errno == EINTR);
        if (got <= 0) { // a read error, or the file shrank since it was opened
            out.truncate(old);
            break;
        }
        out.truncate(old + got);
        if (const void *nl = std::memchr(out.constData() + old, '\n', size_t(got)))
            return static_cast<const char *>(nl) - out.constData();
        pos += got;
        chunk *= 2;
    }
    return -1;
}

std::optional<QByteArray> LineFile::lineAt(qint64 offset, qsizetype maxLength) const
{
    if (offset < 0 || offset >= m_size || maxLength < 0)
        return std::nullopt;
    QByteArray bytes;
    const qsizetype nl = readUntilNewline(offset, maxLength + 1, bytes);
    if (nl >= 0) {
        bytes.truncate(nl);
        return bytes;
    }
    // The last line may end with the file instead of a "\n".
    if (offset + bytes.size() >= m_size && bytes.size() <= maxLength)
        return bytes;
    return std::nullopt;
}

std::optional<QByteArray> LineFile::completeLine(qint64 start, const QByteArray &bytes,
                                                 qsizetype at, qsizetype maxLength) const
{
    const qsizetype nl = bytes.indexOf('\n', at);
    if (nl < 0)
        return lineAt(start, maxLength);
    if (nl - at > maxLength)
        return std::nullopt;
    return bytes.mid(at, nl - at);
}

std::optional<LineFile::Probe> LineFile::probe(qint64 mid, qsizetype maxLength, bool keep) const
{
    if (keep) {
        const QMutexLocker locker(&m_keptMutex);
        const auto it = m_kept.constFind(mid);
        if (it != m_kept.cend())
            return it->line.size() <= maxLength ? std::optional<Probe>(*it) : std::nullopt;
    }
    QByteArray bytes;
    // The first line that starts after byte mid - 1.
    const qsizetype nl = readUntilNewline(mid - 1, maxLength + 1, bytes);
    Probe found;
    if (nl < 0) {
        if (mid - 1 + bytes.size() < m_size)
            return std::nullopt; // a line longer than any that the file may hold
        found.start = m_size;    // no line starts at mid or later
    } else {
        found.start = mid + nl;
        if (found.start < m_size) {
            const std::optional<QByteArray> line =
                completeLine(found.start, bytes, nl + 1, maxLength);
            if (!line)
                return std::nullopt;
            found.line = *line;
        }
    }
    if (keep) {
        const QMutexLocker locker(&m_keptMutex);
        m_kept.insert(mid, found);
    }
    return found;
}

std::optional<QByteArray> LineFile::findByKey(QByteArrayView key, qsizetype maxLength) const
{
    if (maxLength < 0)
        return std::nullopt;
    // The lines that may still hold the key start in [lo, hi); lo is always a line start. A step
    // reads the first line that starts at the middle or later. When that line is past the key,
    // the range ends where it starts; the line before it then holds the new middle or lies
    // wholly before it, so the next step halves the range. Every two steps at least halve it,
    // whatever the order of the lines.
    qint64 lo = 0;
    qint64 hi = m_size;
    for (int step = 0; hi - lo > kScanWindow; ++step) {
        if (step == kMaxSteps)
            return std::nullopt;
        const qint64 mid = lo + (hi - lo) / 2;
        const std::optional<Probe> found = probe(mid, maxLength, step < m_keptSteps);
        if (!found)
            return std::nullopt;
        if (found->start >= hi) {
            hi = mid; // no line starts in [mid, hi)
            continue;
        }
        const int order = compareFirstField(found->line, key);
        if (order == 0)
            return found->line;
        if (order < 0)
            lo = found->start + found->line.size() + 1;
        else
            hi = found->start;
    }
    return scanLines(lo, hi, key, maxLength);
}

std::optional<QByteArray> LineFile::scanLines(qint64 from, qint64 before, QByteArrayView key,
                                              qsizetype maxLength) const
{
    if (from >= before || from >= m_size)
        return std::nullopt;
    // The range and a little more, where its last line usually ends; a longer last line is
    // read on its own.
    const qint64 end = std::min(m_size, before + kScanTail);
    QByteArray bytes;
    const qsizetype length = qsizetype(end - from);
    while (bytes.size() < length) {
        const qsizetype old = bytes.size();
        bytes.resize(length);
        ssize_t got;
        do {
            got = ::pread(m_fd, bytes.data() + old, size_t(length - old), off_t(from + old));
        } while (got < 0 && errno == EINTR);
        bytes.truncate(old + std::max<ssize_t>(got, 0));
        if (got <= 0)
            break;
    }
    const bool toTheEnd = from + bytes.size() >= m_size;
    qsizetype at = 0;
    while (from + at < before && at < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', at);
        std::optional<QByteArray> longLine;
        QByteArrayView line;
        if (nl >= 0 || toTheEnd) {
            line = QByteArrayView(bytes).sliced(at, (nl < 0 ? bytes.size() : nl) - at);
            if (line.size() > maxLength)
                return std::nullopt;
        } else {
            longLine = lineAt(from + at, maxLength); // runs on past what was read
            if (!longLine)
                return std::nullopt;
            line = *longLine;
        }
        const int order = compareFirstField(line, key);
        if (order == 0)
            return line.toByteArray();
        if (order > 0 || nl < 0)
            return std::nullopt;
        at = nl + 1;
    }
    return std::nullopt;
}
