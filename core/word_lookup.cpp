#include "core/word_lookup.h"

#include <algorithm>

namespace wordcheck {

namespace {

std::string_view view(QByteArrayView bytes)
{
    return std::string_view(bytes.data(), size_t(bytes.size()));
}

} // namespace

QByteArray foldedKey(QStringView word)
{
    // Nearly every word: plain ASCII, where folding is only A to Z.
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QByteArray key(word.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < word.size(); ++i) {
            const char c = char(word[i].unicode());
            key[i] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
        }
        return key;
    }
    QString folded;
    folded.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t c = word[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(word[i].unicode(), word[i + 1].unicode());
            ++i;
        }
        // One character at a time, as comparing ignoring case folds them (no folding that
        // turns one character into several).
        const char32_t fold = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(fold)) {
            folded += QChar(QChar::highSurrogate(fold));
            folded += QChar(QChar::lowSurrogate(fold));
        } else {
            folded += QChar(char16_t(fold));
        }
    }
    return folded.toUtf8();
}

WordLookup::WordLookup(const wordstore::WordSelection &rows) : m_rows(rows)
{
    m_firstRow.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArrayView row = rows.rowBytes(i);
        const bool ascii = std::all_of(row.begin(), row.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const bool lower = ascii && std::none_of(row.begin(), row.end(),
                                                 [](char c) { return c >= 'A' && c <= 'Z'; });
        std::string_view key;
        if (lower) {
            key = view(row); // nearly every row: already its own key
        } else {
            m_ownKeys.push_back(ascii ? row.toByteArray().toLower() : foldedKey(rows.word(i)));
            key = view(m_ownKeys.back());
        }
        m_firstRow.emplace(key, i); // an earlier row of the same key stays
    }
}

qsizetype WordLookup::find(const QString &word) const
{
    const QByteArray key = foldedKey(word);
    const auto hit = m_firstRow.find(view(key));
    if (hit == m_firstRow.end())
        return -1;
    // Equal keys mean equal ignoring case; the word check also wants texts of one size (which a
    // plain ASCII row has in bytes).
    const QByteArrayView row = m_rows.rowBytes(hit->second);
    const bool ascii = std::all_of(row.begin(), row.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const qsizetype size = ascii ? row.size() : m_rows.word(hit->second).size();
    return size == word.size() ? hit->second : -1;
}

} // namespace wordcheck
