#pragma once
// The user's word list as a plain list of texts, as the tests and benchmarks compare against
// it: a reference beside the compact store that the program itself uses (core/word_store.h).
#include "core/file_replace.h"
#include "core/sort_key.h"
#include "core/word_list_file.h"
#include "core/word_store.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace wordstore {

// The built-in default word set (51,949 words) as texts, decoded on first use.
inline const QStringList &defaultWordSet()
{
    static const QStringList words = defaultWordStore().toStringList();
    return words;
}

// Lines of a word-list file up to the first empty line, exactly as read.
inline QStringList parseWordList(const QByteArray &bytes)
{
    return WordStore::fromFileBytes(bytes).toStringList();
}

inline LoadResult loadWordListFile(const QString &path, QStringList *words)
{
    WordStore store;
    const LoadResult result = loadWordListFile(path, &store);
    *words = store.toStringList();
    return result;
}

inline bool saveWordListFile(const QString &path, const QStringList &words)
{
    return replaceFileAtomically(path, serializeWordList(words));
}

// Sorted insert and removal as a plain list does them; the store's own must agree.
inline void sortWords(QStringList &words)
{
    // The keys decide most comparisons without reaching the words' characters; the words
    // travel with their keys, so the sorted list is read back in order, not gathered.
    struct Keyed
    {
        SortKey key;
        QString word;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(words.size());
    for (QString &word : words) {
        const SortKey key = sortKey(word);
        keyed.push_back({key, std::move(word)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return a.key < b.key;
        return wordLessThan(a.word, b.word);
    });
    qsizetype row = 0;
    for (Keyed &entry : keyed)
        words[row++] = std::move(entry.word);
}

inline bool isSorted(const QStringList &words)
{
    return std::is_sorted(words.cbegin(), words.cend(), wordLessThan);
}

inline void addWordSorted(QStringList &words, const QString &word)
{
    if (isSorted(words)) {
        const auto at = std::upper_bound(words.cbegin(), words.cend(), word, wordLessThan);
        words.insert(at - words.cbegin(), word);
    } else {
        words.append(word);
        sortWords(words);
    }
}

inline void removeRowSorted(QStringList &words, int row)
{
    if (row >= 0 && row < words.size())
        words.removeAt(row);
    if (!isSorted(words))
        sortWords(words);
}

} // namespace wordstore
