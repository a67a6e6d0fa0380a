/*
 * Attaches a copy menu to a word list: an event filter on the list and its viewport turns Ctrl+C
 * into copying the selected word, and any context-menu request into a menu of Copy, Copy All and
 * Export List. The filter object is a child of the list, so it lives and dies with it, and it
 * reads words from the model's store rather than from the shown text.
 */
#include "ui/list_copy_menu.h"

#include "core/word_import.h"
#include "ui/word_list_model.h"
#include "ui/word_list_transfer.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>

namespace {

class ListCopyMenu : public QObject
{
public:
    ListCopyMenu(QListView *list, const WordListModel *model)
        : QObject(list), m_list(list), m_model(model)
    {
        // Mouse context-menu requests arrive at the viewport and keyboard ones at the list, so
        // both are watched.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Ctrl+C is also the Edit menu's Copy, which acts on text fields only: taken here
            // while the list has the focus.
            if (watched == m_list && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
                // Accepting the override makes Qt deliver Ctrl+C to the list as a KeyPress instead
                // of firing the shortcut.
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (watched == m_list && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
                copySelected();
                return true;
            }
            return false;
        case QEvent::ContextMenu: {
            auto *request = static_cast<QContextMenuEvent *>(event);
            QPoint at = request->globalPos();
            if (request->reason() != QContextMenuEvent::Mouse) {
                // From the keyboard: beside the current word, or the list's corner.
                const QRect cell = m_list->visualRect(m_list->currentIndex());
                // The current word is used only when its centre is inside the viewport; a row
                // scrolled off screen falls back to (0, 0).
                const QPoint corner = cell.isValid() && m_list->viewport()->rect().contains(
                                                            cell.center())
                                          ? cell.bottomLeft()
                                          : QPoint(0, 0);
                at = m_list->viewport()->mapToGlobal(corner);
            }
            showMenu(at);
            return true;
        }
        default:
            return false;
        }
    }

private:
    void copySelected() const
    {
        const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
        // With no selection the clipboard is left as it was.
        if (!selected.isEmpty())
            QGuiApplication::clipboard()->setText(
                m_model->rows().word(selected.first().row())); // the whole word, however long
    }

    void copyAll() const
    {
        QByteArray lines = wordimport::exportBytes(m_model->rows());
        lines.chop(1); // one a line, and no empty line after the last
        QGuiApplication::clipboard()->setText(QString::fromUtf8(lines));
    }

    void showMenu(const QPoint &at)
    {
        // exec blocks until the menu closes, so a menu on the stack suffices; the shortcut set on
        // Copy labels its key in the menu.
        QMenu menu(m_list);
        QAction *copy = menu.addAction(QObject::tr("Copy"), this, [this] { copySelected(); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(!m_list->selectionModel()->selectedIndexes().isEmpty());
        const bool rows = m_model->rowCount() > 0;
        menu.addAction(QObject::tr("Copy All"), this, [this] { copyAll(); })->setEnabled(rows);
        menu.addAction(QObject::tr("Export List…"), this, [this] {
                exportRows(m_list->window(), m_model->rows(), QObject::tr("Export List"));
            })->setEnabled(rows);
        menu.exec(at);
    }

    QListView *m_list;
    const WordListModel *m_model;
};

} // namespace

void addListCopyMenu(QListView *list, const WordListModel *model)
{
    new ListCopyMenu(list, model);
}
