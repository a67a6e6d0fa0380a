#pragma once
// The verdict on a word typed during a puzzle.
#include "core/word_store.h"

#include <QString>
#include <QStringList>

namespace wordcheck {

enum class Verdict { MissingLetters, NotInDictionary, Duplicate, Good };

struct Result
{
    Verdict verdict;
    QString foundWord;       // Good: the word spelled as in the candidate list, to append
    qsizetype foundRow = -1; // Good: its row in the candidate list
};

Result checkWord(const QString &typed, const QString &letters,
                 const wordstore::WordSelection &candidates,
                 const wordstore::WordSelection &results);

// The first row equal to word, ignoring case as the word check compares; -1 when none.
qsizetype findIgnoringCase(const wordstore::WordSelection &rows, const QString &word);

// "Missing Letters!", "Not in 'C' Dictionary!", "Duplicate Word!", "Good Word!".
QString verdictText(Verdict verdict, const QString &selectedLetter);

} // namespace wordcheck
