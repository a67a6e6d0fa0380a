// Copied beside an installed program, prints the resource folder that the program would use;
// exits with 1 when Laser.wav is not in it.
#include "core/resource_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = resourceFolder();
    std::printf("%s\n", qPrintable(folder));
    return !folder.isEmpty() && QFileInfo(folder + QStringLiteral("/Laser.wav")).isFile() ? 0 : 1;
}
