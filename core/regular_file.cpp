#include "core/regular_file.h"

#include "core/prefault.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

Contents read(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return {Status::Missing, {}};
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer. The
    // check that follows is made on what was opened, so nothing can be swapped in between.
    const QByteArray name = QFile::encodeName(path);
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {Status::Missing, {}};
        return {Status::Unreadable, {}};
    }
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return {Status::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {Status::NotRegular, {}};
    if (info.st_size > maxBytes)
        return {Status::TooLarge, {}};

    // Read straight into the buffer that is returned. The size is only a hint: the file may grow
    // or shrink while it is read. One byte more than the size lets the end show without growing.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    prefaultForWriting(bytes.data(), size_t(bytes.size()));
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(qint64(used) * 2, maxBytes + 1)));
        const ssize_t got = ::read(fd.get(), bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {Status::Unreadable, {}};
        }
        if (got == 0)
            break;
        used += got;
        if (used > maxBytes)
            return {Status::TooLarge, {}};
    }
    bytes.truncate(used);
    return {Status::Read, std::move(bytes)};
}

} // namespace regularfile
