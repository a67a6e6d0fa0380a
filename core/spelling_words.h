#pragma once
// The words a spell checker looks at: letters (and combining marks), with an apostrophe (' or
// U+2019) only between letters ("don't"). Whole code points, so letters outside the Basic
// Multilingual Plane count and a lone surrogate does not.
//
// A run of letters and apostrophes longer than kLongestWord is not a word: a pasted line of a
// hundred thousand letters is never looked up, cached or marked. The scans below therefore look
// no further than kLongestWord beyond the part of the text they are asked about, however long
// the text is.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace spelling {

// Hunspell's own limit for a word.
inline constexpr qsizetype kLongestWord = 100;

struct WordSpan
{
    qsizetype start = -1;
    qsizetype length = 0;

    bool isNull() const { return start < 0; }
    qsizetype end() const { return start + length; }
    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};

// Every word that overlaps the characters [from, to) of text, whole, in order.
QList<WordSpan> wordsIn(QStringView text, qsizetype from, qsizetype to);
// The word that holds position or ends there (an insertion point just after it), found by
// scanning outward from position; null when there is none.
WordSpan wordAt(QStringView text, qsizetype position);
// All the words of text.
QStringList words(QStringView text);

} // namespace spelling
