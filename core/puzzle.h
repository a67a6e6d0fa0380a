#pragma once
// A puzzle: draw a hidden word from the candidate list and scramble its letters.
#include "core/word_store.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <optional>

namespace puzzle {

// The longest word that can be the puzzle's word: the width of the largest common board. A
// longer row (a user's list may hold a line of megabytes) is never drawn, so New never has to
// scramble and show it.
inline constexpr int kLongestPuzzleWord = 15;

// Draws uniformly until a candidate of two to kLongestPuzzleWord characters comes up. Returns
// nullopt when there is none (empty list, or only words too short or too long), so it never
// loops for ever.
std::optional<QString> drawWord(const wordstore::WordSelection &candidates, QRandomGenerator &rng);

// The word's characters, one element each, in order.
QStringList letterList(const QString &word);

// A uniform random rearrangement of the letter list (may equal the original order).
void scramble(QStringList &letters, QRandomGenerator &rng);

} // namespace puzzle
