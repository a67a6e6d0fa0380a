#include "ui/menu_bar1.h"

#include "ui/edit_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                 const QKeySequence &keys = QKeySequence())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

} // namespace

QMenuBar *createMenuBar1(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("MenuBar1"));

    QMenu *file = addMenu(bar, "FileMenu", QObject::tr("&File"));
    addItem(file, "FilePrintHelp", QObject::tr("Print Help"),
            QKeySequence(QStringLiteral("Ctrl+P")));
    addItem(file, "FileQuit", QObject::tr("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")))
        ->setMenuRole(QAction::QuitRole);

    addEditMenu(bar);

    QMenu *sound = addMenu(bar, "SoundMenu", QObject::tr("Sound"));
    addItem(sound, "SoundOn", QObject::tr("On"))->setCheckable(true);
    addItem(sound, "SoundOff", QObject::tr("Off"))->setCheckable(true);

    QMenu *maintenance = addMenu(bar, "WordMaintenanceMenu", QObject::tr("Word Maintenance"));
    addItem(maintenance, "WordMaintenanceShowMaintenance", QObject::tr("Show Maintenance"));
    addItem(maintenance, "WordMaintenanceImportWords", QObject::tr("Import Words…"));
    addItem(maintenance, "WordMaintenanceExportWordList", QObject::tr("Export Word List…"));

    QMenu *update = addMenu(bar, "CheckforUpdateMenu", QObject::tr("Check for Update"));
    addItem(update, "CheckforUpdateCheckNow", QObject::tr("Check Now"));

    QMenu *help = addMenu(bar, "HelpMenu", QObject::tr("Help "));
    addItem(help, "HelpShowHelp", QObject::tr("Show Help"));
    addItem(help, "HelpAboutBox", QObject::tr("About..."))->setMenuRole(QAction::AboutRole);

    return bar;
}
