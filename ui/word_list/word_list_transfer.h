#pragma once
// Word lists in and out: Import Words… (also by dropping text files on a window) and Export Word
// List…. An import asks once whether to add the words to the user's list or to replace it, saves
// the result as every edit is saved, and hands it to the game at once; an open Maintenance
// window shows it.
#include <QStringList>

class QWidget;

namespace wordstore {
class UserWordList;
}

// Reads the files, asks Add / Replace / Cancel and applies the answer to list. Nothing changes
// when a file cannot be taken (a message names it and the reason) or when the player cancels.
void importWordFiles(QWidget *parent, wordstore::UserWordList &list, const QStringList &paths);

// The menu commands: the desktop's file dialog, then the above / an export of the user's list.
bool importWordsCommand(QWidget *parent, wordstore::UserWordList &list);
bool exportWordListCommand(QWidget *parent, const wordstore::UserWordList &list);

// Text files dropped on window are imported into list.
void acceptWordFileDrops(QWidget *window, wordstore::UserWordList &list);
