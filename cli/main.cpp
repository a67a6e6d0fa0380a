// tilewise: the word finders of Tilewise Aid in the terminal. Qt Core only: no application
// object, no event loop; it reads, searches, prints and ends.
#include "cli/tilewise_command.h"

#include <QString>
#include <QStringList>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return cli::runTilewise(arguments);
}
