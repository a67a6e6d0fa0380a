/*
 * Routes quitApplication to a replaceable function held in a function-local static, else
 * QCoreApplication::exit.
 */
#include "ui/quit.h"

#include <QCoreApplication>

namespace {
std::function<void(int)> &quitSlot()
{
    static std::function<void(int)> quit;
    return quit;
}
} // namespace

void quitApplication(int status)
{
    if (quitSlot())
        quitSlot()(status);
    else
        QCoreApplication::exit(status);
}

void setQuitFunction(std::function<void(int)> quit)
{
    quitSlot() = std::move(quit);
}
