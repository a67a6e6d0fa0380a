#pragma once
// Standard input, output and error as plain file descriptors: the answer leaves in one write,
// with no stream in between that would format or flush it line by line.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cli {

inline constexpr const char *kProgramName = "tilewise";

// Writes every byte, through interrupted and partial writes; false on an error (errno tells).
bool writeAll(int fd, QByteArrayView bytes);

// "tilewise: text" on standard error.
void printMessage(const QString &text);

// Everything left on the descriptor; false on a read error (errno tells).
bool readAll(int fd, QByteArray *bytes);

} // namespace cli
