#include "ui/app.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tilewise-aid"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tilewise Aid"));
    QApplication::setOrganizationName(QStringLiteral("Tilewise Aid"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion::shortText));
    App::Event_Open();
    return app.exec();
}
