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

std::optional<QByteArray> LineFile::findByKey(QByteArrayView key, qsizetype maxLength) const
{
    if (maxLength < 0)
        return std::nullopt;
    // The lines that may still hold the key start in [lo, hi); lo is always a line start.
    // Every step either halves the range or, at worst, leaves three quarters of it while it is
    // larger than this window, so the search ends in a few dozen steps whatever the order of
    // the lines. The window is then read at once and scanned.
    const qint64 window = 4 * (qint64(maxLength) + 1);
    qint64 lo = 0;
    qint64 hi = m_size;
    while (hi - lo > window) {
        const qint64 mid = lo + (hi - lo) / 2;
        QByteArray bytes;
        // The first line that starts after byte mid - 1, that is at mid or later.
        const qsizetype nl = readUntilNewline(mid - 1, maxLength + 1, bytes);
        if (nl < 0) {
            if (mid - 1 + bytes.size() < m_size)
                return std::nullopt; // a line longer than any that the file may hold
            hi = mid;                // no line starts at mid or later
            continue;
        }
        const qint64 start = mid + nl;
        if (start >= hi) {
            hi = mid;
            continue;
        }
        const std::optional<QByteArray> line = completeLine(start, bytes, nl + 1, maxLength);
        if (!line)
            return std::nullopt;
        const int order = compareFirstField(*line, key);
        if (order == 0)
            return line;
        if (order < 0)
            lo = start + line->size() + 1;
        else
            hi = start;
    }
    return scanLines(lo, hi, key, maxLength);
}

std::optional<QByteArray> LineFile::scanLines(qint64 from, qint64 before, QByteArrayView key,
                                              qsizetype maxLength) const
{
    if (from >= before || from >= m_size)
        return std::nullopt;
    // Every line that starts before `before` ends within maxLength bytes after it.
    const qint64 end = std::min(m_size, before + maxLength + 1);
    QByteArray bytes;
    const qsizetype length = qsizetype(end - from);
    bytes.reserve(length);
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
        if (nl < 0 && !toTheEnd)
            return std::nullopt;
        const qsizetype lineEnd = nl < 0 ? bytes.size() : nl;
        if (lineEnd - at > maxLength)
            return std::nullopt;
        const QByteArrayView line(bytes.constData() + at, lineEnd - at);
        const int order = compareFirstField(line, key);
        if (order == 0)
            return line.toByteArray();
        if (order > 0 || nl < 0)
            return std::nullopt;
        at = nl + 1;
    }
    return std::nullopt;
}
