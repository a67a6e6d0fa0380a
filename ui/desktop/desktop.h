#pragma once
// What the program asks of the desktop it runs on: open an address, beep, run a message box, the
// print dialog, a file dialog or a question for a line of text, show the progress of long work, end
// the program, tell the screen's height, play the laser sound. Windows ask desktop() for these,
// never Qt directly, so that a test can stand in for the whole desktop at once (installDesktop) and
// a run of tests never opens a browser, a dialog or a sound device.
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QMessageBox;
class QPrinter;
class QProgressDialog;
class QUrl;
class QWidget;

class Desktop
{
public:
    virtual ~Desktop() = default;

    // Opens a web or mail address with the user's handler.
    virtual void openUrl(const QUrl &url) = 0;
    virtual void beep() = 0;
    // Runs a prepared message box modally; returns the button pressed, or nullptr when none was
    // (or the box was deleted while it ran).
    virtual QAbstractButton *runMessageBox(QMessageBox &box) = 0;
    // Shows the print dialog; returns the printer for the job, or nullptr when it was cancelled.
    virtual std::unique_ptr<QPrinter> runPrintDialog() = 0;
    // The open dialog: the files chosen (none: cancelled).
    virtual QStringList chooseFilesToOpen(QWidget *parent, const QString &caption,
                                          const QString &filter) = 0;
    // The save dialog, suggesting a name in the home folder: the file named (empty: cancelled).
    // It does not ask about replacing a file that exists: the caller does, once it has checked
    // the name.
    virtual QString chooseFileToSave(QWidget *parent, const QString &caption,
                                     const QString &suggestedName, const QString &filter) = 0;
    // Asks for one line of text in a small dialog: the text given (empty: cancelled).
    virtual QString askForText(QWidget *parent, const QString &caption, const QString &prompt) = 0;
    // How long long work runs before its progress dialog shows; short work never shows one.
    virtual int progressDelayMs() = 0;
    // Shows the progress dialog of long work.
    virtual void showProgress(QProgressDialog &dialog) = 0;
    // Ends the event loop with an exit status.
    virtual void quit(int status) = 0;
    // The main screen's available height: the screen less the panels and docks.
    virtual int availableScreenHeight() = 0;
    // Plays the laser sound once when it can be loaded; otherwise does nothing.
    virtual void playLaser() = 0;
};

// The desktop in use: the system's, unless another was installed.
Desktop &desktop();

// Puts replacement in place of the desktop in use (nullptr: the system's again) and returns the
// one it replaced (nullptr when that was the system's).
Desktop *installDesktop(Desktop *replacement);
