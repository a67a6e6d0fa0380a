#include "core/regular_file.h"

#include <QFile>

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

    // The size is only a hint: the file may grow or shrink while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {Status::Unreadable, {}};
        }
        if (got == 0)
            break;
        if (bytes.size() + got > maxBytes)
            return {Status::TooLarge, {}};
        bytes.append(buffer, got);
    }
    return {Status::Read, std::move(bytes)};
}

} // namespace regularfile
