/*
 * Imports word files into the user's list and exports it, for the menu commands and for files
 * dropped on a window. importWordFiles reads the files with a progress dialog and reports a
 * problem or an empty result. It then asks Add or Replace, merges the words with a progress
 * dialog, and hands the merge to UserWordList::replaceAll. For an add, a remake callback merges
 * again from whatever the file holds at save time. Drops are caught by an event filter on the
 * window and imported after the drop event has returned.
 */
#include "ui/word_list/word_list_transfer.h"

#include "core/named_files.h"
#include "core/user_word_list.h"
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "ui/desktop/background_work.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/plain_message.h"
#include "ui/kit/export_rows.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using wordimport::Mode;

namespace {

// Strips folders and keeps order, so messages and the summary name files by base name only.
QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

// Add, Replace or nothing (Cancel, or the box closed).
std::optional<Mode> askAddOrReplace(QWidget *parent, const QString &files, qsizetype fileCount,
                                    qsizetype count)
{
    // A count of 1 gives "word"; any other count, including 0, gives "words".
    const QString words = wordstore::formatCount(count) +
                          (count == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
    auto *box = new QMessageBox(QMessageBox::Question, QObject::tr("Import Words"),
                                QObject::tr("%1 %2 %3. Add them to your word list, or replace "
                                            "your word list with them?")
                                    .arg(files, wordimport::holdVerb(fileCount), words),
                                QMessageBox::NoButton, parent);
    // Plain text keeps file names containing markup characters from being read as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(box->addButton(QObject::tr("Add"), QMessageBox::AcceptRole));
    box->addButton(QObject::tr("Replace"), QMessageBox::DestructiveRole);
    // Escape and Cancel end in the default branch below, as does any role other than Accept or
    // Destructive.
    box->setEscapeButton(box->addButton(QMessageBox::Cancel));
    switch (runOwnedMessageBox(box)) {
    case QMessageBox::AcceptRole:
        return Mode::Add;
    case QMessageBox::DestructiveRole:
        return Mode::Replace;
    default:
        return std::nullopt;
    }
}

// The filter is parented to the window, so Qt deletes it along with the window.
class WordFileDrops : public QObject
{
public:
    WordFileDrops(QWidget *window, wordstore::UserWordList &list)
        : QObject(window), m_window(window), m_list(list)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only events sent to the window itself are handled; its child widgets pass through
        // untouched.
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            if (!localFiles(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            // The event is consumed whether or not the drag is accepted, so a drag carrying no
            // local files is shown as refused.
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QStringList paths = localFiles(drop->mimeData());
            if (paths.isEmpty())
                return true;
            drop->acceptProposedAction();
            // Not inside the drop: the dragging program waits until the drop returns.
            QTimer::singleShot(0, m_window, [window = m_window, list = &m_list, paths] {
                importWordFiles(window, *list, paths);
            });
            return true;
        }
        default:
            return false;
        }
    }

private:
    static QStringList localFiles(const QMimeData *mime)
    {
        QStringList paths;
        if (!mime || !mime->hasUrls())
            return paths;
        for (const QUrl &url : mime->urls()) {
            // One non-local URL empties the whole result, so a mixed drag is refused entirely
            // rather than imported in part.
            if (!url.isLocalFile())
                return {};
            paths.append(url.toLocalFile());
        }
        return paths;
    }

    QWidget *m_window;
    wordstore::UserWordList &m_list;
};

} // namespace

