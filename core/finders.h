#pragma once
// Searches over the active word list; each keeps the list's order. The results are rows of
// the searched store, which they share.
#include "core/word_store.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace finders {

using wordstore::WordSelection;

// Words whose first character equals letter, ignoring case (the candidate list of a puzzle).
WordSelection candidateFilter(const WordSelection &dictionary, const QString &letter);

// Every word that the tiles make (the tile search, and Hint 2 with the scrambled letters).
WordSelection tileSearch(const WordSelection &dictionary, const QString &tiles);

// Words of exactly n characters.
WordSelection wordsOfLength(const WordSelection &dictionary, int n);

// First row whose first character equals key, ignoring case; nullopt when none (or no rows).
std::optional<int> firstRowByKey(const WordSelection &rows, const QString &key);

// "0 Words", "1 Word", "n Words".
QString countText(qsizetype n);
// The word-length lists always use the plural: "1 Words".
QString lengthCountText(qsizetype n);

// Number of characters (code points) of a word.
qsizetype characterCount(QStringView word);
// The same for a row's bytes as decoded, counting only up to limit + 1 (a row longer than
// limit shows as limit + 1, however long it is).
qsizetype characterCount(QByteArrayView row, qsizetype limit);

} // namespace finders
