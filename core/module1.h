#pragma once
// Game state shared by the main window's handlers for the whole run.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <memory>

namespace Module1 {
inline bool MyLettersFlag = false;          // "My Tiles" mode
inline qint32 NoWords = 0;                  // rows of the maintenance window's word list
inline std::unique_ptr<QRandomGenerator> R; // created at start, seeded by the system
inline QString RandomWord;                  // the hidden word
inline QStringList Word;                    // the hidden word's letters, scrambled

// Creates R when it does not exist yet.
QRandomGenerator &generator();
} // namespace Module1
