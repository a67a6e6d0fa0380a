#include "ui/kit/list_copy_menu.h"

#include "core/word_import.h"
#include "ui/kit/context_menu.h"
#include "ui/kit/define_command.h"
#include "ui/kit/disabled_reason.h"
#include "ui/kit/export_rows.h"
#include "ui/kit/word_list_model.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>

#include <memory>

namespace {

bool isDefineKey(const QKeyEvent *key)
{
    return definecommand::registered() && key->key() == Qt::Key_D &&
           key->modifiers() == Qt::ControlModifier;
}

class ListCopyMenu : public QObject
{
public:
    ListCopyMenu(QListView *list, const WordListModel *model)
        : QObject(list), m_list(list), m_model(model)
    {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Ctrl+C is also the Edit menu's Copy, which acts on text fields only: taken here
            // while the list has the focus, like Ctrl+D, lest a shortcut elsewhere take it.
            if (watched == m_list &&
                (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) ||
                 isDefineKey(static_cast<QKeyEvent *>(event)))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            if (watched != m_list)
                return false;
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Copy)) {
                copySelected();
                return true;
            }
            if (isDefineKey(key)) {
                defineSelected();
                return true;
            }
            // The desktop turns the Menu key into a context-menu request; Shift+F10, the other
            // usual key for it, is taken here.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
                showMenu(keyboardMenuPosition());
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu: {
            const auto *request = static_cast<QContextMenuEvent *>(event);
            showMenu(request->reason() == QContextMenuEvent::Mouse ? request->globalPos()
                                                                   : keyboardMenuPosition());
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Below the current word when it is in view, else at the list's corner.
    QPoint keyboardMenuPosition() const
    {
        const QRect cell = m_list->visualRect(m_list->currentIndex());
        const bool shown = cell.isValid() && m_list->viewport()->rect().contains(cell.center());
        return m_list->viewport()->mapToGlobal(shown ? cell.bottomLeft() : QPoint(0, 0));
    }

    // The whole word, however long the row; empty when no row is selected.
    QString selectedWord() const
    {
        const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? QString() : m_model->rows().word(selected.first().row());
    }

    void copySelected() const
    {
        const QString word = selectedWord();
        if (!word.isEmpty())
            QGuiApplication::clipboard()->setText(word);
    }

    // Does nothing while Define cannot work, as a disabled menu item does.
    void defineSelected() const
    {
        const QString word = selectedWord();
        if (!word.isEmpty() && definecommand::isAvailable())
            definecommand::registered()->define(word);
    }

    void copyAll() const
    {
        QByteArray lines = wordimport::exportBytes(m_model->rows());
        lines.chop(1); // one a line, and no empty line after the last
        QGuiApplication::clipboard()->setText(QString::fromUtf8(lines));
    }

    void showMenu(const QPoint &at)
    {
        auto menu = std::make_unique<QMenu>(m_list);
        QAction *copy = menu->addAction(QObject::tr("Copy"), this, [this] { copySelected(); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(!m_list->selectionModel()->selectedIndexes().isEmpty());
        if (const definecommand::Command *command = definecommand::registered()) {
            QAction *define =
                menu->addAction(QObject::tr("Define"), this, [this] { defineSelected(); });
            define->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
            const QString why =
                command->unavailableReason ? command->unavailableReason() : QString();
            define->setEnabled(why.isEmpty() && copy->isEnabled());
            disabledreason::set(define, why);
            menu->setToolTipsVisible(true);
        }
        const bool rows = m_model->rowCount() > 0;
        menu->addAction(QObject::tr("Copy All"), this, [this] { copyAll(); })->setEnabled(rows);
        menu->addAction(QObject::tr("Export List…"), this,
                        [this] {
                            exportRows(m_list->window(), m_model->rows(),
                                       QObject::tr("Export List"));
                        })
            ->setEnabled(rows);
        execContextMenu(std::move(menu), at); // this may be gone after it
    }

    QListView *m_list;
    const WordListModel *m_model;
};

} // namespace

void addListCopyMenu(QListView *list, const WordListModel *model)
{
    new ListCopyMenu(list, model);
}
