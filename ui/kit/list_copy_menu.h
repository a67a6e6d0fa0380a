#pragma once
// Taking words out of a list of words (the results table, the Maintenance list): Ctrl+C copies
// the selected word, and a context menu (right button, Menu key or Shift+F10) offers "Copy",
// "Copy All" (every row, one a line) and "Export List…" (the shown rows to a file). Where Define
// is registered (define_command.h), Ctrl+D and the menu's "Define" show the selected word's
// definition; while it cannot work, the item is disabled and says why. The menu is an ordinary
// QMenu, so a screen reader reads it as any other.
class QListView;
class WordListModel;

void addListCopyMenu(QListView *list, const WordListModel *model);
