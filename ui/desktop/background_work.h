#pragma once
// Long work (reading a word list of a million words, merging it) runs on a worker thread while
// the windows keep drawing. If it takes longer than a moment, a modal progress dialog with
// Cancel shows; until then the player's input waits, so nothing can change under the work.
#include "core/word_import.h"

#include <QString>

#include <functional>

class QWidget;

// Runs work(progress) on a worker thread and returns once it has ended. work returns false
// when progress told it to stop. Returns true when work ran to its end; false when the player
// pressed Cancel, and then whatever work produced is to be thrown away.
bool runWithProgress(QWidget *parent, const QString &label,
                     const std::function<bool(const wordimport::Progress &)> &work);
