// The board's search on any pattern, tiles and words: the first line is the pattern, the
// second the tiles, the rest the words. A search never fails, finds rows in the list's order
// with no more blanks than the tiles hold, and the row-by-row matcher agrees with the one that
// reads a word's characters.
#include "core/board_search.h"
#include "core/word_pattern.h"
#include "core/word_store.h"
#include "fuzz/scratch_folder.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype first = input.indexOf('\n');
    const qsizetype second = first < 0 ? -1 : input.indexOf('\n', first + 1);
    if (second < 0)
        return 0;
    const QString patternText = QString::fromUtf8(input.first(first));
    const QString tiles = QString::fromUtf8(input.sliced(first + 1, second - first - 1));
    const wordstore::WordStore store =
        wordstore::WordStore::fromFileBytes(input.sliced(second + 1));

    const board::ParsedPattern parsed = board::parsePattern(patternText);
    if (parsed.ok() != parsed.faultText.isEmpty())
        failWith(QStringLiteral("a fault without its text, or a text without a fault"));
    board::Query query;
    if (parsed.ok() && !patternText.isEmpty())
        query.pattern = parsed.pattern;
    query.tiles = tiles;
    const board::Matches matches = board::find(store, query);
    const qsizetype blanks = tiles.count(QLatin1Char('?'));
    qsizetype previous = -1;
    for (qsizetype i = 0; i < matches.words.size(); ++i) {
        const qsizetype row = matches.words.storeRow(i);
        if (row <= previous)
            failWith(QStringLiteral("rows out of order"));
        previous = row;
        const std::span<const quint32> filled = matches.blanks.of(i);
        const qsizetype length = matches.words.word(i).toUcs4().size();
        if (qsizetype(filled.size()) > blanks)
            failWith(QStringLiteral("more blanks than the tiles hold"));
        for (size_t b = 0; b < filled.size(); ++b) {
            if (filled[b] >= quint32(length) || (b > 0 && filled[b] <= filled[b - 1]))
                failWith(QStringLiteral("blank positions out of place"));
        }
    }
    if (query.pattern && tiles.isEmpty()) {
        // The pattern alone: every row that its character matcher takes, and no other.
        qsizetype at = 0;
        for (qsizetype row = 0; row < store.size(); ++row) {
            const bool found = at < matches.words.size() && matches.words.storeRow(at) == row;
            if (found != query.pattern->matches(store.word(row)))
                failWith(QStringLiteral("the matchers disagree on ") + store.word(row));
            at += found;
        }
    }
    return 0;
}
