#pragma once
// What the word-list import and export hand to the desktop: its file dialogs, modal message
// boxes and the progress dialog of long work. Tests replace them; resetWordFileDesktop()
// restores the real ones.
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QMessageBox;
class QProgressDialog;
class QWidget;

struct WordFileDesktop
{
    // The desktop's open dialog for text files; the files chosen (none: cancelled).
    std::function<QStringList(QWidget *parent)> chooseFilesToImport;
    // The desktop's save dialog; the file named (empty: cancelled).
    std::function<QString(QWidget *parent, const QString &caption, const QString &suggestedName)>
        chooseFileToExport;
    // Runs a prepared message box modally and returns the button pressed (nullptr if none).
    std::function<QAbstractButton *(QMessageBox &)> runModal;
    // How long work runs before its progress dialog shows; short work never shows one.
    int progressDelayMs = 400;
    // Told when a progress dialog shows (nothing by default).
    std::function<void(QProgressDialog &)> progressShown;
};

WordFileDesktop &wordFileDesktop();
void resetWordFileDesktop();
