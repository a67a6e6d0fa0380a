// The main window's menu commands: MenuBar1's items bound to their handlers by name, and the
// handlers, which open the other windows, print the help, set the sound, import and export.
#include "ui/game/window1.h"

#include "core/preferences.h"
#include "core/user_word_list.h"
#include "ui/desktop/desktop.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/kit/menu_handlers.h"
#include "ui/kit/menu_names.h"
#include "ui/kit/show_in_front.h"
#include "ui/update/self_test.h"
#include "ui/word_list/maintenance.h"
#include "ui/word_list/word_list_transfer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction *Window1::menuItem(const QString &name) const
{
    return menuBar()->findChild<QAction *>(name);
}

void Window1::setMenuHandler(const QString &itemName, std::function<bool()> handler)
{
    m_menuHandlers->set(itemName, std::move(handler));
}

void Window1::AddMenuHandlers()
{
    // Every item looks its handler up by name when chosen, so handlers registered later count.
    m_menuHandlers = new MenuHandlers(menuBar());
    setMenuHandler(menuname::CheckforUpdateCheckNow,
                   [this] { return _CheckforUpdateCheckNow_Action(); });
    setMenuHandler(menuname::FilePrintHelp, [this] { return _FilePrintHelp_Action(); });
    setMenuHandler(menuname::HelpAboutBox, [this] { return _HelpAboutBox_Action(); });
    setMenuHandler(menuname::HelpShowHelp, [this] { return _HelpShowHelp_Action(); });
    setMenuHandler(menuname::SoundOn, [this] { return _SoundOn_Action(); });
    setMenuHandler(menuname::SoundOff, [this] { return _SoundOff_Action(); });
    setMenuHandler(menuname::WordMaintenanceShowMaintenance,
                   [this] { return _WordMaintenanceShowMaintenance_Action(); });
    setMenuHandler(menuname::WordMaintenanceImportWords,
                   [this] { return _WordMaintenanceImportWords_Action(); });
    setMenuHandler(menuname::WordMaintenanceExportWordList,
                   [this] { return _WordMaintenanceExportWordList_Action(); });
    setMenuHandler(menuname::SearchFindWords, [this] { return _SearchFindWords_Action(); });
    setMenuHandler(menuname::SearchShowScores, [this] { return _SearchShowScores_Action(); });
    setMenuHandler(menuname::SearchDefineWord, [this] { return _SearchDefineWord_Action(); });

    connect(FileQuit(), &QAction::triggered, this, &QWidget::close);

    // Define Word… looks again for definitions that were not there (installed since).
    if (auto *search = menuBar()->findChild<QMenu *>(menuname::SearchMenu))
        connect(search, &QMenu::aboutToShow, this, &Window1::updateDefineWordItem);

    // Show Help and About... stay enabled whenever the menu bar is shown.
    if (auto *help = menuBar()->findChild<QMenu *>(menuname::HelpMenu)) {
        connect(help, &QMenu::aboutToShow, this, [this] {
            HelpShowHelp()->setEnabled(true);
            HelpAboutBox()->setEnabled(true);
        });
    }
}

bool Window1::_CheckforUpdateCheckNow_Action()
{
    showSelfTest(this);
    return true;
}

bool Window1::_FilePrintHelp_Action()
{
    return Help::printHelpText();
}

bool Window1::_HelpAboutBox_Action()
{
    showAboutBox(this, desktop().availableScreenHeight());
    return true;
}

bool Window1::_HelpShowHelp_Action()
{
    Help::showInFront();
    return true;
}

bool Window1::_SoundOn_Action()
{
    prefModule::SoundFlag = true;
    SoundOn()->setChecked(true);
    SoundOff()->setChecked(false);
    return true;
}

bool Window1::_SoundOff_Action()
{
    prefModule::SoundFlag = false;
    SoundOff()->setChecked(true);
    SoundOn()->setChecked(false);
    return true;
}

bool Window1::_WordMaintenanceShowMaintenance_Action()
{
    Maintenance *m = Maintenance::instance(m_wordList);
    // Placed before it is first shown, so that it never appears elsewhere first.
    if (!m->testAttribute(Qt::WA_Resized))
        m->adjustSize();
    m->setGeometry(QRect(QPoint(50, 70), m->size()));
    showInFront(m);
    return true;
}

bool Window1::_WordMaintenanceImportWords_Action()
{
    return importWordsCommand(this, m_wordList);
}

bool Window1::_WordMaintenanceExportWordList_Action()
{
    return exportWordListCommand(this, m_wordList);
}
