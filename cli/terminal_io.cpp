/*
 * Loops over POSIX read and write so that callers move a whole buffer at once, retrying on EINTR
 * and continuing after partial transfers; failure is a false return with errno kept.
 */
#include "cli/terminal_io.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace cli {

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

void printMessage(const QString &text)
{
    writeAll(STDERR_FILENO, QByteArray(kProgramName) + ": " + text.toUtf8() + '\n');
}

bool readAll(int fd, QByteArray *bytes)
{
    bytes->clear();
    for (;;) {
        const qsizetype used = bytes->size();
        // The room at least doubles, 64 KiB at first, so a large input takes few reads.
        bytes->resize(std::max<qsizetype>(2 * used, used + 65536)); // room to read into
        const ssize_t got = ::read(fd, bytes->data() + used, size_t(bytes->size() - used));
        // Saved at once because the resize below may change errno.
        const int error = errno;
        // Cuts back to what was actually read; on an error got is -1 and nothing is added.
        bytes->resize(used + std::max<qsizetype>(got, 0));
        if (got == 0)
            return true;
        if (got < 0 && error != EINTR) {
            errno = error;
            return false;
        }
    }
}

} // namespace cli
