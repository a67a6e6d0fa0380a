#pragma once
// A large word list for the benchmarks that compare against a floor measured in the same run,
// and that floor.
#include "core/word_store.h"

#include <QStringList>

namespace bench {

// About n words: the default words and made-up variants of each, sorted.
inline wordstore::WordStore syntheticStore(qsizetype n)
{
    static const char *const suffixes[] = {"q",  "zx", "kk", "ja", "vy", "xqz", "wv",
                                           "jj", "qq", "zz", "xv", "kq", "jv",  "qz",
                                           "vv", "xx", "zq", "kz", "jx", "vq"};
    const wordstore::WordStore &base = wordstore::defaultWordStore();
    QStringList words;
    words.reserve(n);
    for (const char *suffix : suffixes) {
        for (qsizetype i = 0; i < base.size() && words.size() < n; ++i)
            words << base.word(i) + QLatin1String(suffix);
    }
    for (qsizetype i = 0; i < base.size() && words.size() < n; ++i)
        words << base.word(i);
    return wordstore::WordStore(words).sorted();
}

// One plain pass over the bytes: the floor for any search that reads every word.
inline qsizetype plainPass(const QByteArray &bytes)
{
    qsizetype lines = 0;
    for (const char c : bytes)
        lines += c == '\n';
    return lines;
}

} // namespace bench
