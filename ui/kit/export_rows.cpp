/*
 * Exports a selection of rows through a fixed sequence of steps. It asks for a target in the
 * desktop's save dialog, refuses the program's own word-list file, and asks before replacing an
 * existing file. It then writes the rows with wordimport::exportWords and reports the outcome in a
 * plain message. A cancel or refusal at any step ends the flow before anything is written.
 */
#include "ui/kit/export_rows.h"

#include "core/word_import.h"
#include "core/word_list_file.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/plain_message.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

bool isWordListFile(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo own(wordstore::wordListPath());
    // Absolute paths are compared first, which works even for a file that does not exist yet.
    // Canonical paths also resolve links and "..", but only an existing file has one, hence the
    // exists() test.
    return target.absoluteFilePath() == own.absoluteFilePath() ||
           (target.exists() && target.canonicalFilePath() == own.canonicalFilePath());
}

// The save dialog leaves this question to the program, so that the program's own word list is
// refused before anything is asked.
bool confirmReplace(QWidget *parent, const QString &caption, const QString &name)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, caption,
                        QObject::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                        QMessageBox::Yes | QMessageBox::No, parent);
    // Plain text, so that a file name is never read as markup.
    box->setTextFormat(Qt::PlainText);
    // Enter keeps the existing file.
    box->setDefaultButton(QMessageBox::No);
    // Only a result equal to YesRole counts as consent; anything else keeps the file.
    return runOwnedMessageBox(box) == QMessageBox::YesRole;
}

} // namespace

void exportRows(QWidget *parent, const wordstore::WordSelection &rows, const QString &caption)
{
    const QString path =
        desktop().chooseFileToSave(parent, caption, QStringLiteral("words.txt"),
                                   QObject::tr("Text files (*.txt);;All files (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (isWordListFile(path)) {
        showPlainMessage(
            parent, QMessageBox::Warning, caption,
            QObject::tr("%1 is the program's own word list; Word Maintenance keeps it. Choose "
                        "another file.")
                .arg(name));
        return;
    }
    // This check comes after the own-file check, so the word list is refused before any question
    // is asked.
    if (QFileInfo(path).exists() && !confirmReplace(parent, caption, name))
        return;
    if (!wordimport::exportWords(path, rows)) {
        showPlainMessage(
            parent, QMessageBox::Warning, caption,
            QObject::tr("Could not save the words to %1: it could not be written there.")
                .arg(name));
        return;
    }
    // For example, n = 1 with "words.txt" gives "Saved 1 word to words.txt."
    const qsizetype n = rows.size();
    showPlainMessage(parent, QMessageBox::Information, caption,
                     QObject::tr("Saved %1 %2 to %3.")
                         .arg(wordstore::formatCount(n),
                              n == 1 ? QObject::tr("word") : QObject::tr("words"), name));
}
