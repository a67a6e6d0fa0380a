#pragma once
// The system desktop without its sound and without ending the event loop, installed for as long
// as it lives: a benchmark closes and reopens the main window many times in one process.
#include "ui/desktop/system_desktop.h"

class QuietDesktop : public InstalledDesktop
{
public:
    void quit(int) override {}
    void playLaser() override {}
};
