#pragma once
// The system desktop without its sound and without ending the event loop, installed for as long
// as it lives: a benchmark closes and reopens the main window many times in one process.
#include "ui/system_desktop.h"

class QuietDesktop : public SystemDesktop
{
public:
    QuietDesktop() : m_previous(installDesktop(this)) {}
    ~QuietDesktop() override { installDesktop(m_previous); }
    QuietDesktop(const QuietDesktop &) = delete;
    QuietDesktop &operator=(const QuietDesktop &) = delete;

    void quit(int) override {}
    void playLaser() override {}

private:
    Desktop *m_previous;
};
