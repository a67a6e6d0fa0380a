#pragma once
// A stand-in for the desktop, installed for as long as it lives: it records what the program
// asks (addresses opened, beeps, message boxes, print, file and text dialogs, quits, laser sounds)
// and never opens, plays or ends anything, nor shows a dialog of the desktop's. Make one per test
// (a member set up in init() and reset in cleanup(), or a local), so that every test starts from a
// clean record and the real desktop is back once the test ends.
#include "ui/desktop/system_desktop.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class DesktopDouble : public InstalledDesktop
{
public:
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
    // Answer the file dialogs with the files chosen; unset, they are cancelled.
    std::function<QStringList(const QString &caption)> answerOpenDialog;
    std::function<QString(const QString &caption, const QString &suggestedName)> answerSaveDialog;
    // Answers the question for a line of text; unset, it is cancelled. Every prompt is recorded.
    std::function<QString(const QString &prompt)> answerText;
    QStringList textPrompts;
    // How long long work runs before its progress dialog shows; unset, the system's delay.
    std::optional<int> progressDelay;
    // Told when a progress dialog shows (after it is shown), e.g. to press its Cancel.
    std::function<void(QProgressDialog &)> onProgressShown;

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
    QStringList chooseFilesToOpen(QWidget *, const QString &caption, const QString &) override
    {
        return answerOpenDialog ? answerOpenDialog(caption) : QStringList();
    }
    QString chooseFileToSave(QWidget *, const QString &caption, const QString &suggestedName,
                             const QString &) override
    {
        return answerSaveDialog ? answerSaveDialog(caption, suggestedName) : QString();
    }
    QString askForText(QWidget *, const QString &, const QString &prompt) override
    {
        textPrompts << prompt;
        return answerText ? answerText(prompt) : QString();
    }
    int progressDelayMs() override
    {
        return progressDelay ? *progressDelay : SystemDesktop::progressDelayMs();
    }
    void showProgress(QProgressDialog &dialog) override
    {
        dialog.show();
        if (onProgressShown)
            onProgressShown(dialog);
    }
    void quit(int status) override { quitStatus = status; }
    int availableScreenHeight() override
    {
        return screenHeight ? *screenHeight : SystemDesktop::availableScreenHeight();
    }
    void playLaser() override { ++laserPlays; }
};
