#include "ui/app.h"
#include "ui/laser_sound.h"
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
    const int status = app.exec();
    // The sound player must go while the application still exists: destroyed later, among the
    // static objects, it tears down an audio back end that is already gone.
    setLaserSoundCache(nullptr);
    return status;
}