void importWordFiles(QWidget *parent, wordstore::UserWordList &list, const QStringList &paths)
{
    // An empty path list, such as from a cancelled open dialog, does nothing.
    if (paths.isEmpty())
        return;
    const QString title = QObject::tr("Import Words");
    const QString files = wordimport::namedFiles(fileNames(paths));

    std::optional<wordimport::ImportedWords> read;
    // A false return from runWithProgress ends the import without a message. The work itself
    // returns false when readWordFiles yields no result.
    if (!runWithProgress(parent, QObject::tr("Reading %1…").arg(files),
                         [&](const wordimport::Progress &progress) {
                             read = wordimport::readWordFiles(paths, progress);
                             return read.has_value();
                         }))
        return;
    if (read->problem != wordimport::Problem::None) {
        showPlainMessage(
            parent, QMessageBox::Warning, title,
            QObject::tr("Could not import words from %1: %2. Your word list is unchanged.")
                .arg(QFileInfo(read->problemPath).fileName(), wordimport::problemText(*read)));
        return;
    }
    // The verb from holdVerb follows the number of files, not the number of words.
    if (read->words.isEmpty()) {
        showPlainMessage(parent, QMessageBox::Warning, title,
                         QObject::tr("%1 %2 no words. Your word list is unchanged.")
                             .arg(files, wordimport::holdVerb(paths.size())));
        return;
    }
    const std::optional<Mode> mode =
        askAddOrReplace(parent, files, paths.size(), read->words.size());
    if (!mode)
        return;

    // Merged off the GUI thread; should the file change meanwhile (another copy saved its words),
    // the merge is made again from the file's words as the list is saved.
    const auto merge = [&](const wordstore::WordStore &list) {
        std::optional<wordimport::MergedList> result;
        if (!runWithProgress(parent, QObject::tr("Adding the words of %1…").arg(files),
                             [&](const wordimport::Progress &progress) {
                                 result =
                                     wordimport::mergeImported(list, read->words, *mode, progress);
                                 return result.has_value();
                             }))
            result.reset(); // cancelled
        return result;
    };
    // A list that would be too large to read back, or to make in the memory there is.
    wordimport::Problem refusal = wordimport::Problem::None;
    const auto refuse = [&] {
        showPlainMessage(
            parent, QMessageBox::Warning, title,
            QObject::tr("Could not import words from %1: %2. Your word list is unchanged.")
                .arg(files, wordimport::problemText(refusal)));
    };
    std::optional<wordimport::MergedList> merged = merge(list.listToEdit());
    if (!merged)
        return;
    // A merge that is too large is refused before anything is saved.
    if (merged->tooLarge()) {
        refusal = merged->problem;
        refuse();
        return;
    }
    const wordstore::UserWordList::Remake remake =
        [&](const wordstore::WordStore &current) -> std::optional<wordstore::WordStore> {
        std::optional<wordimport::MergedList> again = merge(current);
        if (!again || again->tooLarge()) {
            if (again)
                refusal = again->problem;
            return std::nullopt;
        }
        merged = std::move(again);
        return merged->words;
    };
    using Outcome = wordstore::UserWordList::Outcome;
    // A replacement does not depend on what the file holds, so it passes an empty Remake; only an
    // add is merged again.
    const bool replacing = *mode == Mode::Replace;
    // A new list replaces whatever the file holds now; added words join what it holds now.
    const Outcome outcome = list.replaceAll(merged->words, replacing,
                                            replacing ? wordstore::UserWordList::Remake() : remake);
    if (outcome == Outcome::Busy) {
        showPlainMessage(parent, QMessageBox::Warning, title,
                         QObject::tr("Another copy of Tilewise Aid is changing your word list. "
                                     "Your word list is unchanged; try again in a moment."));
        return;
    }
    if (outcome == Outcome::Stopped) {
        // Stopped with no refusal means the merge was cancelled during the save, which is not
        // reported.
        if (refusal != wordimport::Problem::None)
            refuse();
        return;
    }
    // Reached for every outcome other than Busy and Stopped, including a failed write, so the
    // words are usable at once either way.
    list.publish(); // the game uses the imported words at once
    const bool saved = outcome == Outcome::Saved;
    QString summary = wordimport::importSummary(fileNames(paths), *mode, *read, *merged);
    // Any outcome here other than Saved means the file was not written, and the message becomes a
    // warning.
    if (!saved)
        summary += QLatin1Char(' ') +
                   QObject::tr("Your word-list file could not be written, so these words last "
                               "only until you quit; export them to keep them.");
    showPlainMessage(parent, saved ? QMessageBox::Information : QMessageBox::Warning, title,
                     summary);
}

// Always returns true, whether files were chosen or not.
bool importWordsCommand(QWidget *parent, wordstore::UserWordList &list)
{
    importWordFiles(
        parent, list,
        desktop().chooseFilesToOpen(parent, QObject::tr("Import Words"),
                                    QObject::tr("Text files (*.txt *.lst *.dic);;All files (*)")));
    return true;
}

bool exportWordListCommand(QWidget *parent, const wordstore::UserWordList &list)
{
    // The export is given the list's current words; any cancellation is handled inside exportRows.
    exportRows(parent, list.words(), QObject::tr("Export Word List"));
    return true;
}

void acceptWordFileDrops(QWidget *window, wordstore::UserWordList &list)
{
    window->setAcceptDrops(true);
    // The filter receives the window's drag and drop events only because drops were enabled on the
    // line above.
    window->installEventFilter(new WordFileDrops(window, list));
}
