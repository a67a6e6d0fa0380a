#include "core/sort_key.h"

#include <QChar>
#include <algorithm>

namespace wordstore {

SortKey sortKey(QStringView word)
{
    quint64 parts[2] = {0, 0};
    const qsizetype n = std::min<qsizetype>(word.size(), 16);
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = word[i].unicode();
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        } else if (c >= 0x80) {
            // A few characters fold to ASCII (the Kelvin sign to k, the long s to s).
            if (!QChar::isSurrogate(c))
                c = QChar::toCaseFolded(c);
            if (c >= 0x80) {
                parts[i / 8] |= quint64(0x80) << (56 - 8 * (i % 8));
                break;
            }
        }
        parts[i / 8] |= quint64(c) << (56 - 8 * (i % 8));
    }
    return {parts[0], parts[1]};
}

bool asciiSortKey(const char *bytes, qsizetype size, SortKey *key)
{
    quint64 parts[2] = {0, 0};
    for (qsizetype i = 0; i < size; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80)
            return false;
        if (i >= 16)
            continue; // the rest is only checked for ASCII
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        parts[i / 8] |= quint64(c) << (56 - 8 * (i % 8));
    }
    *key = {parts[0], parts[1]};
    return true;
}

} // namespace wordstore
