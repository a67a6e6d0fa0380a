#pragma once
// Opening the context menu of a list of words and choosing from it, as a player does (the right
// button, through the window system), and what a screen reader reads in it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QListView>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace contextmenutest {

struct MenuSeen
{
    bool opened = false;
    QStringList items;                // as a screen reader names them, "(off)" after a disabled one
    QHash<QString, QString> toolTips; // by caption, the tooltips set on items
    QHash<QString, QString> described; // by caption, what a screen reader reads as description
};

// Runs open(), which should bring up a context menu, and chooses the item captioned choice
// with a mouse click (an empty choice, or a disabled item, closes the menu with Escape).
inline MenuSeen chooseFromMenu(const std::function<void()> &open, const QString &choice)
{
    MenuSeen seen;
    QTimer watch; // the menu runs its own event loop, in which this looks for it
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        watch.stop();
        seen.opened = true;
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; reader && i < reader->childCount(); ++i) {
            QAccessibleInterface *item = reader->child(i);
            seen.items << item->text(QAccessible::Name) +
                              (item->state().disabled ? QStringLiteral(" (off)") : QString());
            if (const QString description = item->text(QAccessible::Description);
                !description.isEmpty())
                seen.described.insert(item->text(QAccessible::Name), description);
        }
        for (QAction *action : menu->actions()) {
            if (action->toolTip() != action->text())
                seen.toolTips.insert(action->text(), action->toolTip());
        }
        for (QAction *action : menu->actions()) {
            if (action->text() == choice && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    watch.start();
    open();
    // The menu shows as open() returns, or has been closed by then.
    (void)QTest::qWaitFor([&] { return seen.opened; }, 1000);
    (void)QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000);
    return seen;
}

inline QPoint rowCentre(QListView *list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

// Through the window system, as a real click comes: only then does a press of the right button
// become a context-menu request.
inline void rightClick(QListView *list, const QPoint &at)
{
    QWidget *window = list->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      list->viewport()->mapTo(window, at));
}

} // namespace contextmenutest
