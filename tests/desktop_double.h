#pragma once
// A stand-in for the desktop, installed for as long as it lives: it records what the program
// asks (addresses opened, beeps, message boxes, print dialogs, quits, laser sounds) and never
// opens, shows, plays or ends anything. Make one per test (a member set up in init() and reset in
// cleanup(), or a local), so that every test starts from a clean record and the real desktop is
// back once the test ends.
#include "ui/system_desktop.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class DesktopDouble : public SystemDesktop
{
public:
    DesktopDouble() : m_previous(installDesktop(this)) {}
    ~DesktopDouble() override { installDesktop(m_previous); }
    DesktopDouble(const DesktopDouble &) = delete;
    DesktopDouble &operator=(const DesktopDouble &) = delete;

    QList<QUrl> opened;
    int beeps = 0;
    QStringList messages; // the text of every message box run
    int printDialogs = 0;
    std::optional<int> quitStatus;
    int laserPlays = 0;

    // The screen height to report; unset, the real screen's.
    std::optional<int> screenHeight;
    // Answers a message box; unset, the box is not shown and no button is pressed.
    std::function<QAbstractButton *(QMessageBox &)> answerMessage;
    // Answers the print dialog with a printer; unset, the dialog is cancelled.
    std::function<std::unique_ptr<QPrinter>()> answerPrintDialog;

    void openUrl(const QUrl &url) override { opened << url; }
    void beep() override { ++beeps; }
    QAbstractButton *runMessageBox(QMessageBox &box) override
    {
        messages << box.text();
        return answerMessage ? answerMessage(box) : nullptr;
    }
    std::unique_ptr<QPrinter> runPrintDialog() override
    {
        ++printDialogs;
        return answerPrintDialog ? answerPrintDialog() : nullptr;
    }
    void quit(int status) override { quitStatus = status; }
    int availableScreenHeight() override
    {
        return screenHeight ? *screenHeight : SystemDesktop::availableScreenHeight();
    }
    void playLaser() override { ++laserPlays; }

private:
    Desktop *m_previous;
};
