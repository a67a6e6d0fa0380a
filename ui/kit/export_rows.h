#pragma once
// Saving the rows that a list shows to a file the player names (Export List…, Export Word
// List…): UTF-8, one a line. The program's own word-list file is never the target: Word
// Maintenance keeps it.
#include "core/word_store.h"

#include <QString>

class QWidget;

// Asks for a file and writes the rows to it, then says how it went.
void exportRows(QWidget *parent, const wordstore::WordSelection &rows, const QString &caption);
