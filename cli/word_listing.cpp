#include "cli/word_listing.h"

#include "core/word_import.h"

namespace cli {

QString withBlanksMarked(QStringView word, std::span<const quint32> blanks)
{
    // Case changed piece by piece, the characters between blanks and each blank's own, so
    // that a change that alters a character's length ("ß" in capitals is "SS") moves no
    // blank onto another character.
    QString text;
    text.reserve(word.size());
    qsizetype done = 0; // units of word already in text
    for (const quint32 blank : blanks) {
        const qsizetype at = board::textIndex(word, blank);
        if (at < done || at >= word.size())
            continue;
        const qsizetype units =
            word[at].isHighSurrogate() && at + 1 < word.size() && word[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        text += word.sliced(done, at - done).toString().toLower();
        text += word.sliced(at, units).toString().toUpper();
        done = at + units;
    }
    text += word.sliced(done).toString().toLower();
    return text;
}

QByteArray listingLines(const board::Matches &found, const board::LetterValues *values,
                        bool showBlanks)
{
    const wordstore::WordSelection &words = found.words;
    if (!values && !showBlanks)
        return wordimport::exportBytes(words);
    QByteArray out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QByteArrayView row = words.rowBytes(i);
        const std::span<const quint32> blanks = found.blanks.of(i);
        if (showBlanks)
            out += withBlanksMarked(wordstore::decodeRow(row), blanks).toUtf8();
        else if (row.isValidUtf8())
            out.append(row.data(), row.size());
        else
            out += wordstore::decodeRow(row).toUtf8();
        if (values) {
            out += ' ';
            out += QByteArray::number(values->score(row, blanks));
        }
        out += '\n';
    }
    return out;
}

} // namespace cli
