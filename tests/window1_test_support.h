#pragma once
// Shared set-up of the main-window tests: a private preferences folder and a fresh window per
// test. Each test also stands in for the desktop (desktop_double.h), so that quitting records
// its status instead of ending the test's event loops.
#include "core/module1.h"
#include "core/preferences.h"
#include "core/user_word_list.h"
#include "desktop_double.h"
#include "ui/game/window1.h"
#include "ui/word_list/maintenance.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace window1test {

// Points XDG_CONFIG_HOME at a fresh temporary folder for as long as it lives.
struct PrivateConfigFolder
{
    QTemporaryDir dir;
    PrivateConfigFolder() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    QString file(const QString &name) const { return dir.filePath(name); }
};

// The user's word list that the windows under test share, as the program's windows share the
// one the program makes for its whole run.
inline std::unique_ptr<wordstore::UserWordList> &wordListSlot()
{
    static std::unique_ptr<wordstore::UserWordList> list;
    return list;
}

// The shared word list, made on first use (its file is the one in the preferences folder).
inline wordstore::UserWordList &wordList()
{
    if (!wordListSlot())
        wordListSlot() = std::make_unique<wordstore::UserWordList>();
    return *wordListSlot();
}

// Deletes the main window, if any, without running its close handler.
inline void discardWindow()
{
    delete Window1::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes an open Maintenance window the way the player does, then discards the main window.
inline void discardWindows()
{
    if (Maintenance *m = Maintenance::existing())
        m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    discardWindow();
}

// A new main window in its initial state, shown and active, holding the given word list.
inline Window1 *freshWindow(const std::optional<QStringList> &dictionary = std::nullopt)
{
    discardWindow();
    // A fresh list too, read from the preferences folder the test uses now.
    delete Maintenance::existing();
    wordListSlot().reset();
    Module1::MyLettersFlag = false;
    Module1::RandomWord.clear();
    Module1::Word.clear();
    prefModule::reset();
    Window1 *w = Window1::instance(wordList());
    if (dictionary)
        w->setMyDictionary(*dictionary);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("main window did not become active");
    return w;
}

// Chooses the letter D and presses New, as a player does, until the hidden word is "dog" (the
// tests' lists hold few D words). False if it never comes up.
inline bool startDogPuzzle(Window1 *w)
{
    w->SelectedLetter->setCurrentIndex(3);
    for (int i = 0; i < 200; ++i) {
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        if (Module1::RandomWord == QLatin1String("dog"))
            return true;
    }
    return false;
}

// The row shown at the top of the results table.
inline int topRow(const Window1 *w)
{
    return w->LB1->indexAt(QPoint(2, 2)).row();
}

inline int currentRow(const Window1 *w)
{
    return w->LB1->currentIndex().row();
}

inline QColor background(const QLineEdit *field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace window1test
