/*
 * Starts the program: prepares Module1's generator, then shows the main window, which termination
 * signals close.
 */
#include "ui/app.h"

#include "core/module1.h"
#include "ui/termination_signals.h"
#include "ui/window1.h"

namespace App {

void Event_Open()
{
    Module1::generator();
    Window1 *window = Window1::instance();
    closeOnTerminationSignals(window);
    window->show();
}

} // namespace App
