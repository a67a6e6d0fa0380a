/*
 * Detects the encoding of word-list bytes, finds where they stop being text, and converts them to
 * UTF-8. guessEncoding looks for a byte order mark and otherwise tests the bytes with isValidUtf8.
 * firstFlaw then decodes the text after the mark one code point at a time, checking each with
 * isTextCharacter and counting lines with LineCounter. Conversion is two passes over the same
 * decoding: utf8Size measures the output, then toUtf8 fills a buffer of exactly that size with
 * appendUtf8. UTF-16 in either byte order is decoded by Utf16Reader, and Windows-1252 through a
 * table for its 0x80 to 0x9F range.
 */
#include "core/text_encoding.h"

#include <cstring>

namespace textencoding {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F. The five bytes it leaves undefined
// keep the control character of the same number, as browsers read them, which makes them a
// flaw rather than a silent guess.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 up map to the code point of the same number, as in Latin-1; only
// the 32 bytes between are looked up in the table.
char32_t windows1252(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? char32_t(kWindows1252High[c - 0x80]) : char32_t(c);
}

// Must agree with appendUtf8 for every c, since toUtf8 sizes its buffer from these lengths before
// it writes.
int utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Returns the position just after the bytes written; the caller must leave room for utf8Length(c)
// bytes. For U+00E9 the bytes are 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
char *appendUtf8(char *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// Counts lines as an editor does: CR LF, CR and LF each end one.
class LineCounter
{
public:
    void see(char32_t c)
    {
        if (c == '\r' || (c == '\n' && m_last != '\r'))
            ++m_line;
        m_last = c;
    }
    qsizetype line() const { return m_line; }

private:
    qsizetype m_line = 1;
    char32_t m_last = 0;
};

// The code points of UTF-16 text in one byte order: each with the number of bytes it took,
// or 0 for a unit that is no character (a lone surrogate, an odd byte at the end).
class Utf16Reader
{
public:
    Utf16Reader(QByteArrayView text, bool bigEndian)
        : m_p(reinterpret_cast<const unsigned char *>(text.data())), m_n(text.size()),
          m_bigEndian(bigEndian)
    {
    }
    bool atEnd() const { return m_i >= m_n; }
    // Returns false on a broken unit (the reader then stops).
    bool next(char32_t *c)
    {
        // Fewer than two bytes left means an odd byte at the end, which is reported as broken.
        if (m_n - m_i < 2) {
            m_i = m_n;
            return false;
        }
        const char16_t unit = unitAt(m_i);
        m_i += 2;
        // A unit outside D800 to DFFF is a code point by itself.
        if (unit < 0xD800 || unit > 0xDFFF) {
            *c = unit;
            return true;
        }
        // A low surrogate with no high one before it, or a high surrogate with no unit after it,
        // is broken; m_i jumps to the end on each failure, so atEnd becomes true and the reader
        // stops.
        if (unit >= 0xDC00 || m_n - m_i < 2) {
            m_i = m_n;
            return false;
        }
        const char16_t low = unitAt(m_i);
        if (low < 0xDC00 || low > 0xDFFF) {
            m_i = m_n;
            return false;
        }
        // For D83D DE00 this gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        m_i += 2;
        *c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        return true;
    }

private:
    char16_t unitAt(qsizetype i) const
    {
        // The bytes 00 41 give U+0041 read big-endian and U+4100 read little-endian.
        return m_bigEndian ? char16_t((m_p[i] << 8) | m_p[i + 1])
                           : char16_t((m_p[i + 1] << 8) | m_p[i]);
    }

    const unsigned char *m_p;
    qsizetype m_n;
    qsizetype m_i = 0;
    bool m_bigEndian;
};

} // namespace

// Reads 2, 3 or 4 bytes as the lead byte says, without looking at the continuation bytes or at the
// end of the text, so p must start a sequence that isValidUtf8 accepted.
char32_t utf8CodePoint(const unsigned char *p, int *length)
{
    const unsigned c = p[0];
    if (c < 0x80) {
        *length = 1;
        return c;
    }
    if (c < 0xE0) {
        *length = 2;
        return ((c & 0x1F) << 6) | (p[1] & 0x3F);
    }
    if (c < 0xF0) {
        *length = 3;
        return ((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    }
    *length = 4;
    return ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
}

bool isValidUtf8(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Word lists are mostly ASCII: eight bytes at a time while no high bit is set.
        while (n - i >= 8) {
            quint64 block;
            std::memcpy(&block, p + i, 8);
            // memcpy reads the eight bytes whatever the alignment of p + i; any byte at or above
            // 0x80 ends the fast path, and the byte-by-byte check goes on from i.
            if (block & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned low = 0x80; // the range of the second byte
        unsigned high = 0xBF;
        // C0 and C1 could only encode overlong forms of ASCII, and 80 to BF cannot start a
        // sequence, so all of these reach the final else and return false; F5 and above would go
        // beyond U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // With E0 as lead, a second byte of 80 to 9F would encode a value below U+0800. With
            // ED as lead, a second byte of A0 to BF would encode D800 to DFFF.
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned b = p[i + k];
            // Only the second byte has the narrowed range; every later byte may be any
            // continuation byte from 80 to BF.
            if (b < (k == 1 ? low : 0x80u) || b > (k == 1 ? high : 0xBFu))
                return false;
        }
        i += length;
    }
    return true;
}

Guess guessEncoding(QByteArrayView bytes)
{
    // A mark of UTF-8 before bytes that are not is a file edited as 8-bit text since.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {isValidUtf8(bytes.sliced(3)) ? Encoding::Utf8 : Encoding::Windows1252, 3};
    // The UTF-8 mark is tested first. FF FE and FE FF then name UTF-16 by byte order and are taken
    // at their word, because firstFlaw reports UTF-16 that is broken.
    if (bytes.startsWith("\xFF\xFE"))
        return {Encoding::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {Encoding::Utf16BE, 2};
    return {isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252, 0};
}

bool isTextCharacter(char32_t c)
{
    if (c < 0x20)
        return c >= '\t' && c <= '\r';
    // 0x7F to 0x9F holds DEL and the C1 controls, which include the five undefined Windows-1252
    // bytes that map to themselves.
    if (c >= 0x7F && c < 0xA0)
        return false;
    return c != 0xFFFD && c != 0xFFFE && c != 0xFFFF;
}

Flaw firstFlaw(QByteArrayView text, Encoding encoding)
{
    LineCounter lines;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype n = text.size();
    switch (encoding) {
    case Encoding::Utf8:
        for (qsizetype i = 0; i < n;) {
            int length = 1;
            // ASCII bytes skip the multibyte decoder, and length stays 1 for them.
            const char32_t c = p[i] < 0x80 ? char32_t(p[i]) : utf8CodePoint(p + i, &length);
            // The line is read before c is counted, so it is the line that c sits on.
            if (!isTextCharacter(c))
                return {lines.line(), c, false};
            lines.see(c);
            i += length;
        }
        break;
    case Encoding::Windows1252:
        for (qsizetype i = 0; i < n; ++i) {
            const char32_t c = windows1252(p[i]);
            if (!isTextCharacter(c))
                return {lines.line(), c, false};
            lines.see(c);
        }
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        Utf16Reader reader(text, encoding == Encoding::Utf16BE);
        while (!reader.atEnd()) {
            char32_t c = 0;
            // A broken unit has no character, so character stays 0 and brokenUtf16 is set.
            if (!reader.next(&c))
                return {lines.line(), 0, true};
            if (!isTextCharacter(c))
                return {lines.line(), c, false};
            lines.see(c);
        }
        break;
    }
    }
    return {};
}

qsizetype utf8Size(QByteArrayView text, Encoding encoding)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    qsizetype size = 0;
    switch (encoding) {
    case Encoding::Utf8:
        // UTF-8 text is already in its UTF-8 form, byte for byte.
        return text.size();
    case Encoding::Windows1252:
        for (qsizetype i = 0; i < text.size(); ++i)
            size += utf8Length(windows1252(p[i]));
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        Utf16Reader reader(text, encoding == Encoding::Utf16BE);
        char32_t c = 0;
        // next returns false at the end or at a broken unit; for text without flaws, only the end
        // stops this loop.
        while (reader.next(&c))
            size += utf8Length(c);
        break;
    }
    }
    return size;
}

QByteArray toUtf8(QByteArrayView text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toByteArray();
    const qsizetype size = utf8Size(text, encoding);
    QByteArray out;
    // One byte of capacity beyond the content, so a caller can add a final line end without
    // reallocating.
    out.reserve(size + 1);
    out.resize(size);
    char *at = out.data();
    if (encoding == Encoding::Windows1252) {
        const auto *p = reinterpret_cast<const unsigned char *>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            at = appendUtf8(at, windows1252(p[i]));
    } else {
        Utf16Reader reader(text, encoding == Encoding::Utf16BE);
        char32_t c = 0;
        while (reader.next(&c))
            at = appendUtf8(at, c);
    }
    // Holds only if utf8Size and the loops above decode the same code points.
    Q_ASSERT(at == out.data() + out.size());
    return out;
}

} // namespace textencoding
