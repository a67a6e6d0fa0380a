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
// pressed Cancel (or the work was stopped, see below), and then whatever work produced is to be
// thrown away.
bool runWithProgress(QWidget *parent, const QString &label,
                     const std::function<bool(const wordimport::Progress &)> &work);

// Whether long work is running now: its progress loop is on the stack, so a window that the
// work's callers use must not go away yet.
bool longWorkRunning();

// Stops the long work that is running, as its Cancel does, and runs then() once the work has
// ended and its callers have returned to the event loop; long work asked for until then is
// stopped at once. Without long work, then() runs at once.
void stopLongWork(std::function<void()> then);
