#pragma once
// Word lists in and out: Import Words… (also by dropping text files on a window), Export Word
// List…, and saving the rows that a list shows. An import asks once whether to add the words to
// the user's list or to replace it, saves the result as every edit is saved, and hands it to
// the game at once; an open Maintenance window shows it.
#include "core/word_store.h"

#include <QString>
#include <QStringList>

class QWidget;

// Reads the files, asks Add / Replace / Cancel and applies the answer. Nothing changes when a
// file cannot be taken (a message names it and the reason) or when the player cancels.
void importWordFiles(QWidget *parent, const QStringList &paths);

// The menu commands: the desktop's file dialog, then the above / an export of the user's list.
bool importWordsCommand(QWidget *parent);
bool exportWordListCommand(QWidget *parent);

// Asks for a file and writes the rows to it, one a line.
void exportRows(QWidget *parent, const wordstore::WordSelection &rows, const QString &caption);

// Text files dropped on window are imported.
void acceptWordFileDrops(QWidget *window);
