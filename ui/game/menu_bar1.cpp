/*
 * Creates the main window's menu bar. Each menu and item is added through the menus:: helpers, in
 * the order written and under a menuname constant. The bar is parented to the given widget and
 * returned for the caller to install.
 */
#include "ui/game/menu_bar1.h"

#include "ui/kit/edit_menu.h"
#include "ui/kit/menu_items.h"
#include "ui/kit/menu_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QMenuBar *createMenuBar1(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(menuname::MenuBar1);

    QMenu *file = menus::addMenu(bar, menuname::FileMenu, QObject::tr("&File"));
    menus::addItem(file, menuname::FilePrintHelp, QObject::tr("Print Help"),
                   QKeySequence(QStringLiteral("Ctrl+P")));
    // QuitRole lets Qt move Quit into the application menu on macOS, with that platform's usual
    // shortcut.
    menus::addItem(file, menuname::FileQuit, QObject::tr("&Quit"),
                   QKeySequence(QStringLiteral("Ctrl+Q")))
        ->setMenuRole(QAction::QuitRole);

    addEditMenu(bar);

    QMenu *sound = menus::addMenu(bar, menuname::SoundMenu, QObject::tr("Sound"));
    // Both items are checkable on their own; this builder puts them in no exclusive group.
    menus::addItem(sound, menuname::SoundOn, QObject::tr("On"))->setCheckable(true);
    menus::addItem(sound, menuname::SoundOff, QObject::tr("Off"))->setCheckable(true);

    QMenu *maintenance =
        menus::addMenu(bar, menuname::WordMaintenanceMenu, QObject::tr("Word Maintenance"));
    menus::addItem(maintenance, menuname::WordMaintenanceShowMaintenance,
                   QObject::tr("Show Maintenance"));
    menus::addItem(maintenance, menuname::WordMaintenanceImportWords, QObject::tr("Import Words…"));
    menus::addItem(maintenance, menuname::WordMaintenanceExportWordList,
                   QObject::tr("Export Word List…"));

    QMenu *search = menus::addMenu(bar, menuname::SearchMenu, QObject::tr("Search"));
    menus::addItem(search, menuname::SearchFindWords, QObject::tr("Find Words…"),
                   QKeySequence(QStringLiteral("Ctrl+F")));
    menus::addItem(search, menuname::SearchDefineWord, QObject::tr("Define Word…"),
                   QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    // The separator gets a name too, so it can be found by name like the items.
    menus::addSeparator(search, menuname::UntitledSearch0);
    menus::addItem(search, menuname::SearchShowScores, QObject::tr("Show Scores"))
        ->setCheckable(true);
    search->setToolTipsVisible(true); // why an item is disabled

    QMenu *update =
        menus::addMenu(bar, menuname::CheckforUpdateMenu, QObject::tr("Check for Update"));
    menus::addItem(update, menuname::CheckforUpdateCheckNow, QObject::tr("Check Now"));

    QMenu *help = menus::addMenu(bar, menuname::HelpMenu, QObject::tr("Help "));
    menus::addItem(help, menuname::HelpShowHelp, QObject::tr("Show Help"));
    // AboutRole lets Qt place this item in the application menu on macOS.
    menus::addItem(help, menuname::HelpAboutBox, QObject::tr("About..."))
        ->setMenuRole(QAction::AboutRole);

    // Not yet shown in any window; Window1::Layout installs it with setMenuBar.
    return bar;
}
