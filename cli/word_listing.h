#pragma once
// The words a search found, as tilewise prints them: one a line, in UTF-8 whatever bytes the
// list holds; with --scores each followed by its score; with --show-blanks in small letters
// with the letters that blanks fill in capitals ("reTains"), so that a blank shows at a glance.
#include "core/board_search.h"
#include "core/letter_values.h"

#include <QByteArray>

namespace cli {

// found in the order given. values: the score after each word (a blank scores nothing); none:
// no scores.
QByteArray listingLines(const board::Matches &found, const board::LetterValues *values,
                        bool showBlanks);

// A word with the letters at blanks (positions in characters) in capitals, the rest in small
// letters. A character without capitals stays as it is.
QString withBlanksMarked(QStringView word, std::span<const quint32> blanks);

} // namespace cli
