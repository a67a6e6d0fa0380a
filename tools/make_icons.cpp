// Writes the program's icon as PNG files for the icon theme:
//   make_icons <hicolor folder> <size>...  ->  <hicolor folder>/<n>x<n>/apps/tilewise-aid.png
#include "ui/app/app_icon.h"

#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <hicolor folder> <size>...\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (size <= 0 || !QDir().mkpath(folder) ||
            !paintAppIcon(size).save(folder + QStringLiteral("/tilewise-aid.png"), "PNG")) {
            std::fprintf(stderr, "cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
