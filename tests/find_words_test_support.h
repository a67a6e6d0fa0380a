#pragma once
// Driving the Find Words window as a player does, and reading the results table as a player
// and a screen reader meet it: rows with the letters that blanks fill in capitals, and the
// text spoken for a row.
#include "window1_test_support.h"

#include "ui/find_words/find_words.h"
#include "ui/kit/word_list_model.h"

#include <QAccessible>
#include <QAction>

namespace findtest {

// Search > Find Words… chosen in the main window; the Find window it shows.
inline FindWords *openFindWords(Window1 *w)
{
    w->SearchFindWords()->trigger();
    return FindWords::existing();
}

// Replaces what field holds by text, typed.
inline void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Fills the Find window's fields and presses Return in the pattern field.
inline void findWords(Window1 *w, const QString &pattern, const QString &tiles = {},
                      const QString &minLength = {}, const QString &maxLength = {})
{
    FindWords *find = openFindWords(w);
    QVERIFY(find);
    retype(find->Pattern, pattern);
    retype(find->MyTiles, tiles);
    retype(find->MinLength, minLength);
    retype(find->MaxLength, maxLength);
    QTest::keyClick(find->Pattern, Qt::Key_Return);
}

// The results table's rows, the characters that blanks fill in capitals ("tEa").
inline QStringList markedRows(const QListView *list)
{
    QStringList rows;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        QString text = index.data().toString();
        for (const int at : index.data(wordrole::Blanks).value<QList<int>>())
            text[at] = text[at].toUpper();
        rows << text;
    }
    return rows;
}

// What a screen reader says for a row of a list.
inline QString spokenRow(QListView *list, int row)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface *cell = view->tableInterface()->cellAt(row, 0);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

} // namespace findtest
