#include "ui/app.h"
#include "ui/app_icon.h"
#include "ui/laser_sound.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tilewise-aid"));
    QApplication::setOrganizationName(QStringLiteral("Tilewise Aid"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion::shortText));
    QGuiApplication::setDesktopFileName(QStringLiteral("tilewise-aid"));
    QApplication::setWindowIcon(appIcon());
    App::Event_Open();
    const int status = app.exec();
    // The sound player must go while the application still exists: destroyed later, among the
    // static objects, it tears down an audio back end that is already gone.
    setLaserSoundCache(nullptr);
    return status;
}
