/*
 * Imports and exports word lists. Files reach importWordFiles in two ways: from the Import Words
 * command's file dialog, or from a drop on a window, which WordFileDrops receives and passes on
 * through a zero-delay timer. An import reads the files under a progress dialog and stops on a
 * problem or an empty result. It then asks whether to add or replace, merges into the list held by
 * a Maintenance window (an open one, or a hidden one made for the import), saves through
 * takeWholeList and hands the result to the game. An export takes a list, refuses the program's
 * own word-list file, writes the rows and reports how many were saved.
 */
#include "ui/word_list_transfer.h"

#include "core/word_import.h"
#include "core/word_list_file.h"
#include "ui/background_work.h"
#include "ui/desktop.h"
#include "ui/maintenance.h"
#include "ui/plain_message.h"
#include "ui/window1.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using wordimport::Mode;

namespace {

// Keeps only the last part of each path, so messages name files rather than folders:
// "/a/b/words.txt" becomes "words.txt".
QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

// Add, Replace or nothing (Cancel, or the box closed).
std::optional<Mode> askAddOrReplace(QWidget *parent, const QString &files, qsizetype count)
{
    // A count of 1 reads "1 word"; any other count takes "words".
    const QString words = wordstore::formatCount(count) +
                          (count == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
    QMessageBox box(QMessageBox::Question, QObject::tr("Import Words"),
                    QObject::tr("%1 holds %2. Add them to your word list, or replace your word "
                                "list with them?")
                        .arg(files, words),
                    QMessageBox::NoButton, parent);
    // Shows file names exactly as typed, even when they hold characters that rich text would read
    // as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *add = box.addButton(QObject::tr("Add"), QMessageBox::AcceptRole);
    QPushButton *replace = box.addButton(QObject::tr("Replace"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(add);
    box.setEscapeButton(cancel);
    // Any answer other than Add or Replace, including Cancel, gives no mode, so the caller changes
    // nothing.
    QAbstractButton *chosen = desktop().runMessageBox(box);
    if (chosen == add)
        return Mode::Add;
    if (chosen == replace)
        return Mode::Replace;
    return std::nullopt;
}

// The absolute paths are compared first, which works even before the chosen file exists. Canonical
// paths are compared only when the target exists, so that two missing files, whose canonical paths
// are both empty, never count as the same file.
bool isWordListFile(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo own(wordstore::wordListPath());
    return target.absoluteFilePath() == own.absoluteFilePath() ||
           (target.exists() && target.canonicalFilePath() == own.canonicalFilePath());
}

class WordFileDrops : public QObject
{
public:
    explicit WordFileDrops(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Events of any other object pass through untouched.
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            // The drag is accepted only when every URL is a local file. The event is consumed
            // either way, so the window never handles drags itself.
            if (!localFiles(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QStringList paths = localFiles(drop->mimeData());
            if (paths.isEmpty())
                return true;
            drop->acceptProposedAction();
            // Not inside the drop: the dragging program waits until the drop returns.
            QTimer::singleShot(0, m_window,
                               [window = m_window, paths] { importWordFiles(window, paths); });
            return true;
        }
        default:
            return false;
        }
    }

private:
    // A single URL that is not a local file empties the whole result, so a mixed drop is refused
    // rather than partly imported.
    static QStringList localFiles(const QMimeData *mime)
    {
        QStringList paths;
        if (!mime || !mime->hasUrls())
            return paths;
        for (const QUrl &url : mime->urls()) {
            if (!url.isLocalFile())
                return {};
            paths.append(url.toLocalFile());
        }
        return paths;
    }

    // This is also the filter's parent, so the filter is deleted along with the window.
    QWidget *m_window;
};

} // namespace

void importWordFiles(QWidget *parent, const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const QString title = QObject::tr("Import Words");
    const QString files = fileNames(paths).join(QStringLiteral(", "));

    std::optional<wordimport::ImportedWords> read;
    // When the reading returns no result, the callback reports false and the import ends without a
    // message.
    if (!runWithProgress(parent, QObject::tr("Reading %1…").arg(files),
                         [&](const wordimport::Progress &progress) {
                             read = wordimport::readWordFiles(paths, progress);
                             return read.has_value();
                         }))
        return;
    // A problem names only the file it came from, through problemPath, not the whole joined list.
    if (read->problem != wordimport::Problem::None) {
        showPlainMessage(
            parent, QMessageBox::Warning, title,
            QObject::tr("Could not import words from %1: %2. Your word list is unchanged.")
                .arg(QFileInfo(read->problemPath).fileName(), wordimport::problemText(*read)));
        return;
    }
    if (read->words.isEmpty()) {
        showPlainMessage(parent, QMessageBox::Warning, title,
                         QObject::tr("%1 holds no words. Your word list is unchanged.").arg(files));
        return;
    }
    const std::optional<Mode> mode = askAddOrReplace(parent, files, read->words.size());
    if (!mode)
        return;

    // The user's list lives in the Maintenance window; a hidden one is made to hold it while the
    // import runs, as at start-up.
    QPointer<Maintenance> window = Maintenance::existing();
    // Records whether the window existed before, because only a window made here is deleted
    // afterwards.
    const bool wasOpen = window;
    if (!wasOpen) {
        Window1 *game = Window1::existing();
        window = game ? game->wordListWindow() : Maintenance::instance();
    }
    // The list is copied before the merge starts, so the merge works on a fixed snapshot.
    const wordstore::WordStore list = window->listToEdit();
    std::optional<wordimport::MergedList> merged;
    const bool done =
        runWithProgress(parent, QObject::tr("Adding the words of %1…").arg(files),
                        [&](const wordimport::Progress &progress) {
                            merged = wordimport::mergeImported(list, read->words, *mode, progress);
                            return merged.has_value();
                        });
    // The QPointer becomes null if the window was destroyed while the progress dialog ran; nothing
    // is applied then.
    if (!window)
        return;
    if (!done || merged->tooLarge) {
        if (!wasOpen)
            delete window.data(); // never closed: the game keeps its list
        if (done)
            showPlainMessage(
                parent, QMessageBox::Warning, title,
                QObject::tr("Could not import words from %1: %2. Your word list is unchanged.")
                    .arg(files, wordimport::problemText(merged->problem)));
        return;
    }
    // The second argument is true only for Replace. When saved is false the list is still taken,
    // and the summary warns that it lasts only until the program quits.
    const bool saved = window->takeWholeList(merged->words, *mode == Mode::Replace);
    if (wasOpen) {
        window->handToGame();
    } else {
        window->close(); // hands the list to the game
        delete window.data();
    }
    QString summary = wordimport::importSummary(fileNames(paths), *mode, *read, *merged);
    if (!saved)
        summary += QLatin1Char(' ') +
                   QObject::tr("Your word-list file could not be written, so these words last "
                               "only until you quit; export them to keep them.");
    showPlainMessage(parent, saved ? QMessageBox::Information : QMessageBox::Warning, title,
                     summary);
}

bool importWordsCommand(QWidget *parent)
{
    // A cancelled dialog gives an empty list, which importWordFiles returns on at once.
    importWordFiles(parent, desktop().chooseFilesToOpen(
                                parent, QObject::tr("Import Words"),
                                QObject::tr("Text files (*.txt *.lst *.dic);;All files (*)")));
    return true;
}

bool exportWordListCommand(QWidget *parent)
{
    // Takes the store of an open Maintenance window first, then the game's MyDictionary; with
    // neither, the empty store is exported.
    wordstore::WordStore list;
    if (Maintenance *window = Maintenance::existing())
        list = window->wordStore();
    else if (Window1 *game = Window1::existing())
        list = game->MyDictionary;
    exportRows(parent, list, QObject::tr("Export Word List"));
    return true;
}

void exportRows(QWidget *parent, const wordstore::WordSelection &rows, const QString &caption)
{
    const QString path =
        desktop().chooseFileToSave(parent, caption, QStringLiteral("words.txt"),
                                   QObject::tr("Text files (*.txt);;All files (*)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    // Refuses to write over the file that Word Maintenance keeps.
    if (isWordListFile(path)) {
        showPlainMessage(
            parent, QMessageBox::Warning, caption,
            QObject::tr("%1 is the program's own word list; Word Maintenance keeps it. Choose "
                        "another file.")
                .arg(name));
        return;
    }
    if (!wordimport::exportWords(path, rows)) {
        showPlainMessage(
            parent, QMessageBox::Warning, caption,
            QObject::tr("Could not save the words to %1: it could not be written there.")
                .arg(name));
        return;
    }
    // With one row the message reads "Saved 1 word to words.txt."
    const qsizetype n = rows.size();
    showPlainMessage(parent, QMessageBox::Information, caption,
                     QObject::tr("Saved %1 %2 to %3.")
                         .arg(wordstore::formatCount(n),
                              n == 1 ? QObject::tr("word") : QObject::tr("words"), name));
}

void acceptWordFileDrops(QWidget *window)
{
    window->setAcceptDrops(true);
    // The filter is parented to the window, so it lives exactly as long as the window.
    window->installEventFilter(new WordFileDrops(window));
}
