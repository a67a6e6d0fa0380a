#include "core/spelling_words.h"

#include <algorithm>

namespace spelling {
namespace {

enum class Part { None, Letter, Apostrophe };

struct CodePoint
{
    Part part;
    qsizetype width; // in UTF-16 code units
};

Part partOf(char32_t c)
{
    if (c == U'\'' || c == U'\u2019')
        return Part::Apostrophe;
    return QChar::isLetter(c) || QChar::isMark(c) ? Part::Letter : Part::None;
}

// The code point that starts at i (a lone surrogate is one code unit of no letter).
CodePoint at(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {partOf(QChar::surrogateToUcs4(c, text[i + 1].unicode())), 2};
    return {partOf(c), 1};
}

// The code point that ends at i.
CodePoint before(QStringView text, qsizetype i)
{
    const char16_t c = text[i - 1].unicode();
    if (QChar::isLowSurrogate(c) && i >= 2 && text[i - 2].isHighSurrogate())
        return {partOf(QChar::surrogateToUcs4(text[i - 2].unicode(), c)), 2};
    return {partOf(c), 1};
}

// The words of the run [start, end), which is short, that overlap [from, to).
void wordsOfRun(QStringView text, qsizetype start, qsizetype end, qsizetype from, qsizetype to,
                QList<WordSpan> &found)
{
    qsizetype p = start;
    while (p < end) {
        const CodePoint c = at(text, p);
        if (c.part != Part::Letter) {
            p += c.width;
            continue;
        }
        const qsizetype wordStart = p;
        for (;;) {
            while (p < end && at(text, p).part == Part::Letter)
                p += at(text, p).width;
            // An apostrophe joins two letters and nothing else.
            if (p + 1 < end && at(text, p).part == Part::Apostrophe &&
                at(text, p + 1).part == Part::Letter) {
                ++p;
                continue;
            }
            break;
        }
        if (p > from && wordStart < to)
            found.append({wordStart, p - wordStart});
    }
}

} // namespace

QList<WordSpan> wordsIn(QStringView text, qsizetype from, qsizetype to)
{
    const qsizetype size = text.size();
    from = std::clamp<qsizetype>(from, 0, size);
    to = std::clamp<qsizetype>(to, from, size);
    QList<WordSpan> found;
    if (from == to)
        return found;

    // Back to the start of the run that holds from, or far enough to know it is too long.
    qsizetype p = from;
    while (p > 0 && from - p <= kLongestWord) {
        const CodePoint c = before(text, p);
        if (c.part == Part::None)
            break;
        p -= c.width;
    }
    while (p < to) {
        CodePoint c = at(text, p);
        if (c.part == Part::None) {
            p += c.width;
            continue;
        }
        const qsizetype runStart = p;
        // To the run's end; past `to` only while it may still be short enough to be words.
        while (p < size && c.part != Part::None) {
            p += c.width;
            if (p - runStart > kLongestWord && p >= to)
                break;
            if (p < size)
                c = at(text, p);
        }
        if (p - runStart <= kLongestWord)
            wordsOfRun(text, runStart, p, from, to, found);
        else
            while (p < to && at(text, p).part != Part::None)
                p += at(text, p).width;
    }
    return found;
}

WordSpan wordAt(QStringView text, qsizetype position)
{
    for (const WordSpan &word : wordsIn(text, position - 1, position + 1)) {
        if (word.start <= position && position <= word.end())
            return word;
    }
    return {};
}

QStringList words(QStringView text)
{
    QStringList result;
    for (const WordSpan &word : wordsIn(text, 0, text.size()))
        result << text.sliced(word.start, word.length).toString();
    return result;
}

} // namespace spelling
