#pragma once
// A read-only text file of lines that stays open and is read at byte offsets, never loaded whole:
// WordNet's data files are read by the offset of a line, its index and exception files by a
// binary search over lines sorted by their first field. Every read is bounded, so a damaged or
// hostile file (a line without end, offsets beyond the end, lines out of order) yields "not
// found", never a hang or a large allocation.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

class LineFile
{
public:
    // nullptr unless path is a regular file that can be read (a pipe or device is refused
    // without blocking).
    static std::unique_ptr<LineFile> open(const QString &path);
    ~LineFile();
    LineFile(const LineFile &) = delete;
    LineFile &operator=(const LineFile &) = delete;

    qint64 size() const { return m_size; }

    // The line that starts at offset, without its "\n" (the last line may lack one). Nothing
    // when offset is outside the file or the line runs on beyond maxLength bytes.
    std::optional<QByteArray> lineAt(qint64 offset, qsizetype maxLength) const;

    // The line whose first field (the bytes before its first space) is key, in a file whose
    // lines are sorted by that field in byte order. Lines that begin with a space (WordNet's
    // licence header) sort first. Nothing when no such line is found or a line longer than
    // maxLength is met. Out-of-order lines can hide a key but never stop the search from ending.
    std::optional<QByteArray> findByKey(QByteArrayView key, qsizetype maxLength) const;

    // Keeps the lines met in the first steps of every search, which are the same for all keys:
    // the next searches read only their last few steps from the file. At most 2^steps - 1 lines
    // are kept.
    void keepFirstSteps(int steps) { m_keptSteps = steps; }

private:
    // The first line that starts at mid or later: its offset (the file's size when none) and
    // its bytes. Nothing when it runs on beyond maxLength.
    struct Probe
    {
        qint64 start = 0;
        QByteArray line;
    };

    LineFile(int fd, qint64 size) : m_fd(fd), m_size(size) {}
    std::optional<Probe> probe(qint64 mid, qsizetype maxLength, bool keep) const;
    // Appends bytes from offset to out until a "\n" is read, the file ends or out holds
    // limit bytes; returns the index of that "\n" in out, or -1.
    qsizetype readUntilNewline(qint64 offset, qsizetype limit, QByteArray &out) const;
    // The line starting at start that was read into bytes from index at; reads the rest of it
    // when it was cut off. Nothing when the line is longer than maxLength.
    std::optional<QByteArray> completeLine(qint64 start, const QByteArray &bytes, qsizetype at,
                                           qsizetype maxLength) const;
    std::optional<QByteArray> scanLines(qint64 from, qint64 before, QByteArrayView key,
                                        qsizetype maxLength) const;

    int m_fd;
    qint64 m_size;
    int m_keptSteps = 0;
    mutable QMutex m_keptMutex; // lookups may run in several threads
    mutable QHash<qint64, Probe> m_kept;
};
