/*
 * Builds the main window's menu bar in the order the calls run: File, the Edit menu from
 * addEditMenu, Sound, Word Maintenance, Check for Update and Help. Every menu, its menu action and
 * each item gets an object name from menuname, so other code can find them by name; the items are
 * created here with no handler attached.
 */
#include "ui/menu_bar1.h"

#include "ui/edit_menu.h"
#include "ui/menu_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu *addMenu(QMenuBar *bar, QLatin1String name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // The menu action is named too, as it is the item that stands for the menu on the bar.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *addItem(QMenu *menu, QLatin1String name, const QString &caption,
                 const QKeySequence &keys = QKeySequence())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(keys);
    return action;
}

} // namespace

QMenuBar *createMenuBar1(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(menuname::MenuBar1);

    QMenu *file = addMenu(bar, menuname::FileMenu, QObject::tr("&File"));
    addItem(file, menuname::FilePrintHelp, QObject::tr("Print Help"),
            QKeySequence(QStringLiteral("Ctrl+P")));
    // QuitRole and AboutRole let Qt move these items to the application menu on macOS.
    addItem(file, menuname::FileQuit, QObject::tr("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")))
        ->setMenuRole(QAction::QuitRole);

    addEditMenu(bar);

    QMenu *sound = addMenu(bar, menuname::SoundMenu, QObject::tr("Sound"));
    addItem(sound, menuname::SoundOn, QObject::tr("On"))->setCheckable(true);
    addItem(sound, menuname::SoundOff, QObject::tr("Off"))->setCheckable(true);

    QMenu *maintenance =
        addMenu(bar, menuname::WordMaintenanceMenu, QObject::tr("Word Maintenance"));
    addItem(maintenance, menuname::WordMaintenanceShowMaintenance, QObject::tr("Show Maintenance"));

    QMenu *update = addMenu(bar, menuname::CheckforUpdateMenu, QObject::tr("Check for Update"));
    addItem(update, menuname::CheckforUpdateCheckNow, QObject::tr("Check Now"));

    QMenu *help = addMenu(bar, menuname::HelpMenu, QObject::tr("Help "));
    addItem(help, menuname::HelpShowHelp, QObject::tr("Show Help"));
    addItem(help, menuname::HelpAboutBox, QObject::tr("About..."))->setMenuRole(QAction::AboutRole);

    return bar;
}
