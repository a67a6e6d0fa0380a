#pragma once
// Many words looked up in one list at once. The word check walks the list for each word, which
// is right for one word but not for thousands read from a file: this files every row once
// under its case-folded text, so that each look-up costs one hash.
#include "core/word_store.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace wordcheck {

// The key under which a word is filed: each character case-folded on its own (as the word check
// compares, ignoring case), as UTF-8. Two words are equal ignoring case exactly when their keys
// are equal.
QByteArray foldedKey(QStringView word);

class WordLookup
{
public:
    explicit WordLookup(const wordstore::WordSelection &rows);
    // The first row equal to word ignoring case, as findIgnoringCase finds it; -1 when none.
    qsizetype find(const QString &word) const;

private:
    wordstore::WordSelection m_rows;   // also keeps alive the bytes that keys point into
    std::vector<QByteArray> m_ownKeys; // keys that differ from their row's bytes
    std::unordered_map<std::string_view, qsizetype> m_firstRow;
};

} // namespace wordcheck
