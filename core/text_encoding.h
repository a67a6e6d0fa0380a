#pragma once
// Reading text files whose encoding nobody states, as word lists come from editors and sites:
// UTF-8 with or without a byte order mark, UTF-16 with one ("Unicode" to many editors), and
// the 8-bit text of older lists, taken as Windows-1252, the superset of Latin-1 that such
// files are in practice. Everything the program keeps is UTF-8.
#include <QByteArray>
#include <QByteArrayView>

namespace textencoding {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct Guess
{
    Encoding encoding = Encoding::Utf8;
    qsizetype bomSize = 0; // bytes of the byte order mark at the start
};

// A byte order mark names UTF-8 or UTF-16; without one, valid UTF-8 is UTF-8 and anything
// else is 8-bit text (whether it is text at all is firstFlaw's to say), also after a UTF-8
// mark.
Guess guessEncoding(QByteArrayView bytes);

// Where text stops being text: a character that no text file holds (a control character
// other than tab, line feed, vertical tab, form feed and carriage return; the replacement
// character U+FFFD that an earlier failed conversion leaves; the non-characters U+FFFE and
// U+FFFF), or UTF-16 that is broken (a lone surrogate, an odd byte at the end).
struct Flaw
{
    qsizetype line = 0;       // 1-based, counted as an editor counts them; 0: no flaw
    char32_t character = 0;   // the character found there
    bool brokenUtf16 = false; // the text is marked as UTF-16 but is not
};

bool isTextCharacter(char32_t c);

// The first flaw of text (the bytes after the byte order mark) read in that encoding. UTF-8
// text must be valid UTF-8 (as guessEncoding found it).
Flaw firstFlaw(QByteArrayView text, Encoding encoding);

// The size of text's UTF-8 form, and that form, for text without flaws (with room for one
// byte more, a line end that the last line may lack). UTF-8 is returned as it is.
qsizetype utf8Size(QByteArrayView text, Encoding encoding);
QByteArray toUtf8(QByteArrayView text, Encoding encoding);

// The code point that starts at p in valid UTF-8, and its length in bytes.
char32_t utf8CodePoint(const unsigned char *p, int *length);

// Whether every byte belongs to a well-formed UTF-8 sequence (no overlong forms, surrogates
// or values above U+10FFFF).
bool isValidUtf8(QByteArrayView text);

} // namespace textencoding
