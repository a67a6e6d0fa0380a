/*
 * Program entry: runs ignoreFileSizeSignal and returnLargeBuffersToSystem before the QApplication
 * exists, names the application for settings and the desktop, and sets the drawn icon. It then
 * runs the open handler and the event loop.
 */
#include "core/file_replace.h"
#include "core/large_buffers.h"
#include "ui/app/app.h"
#include "ui/app/app_icon.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    returnLargeBuffersToSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tilewise-aid"));
    QApplication::setOrganizationName(QStringLiteral("Tilewise Aid"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion::shortText));
    QGuiApplication::setDesktopFileName(QStringLiteral("tilewise-aid"));
    QApplication::setWindowIcon(appIcon());
    App::Event_Open();
    return app.exec();
}
