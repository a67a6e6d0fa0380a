/*
 * Builds the Edit menu and sends each item's command to whichever text widget holds the focus when
 * the item is chosen. addEditMenu makes each item through menus::addItem, so it carries its name.
 * addCommand connects the item to a lambda that holds its EditCommand. At trigger time
 * runOnFocusedText finds the focused widget, and applyTo runs the command on it. Nothing is kept
 * between calls.
 */
#include "ui/kit/edit_menu.h"

#include "ui/kit/menu_items.h"
#include "ui/kit/menu_names.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <type_traits>

namespace {

enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Runs a command on a text widget; read-only text may be copied and selected, never changed.
template <typename TextWidget> void applyTo(TextWidget *w, EditCommand command)
{
    // Read once for the whole switch. Copy and Select All ignore it, so read-only text can still
    // be copied and selected.
    const bool editable = !w->isReadOnly();
    switch (command) {
    case EditCommand::Undo:
        if (editable)
            w->undo();
        break;
    case EditCommand::Cut:
        if (editable)
            w->cut();
        break;
    case EditCommand::Copy:
        w->copy();
        break;
    case EditCommand::Paste:
        if (editable)
            w->paste();
        break;
    case EditCommand::Delete:
        if (editable) {
            // Only QLineEdit has del(). With no selection, del() removes the character after the
            // cursor, while the text-edit branch removes nothing.
            if constexpr (std::is_same_v<TextWidget, QLineEdit>)
                w->del();
            else
                w->textCursor().removeSelectedText();
        }
        break;
    case EditCommand::SelectAll:
        w->selectAll();
        break;
    }
}

void runOnFocusedText(EditCommand command)
{
    // The focus is looked up when the item fires, not when the menu is built. With no focus, or a
    // widget of another kind, the command does nothing.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        applyTo(line, command);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        applyTo(text, command);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        applyTo(plain, command);
}

void addCommand(QMenu *menu, QLatin1String name, const QString &caption, const QKeySequence &keys,
                EditCommand command)
{
    QAction *action = menus::addItem(menu, name, caption, keys);
    // The action is the connection's context, so the connection ends with the action. The command
    // is captured by value.
    QObject::connect(action, &QAction::triggered, action, [command] { runOnFocusedText(command); });
}

} // namespace

QMenu *addEditMenu(QMenuBar *bar)
{
    QMenu *menu = menus::addMenu(bar, menuname::EditMenu, QObject::tr("&Edit"));
    addCommand(menu, menuname::EditUndo, QObject::tr("&Undo"),
               QKeySequence(QStringLiteral("Ctrl+Z")), EditCommand::Undo);
    menus::addSeparator(menu, menuname::UntitledMenu1);
    addCommand(menu, menuname::EditCut, QObject::tr("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")),
               EditCommand::Cut);
    addCommand(menu, menuname::EditCopy, QObject::tr("&Copy"),
               QKeySequence(QStringLiteral("Ctrl+C")), EditCommand::Copy);
    addCommand(menu, menuname::EditPaste, QObject::tr("&Paste"),
               QKeySequence(QStringLiteral("Ctrl+V")), EditCommand::Paste);
    // An empty key sequence: Delete has no shortcut.
    addCommand(menu, menuname::EditClear, QObject::tr("&Delete"), QKeySequence(),
               EditCommand::Delete);
    menus::addSeparator(menu, menuname::UntitledMenu0);
    addCommand(menu, menuname::EditSelectAll, QObject::tr("Select &All"),
               QKeySequence(QStringLiteral("Ctrl+A")), EditCommand::SelectAll);
    return menu;
}
