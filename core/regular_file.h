#pragma once
// Reading the program's own files (the word list, the preferences) safely whatever the path
// names: only a regular file, after following links, is read. A device such as /dev/zero would
// never end, and a named pipe would block the program in open() until someone writes to it.
#include <QByteArray>
#include <QString>

namespace regularfile {

// No word list or preferences file comes near this: the default word set is 367 KB. A larger
// file is refused as unreadable rather than filling the memory.
inline constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

enum class Status {
    Read,       // bytes holds the whole file
    Missing,    // nothing at that path (or a link that leads nowhere)
    NotRegular, // a folder, device, pipe or socket
    TooLarge,   // a regular file above the ceiling
    Unreadable, // no permission, an input/output error and the like
};

struct Contents
{
    Status status = Status::Missing;
    QByteArray bytes;
};

// Opens without blocking, checks the opened file with fstat, then reads at most maxBytes.
Contents read(const QString &path, qint64 maxBytes = kMaxBytes);

} // namespace regularfile
