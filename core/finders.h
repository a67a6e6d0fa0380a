#pragma once
// Searches over the active word list; each keeps the list's order.
#include <QString>
#include <QStringList>
#include <optional>

namespace finders {

// Words whose first character equals letter, ignoring case (the candidate list of a puzzle).
QStringList candidateFilter(const QStringList &dictionary, const QString &letter);

// Every word that the tiles make (the tile search, and Hint 2 with the scrambled letters).
QStringList tileSearch(const QStringList &dictionary, const QString &tiles);

// Words of exactly n characters.
QStringList wordsOfLength(const QStringList &dictionary, int n);

// First row whose first character equals key, ignoring case; nullopt when none (or no rows).
std::optional<int> firstRowByKey(const QStringList &rows, const QString &key);

// "0 Words", "1 Word", "n Words".
QString countText(qsizetype n);
// The word-length lists always use the plural: "1 Words".
QString lengthCountText(qsizetype n);

// Number of characters (code points) of a word.
qsizetype characterCount(QStringView word);

} // namespace finders
