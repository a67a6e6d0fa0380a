/*
 * Builds the real desktop hooks: Qt's open and save dialogs, both starting in the home folder, and
 * a message box run with exec(). It also keeps one shared set of hooks that callers may change,
 * and that resetWordFileDesktop() rebuilds.
 */
#include "ui/word_file_desktop.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

WordFileDesktop realDesktop()
{
    WordFileDesktop desktop;
    desktop.chooseFilesToImport = [](QWidget *parent) {
        return QFileDialog::getOpenFileNames(
            parent, QObject::tr("Import Words"), QDir::homePath(),
            QObject::tr("Text files (*.txt *.lst *.dic);;All files (*)"));
    };
    desktop.chooseFileToExport = [](QWidget *parent, const QString &caption,
                                    const QString &suggestedName) {
        return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggestedName),
                                            QObject::tr("Text files (*.txt);;All files (*)"));
    };
    desktop.runModal = [](QMessageBox &box) {
        box.exec();
        // clickedButton() is read after exec() returns, so it names the button that ended the
        // dialog.
        return box.clickedButton();
    };
    return desktop;
}

} // namespace

WordFileDesktop &wordFileDesktop()
{
    // Built on the first call only; later calls return the same object, so changes made through it
    // persist.
    static WordFileDesktop desktop = realDesktop();
    return desktop;
}

void resetWordFileDesktop()
{
    // Assigning a freshly built value also returns progressDelayMs to 400 and empties
    // progressShown.
    wordFileDesktop() = realDesktop();
}
