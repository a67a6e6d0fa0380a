#pragma once
// A puzzle: draw a hidden word from the candidate list and scramble its letters.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <optional>

namespace puzzle {

// Draws uniformly until a candidate of two or more characters comes up. Returns nullopt when
// there is none (empty list, or only one-character words), so it never loops for ever.
std::optional<QString> drawWord(const QStringList &candidates, QRandomGenerator &rng);

// The word's characters, one element each, in order.
QStringList letterList(const QString &word);

// A uniform random rearrangement of the letter list (may equal the original order).
void scramble(QStringList &letters, QRandomGenerator &rng);

} // namespace puzzle
