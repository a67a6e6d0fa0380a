#include "core/row_order.h"

#include <QStringDecoder>
#include <QStringView>
#include <QVarLengthArray>

#include <cstring>

namespace roworder {

namespace {

// A row's text as decodeRow gives it (invalid UTF-8 replaced, a leading byte order mark kept),
// on the stack for the short rows of word lists.
using Text = QVarLengthArray<QChar, 128>;

void decodeInto(QByteArrayView row, Text *text)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text->resize(utf8.requiredSpace(row.size()));
    const QChar *end = utf8.appendToBuffer(text->data(), row);
    text->resize(end - text->data());
}

int compareTexts(QByteArrayView a, QByteArrayView b)
{
    Text x;
    Text y;
    decodeInto(a, &x);
    decodeInto(b, &y);
    const QStringView first(x.constData(), x.size());
    const QStringView second(y.constData(), y.size());
    const int folded = first.compare(second, Qt::CaseInsensitive);
    return folded != 0 ? folded : first.compare(second, Qt::CaseSensitive);
}

} // namespace

int compareRows(QByteArrayView a, QByteArrayView b)
{
    const auto *x = reinterpret_cast<const unsigned char *>(a.data());
    const auto *y = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        unsigned char p = x[i];
        unsigned char q = y[i];
        if (p == q && p < 0x80) // sorted neighbours share long prefixes
            continue;
        if (p >= 0x80 || q >= 0x80) // not ASCII: the texts decide
            return compareTexts(a, b);
        if (p >= 'A' && p <= 'Z')
            p += 'a' - 'A';
        if (q >= 'A' && q <= 'Z')
            q += 'a' - 'A';
        if (p != q)
            return p < q ? -1 : 1;
    }
    // The shorter comes first: its text is all of the longer one's start, and the longer one's
    // remaining bytes decode to at least one more unit.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Equal but for case: the case-sensitive order, which for ASCII is the bytes'.
    return std::memcmp(a.data(), b.data(), size_t(common));
}

} // namespace roworder
