/*
 * Builds an Edit menu whose items forward a command to the text control that has focus at the
 * moment the item is triggered. addHelpEditMenu creates each action through addItem. addItem
 * connects the action's triggered signal to runOnFocusedText. That function reads the focus widget
 * only when it runs and dispatches on its type. The menu therefore keeps no state, and nothing
 * needs updating as focus moves between fields and areas.
 */
#include "ui/help_edit_menu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Runs command on the focused text control; with anything else focused it does nothing.
void runOnFocusedText(EditCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focus)) {
        switch (command) {
        case EditCommand::Undo:
            field->undo();
            break;
        case EditCommand::Cut:
            field->cut();
            break;
        case EditCommand::Copy:
            field->copy();
            break;
        case EditCommand::Paste:
            field->paste();
            break;
        case EditCommand::Clear:
            // With no selection, or in a read-only field, Delete does nothing here, so it never
            // falls through to del() removing the character after the cursor.
            if (field->hasSelectedText() && !field->isReadOnly())
                field->del();
            break;
        case EditCommand::SelectAll:
            field->selectAll();
            break;
        }
        return;
    }
    // QTextEdit and QPlainTextEdit share these slots but no common base that declares them.
    auto apply = [command](auto *area) {
        switch (command) {
        case EditCommand::Undo:
            area->undo();
            break;
        case EditCommand::Cut:
            area->cut();
            break;
        case EditCommand::Copy:
            area->copy();
            break;
        case EditCommand::Paste:
            area->paste();
            break;
        case EditCommand::Clear:
            // The cursor that textCursor() returns is a copy, but it still edits the same
            // document, so removing its selection deletes the selected text. With no selection,
            // nothing is removed.
            if (!area->isReadOnly())
                area->textCursor().removeSelectedText();
            break;
        case EditCommand::SelectAll:
            area->selectAll();
            break;
        }
    };
    if (auto *area = qobject_cast<QTextEdit *>(focus))
        apply(area);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        apply(plain);
}

void addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
             EditCommand command)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    // WindowShortcut makes the keys work anywhere in the window, not only while the menu is open.
    item->setShortcutContext(Qt::WindowShortcut);
    // The item is the connection's context, so the connection ends when the item is deleted.
    QObject::connect(item, &QAction::triggered, item, [command] { runOnFocusedText(command); });
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

QMenu *addHelpEditMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(QStringLiteral("&Edit"));
    menu->setObjectName(QStringLiteral("EditMenu"));
    addItem(menu, "EditUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")),
            EditCommand::Undo);
    addSeparator(menu, "UntitledMenu1");
    addItem(menu, "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")),
            EditCommand::Cut);
    addItem(menu, "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
            EditCommand::Copy);
    addItem(menu, "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")),
            EditCommand::Paste);
    // Delete gets no shortcut, which leaves the Delete key to the focused control itself.
    addItem(menu, "EditClear", QStringLiteral("&Delete"), QKeySequence(), EditCommand::Clear);
    addSeparator(menu, "UntitledMenu0");
    addItem(menu, "EditSelectAll", QStringLiteral("Select &All"),
            QKeySequence(QStringLiteral("Ctrl+A")), EditCommand::SelectAll);
    return menu;
}
