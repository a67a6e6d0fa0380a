// The main window at the board: the words that the Find Words window asks for, the found lists
// ordered by score, and the Show Scores command with the options file it is kept in.
#include "ui/game/window1.h"

#include "core/board_search_threads.h"
#include "core/finders.h"
#include "core/score_order.h"
#include "ui/find_words/find_words.h"
#include "ui/kit/announce.h"
#include "ui/kit/show_in_front.h"
#include "ui/kit/word_list_model.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QThreadPool>

namespace {

// The list's letter signatures let every search pass over most rows. They are made on a thread
// of the pool, while the player types, so that neither the window nor a search waits for them;
// a search that comes first reads every row, as it would without them. The application waits
// for the pool's threads before it ends.
void makeLetterSignaturesBeside(const wordstore::WordStore &words)
{
    if (words.isEmpty() || !words.madeLetterSignatures().empty())
        return;
    QThreadPool::globalInstance()->start([words] { words.letterSignatures(); });
}

} // namespace

bool Window1::_SearchFindWords_Action()
{
    makeLetterSignaturesBeside(MyDictionary);
    FindWords *find = FindWords::instance(this);
    connect(find, &FindWords::findRequested, this, &Window1::FindWords_FindRequested,
            Qt::UniqueConnection);
    showInFront(find);
    return true;
}

void Window1::FindWords_FindRequested(const board::Query &query)
{
    const QString countBefore = Notice->text();
    startListing();
    makeLetterSignaturesBeside(MyDictionary); // for a list the player has changed since
    showFound(board::findOnThreads(MyDictionary, query));
    Notice->setText(finders::countText(m_lb1Model->rowCount()));
    selectFirstLB1Row();
    // The player goes on in the table, as after any listing; the Find window stays open beside.
    activateWindow();
    LB1->setFocus();
    describeFromLabels();
    if (Notice->text() == countBefore)
        announce::nameChanged(Notice); // a new search, though the count reads as before
}

void Window1::showFound(const wordstore::WordSelection &rows)
{
    showFound(board::Matches{rows, {}});
}

void Window1::showFound(const board::Matches &found)
{
    m_found = found;
    m_lb1Model->setRows(m_boardOptions.showScores
                            ? board::orderedByScore(found, m_boardOptions.letterValues)
                            : found);
}

void Window1::loadBoardOptions()
{
    m_boardOptions = board::loadOptions();
    applyShowScores();
}

bool Window1::_SearchShowScores_Action()
{
    m_boardOptions.showScores = !m_boardOptions.showScores;
    // Kept at once; a file that cannot be written leaves the setting for this run alone.
    board::saveOptions(m_boardOptions);
    applyShowScores();
    return true;
}

void Window1::applyShowScores()
{
    SearchShowScores()->setChecked(m_boardOptions.showScores);
    m_lb1Model->showScores(m_boardOptions.showScores ? std::optional(m_boardOptions.letterValues)
                                                     : std::nullopt);
    if (!m_found)
        return;
    // The found list in its new order; the word the player was on stays the current one.
    const QModelIndex current = LB1->currentIndex();
    const qsizetype currentRow =
        current.isValid() ? m_lb1Model->rows().storeRow(current.row()) : -1;
    showFound(board::Matches(*m_found));
    if (currentRow < 0)
        return;
    const wordstore::WordSelection &rows = m_lb1Model->rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.storeRow(i) == currentRow) {
            LB1->setCurrentIndex(m_lb1Model->index(int(i)));
            LB1->scrollTo(m_lb1Model->index(int(i)));
            break;
        }
    }
}
