#pragma once
// Finding words at the board: a pattern for the letters already laid there, the player's
// tiles with their blanks, and bounds on the length, all of them optional. The words found
// keep the list's order and share its store; for each, the characters that blanks fill.
#include "core/word_pattern.h"
#include "core/word_store.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace board {

using wordstore::WordSelection;

struct Query
{
    // The whole word must match it. The characters written in it lie on the board and cost
    // no tile; every "?", "*" and set takes a tile. None: the tiles alone.
    std::optional<Pattern> pattern;
    // The player's tiles, "?" a blank that fills any one character. Empty: no tiles asked
    // for, the pattern alone.
    QString tiles;
    // In characters, both included. None: no bound.
    std::optional<qsizetype> minLength;
    std::optional<qsizetype> maxLength;
};

// The characters of each found word that blanks fill, kept in two flat arrays.
class BlankPositions
{
public:
    // Positions from 0, ascending, in characters (code points) of the word: none for a word
    // that no blank fills.
    std::span<const quint32> of(qsizetype match) const;
    // No blank in any match.
    bool isEmpty() const { return m_positions.empty(); }

    // Matches are added in order: these are the blanks of match number match.
    void append(qsizetype match, std::span<const quint32> positions);

private:
    // ends[i]: where the positions of match i end in m_positions. Matches after the last
    // with a blank have no entry.
    std::vector<quint32> m_ends;
    std::vector<quint32> m_positions;
};

struct Matches
{
    WordSelection words;
    BlankPositions blanks;
};

// Every word of dictionary that fits the query, in the dictionary's order. With no tiles no
// word has a blank; with neither pattern nor tiles every word within the bounds fits. Keeps
// nothing between calls: searches of one store may run on several threads at once. Quicker
// when the store's letter signatures are made (WordStore::letterSignatures), for a program
// that searches one list again and again.
Matches find(const WordSelection &dictionary, const Query &query);
// The same over the dictionary's rows begin to end (end excluded) alone, without the shortcut
// for a query that asks nothing: the words found are rows of the dictionary's store.
Matches find(const WordSelection &dictionary, const Query &query, qsizetype begin, qsizetype end);
// Neither pattern (or "*" alone), tiles nor bounds: every word fits.
bool asksNothing(const Query &query);

// Index in the word's text (UTF-16) of its character number position, for drawing.
qsizetype textIndex(QStringView word, quint32 position);

} // namespace board
