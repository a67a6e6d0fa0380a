#include "ui/app/app.h"

#include <QCoreApplication>

#include "core/module1.h"
#include "core/user_word_list.h"
#include "ui/app/termination_signals.h"
#include "ui/game/window1.h"

namespace App {

void Event_Open()
{
    Module1::generator();
    // The user's word list, for the whole run: the game plays with it, Word Maintenance and the
    // imports change it.
    auto *wordList = new wordstore::UserWordList(QString(), QCoreApplication::instance());
    Window1 *window = Window1::instance(*wordList);
    closeOnTerminationSignals(window);
    window->show();
}

} // namespace App
