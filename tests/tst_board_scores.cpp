// Letter values and scores, and found words ordered by score.
#include "core/board_search.h"
#include "core/letter_values.h"
#include "core/score_order.h"
#include "core/word_pattern.h"
#include "core/word_store.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace board;
using wordstore::WordSelection;
using wordstore::WordStore;

// These tests check LetterValues on its own and orderedByScore on stores, selections and search
// results.
class TestBoardScores : public QObject
{
    Q_OBJECT

private slots:
    void defaultValues();
    void scores_data();
    void scores();
    void valuesSetForAnyLetter();
    void orderKeepsTiesAndBlanks();
    void orderAgreesWithStableSort();
};

void TestBoardScores::defaultValues()
{
    // The common English tile set, in either case; every other letter 0.
    const LetterValues values;
    // Each group of letters shares one value; reaching a count of 26 below shows the table lists
    // as many letters as a to z holds.
    const std::pair<const char *, int> table[] = {
        {"aeilnorstu", 1}, {"dg", 2}, {"bcmp", 3}, {"fhvwy", 4}, {"k", 5}, {"jx", 8}, {"qz", 10}};
    int listed = 0;
    for (const auto &[letters, value] : table) {
        for (const char *c = letters; *c; ++c, ++listed) {
            QCOMPARE(values.value(char32_t(*c)), value);
            // *c - 'a' + 'A' gives the capital of the same letter, which must score the same.
            QCOMPARE(values.value(char32_t(*c - 'a' + 'A')), value);
        }
    }
    QCOMPARE(listed, 26);
    // Only a to z have defaults: letters outside them, ß included, and non-letters all score 0.
    for (const char32_t other : {U'é', U'É', U'\'', U'1', U'ß'})
        QCOMPARE(values.value(other), 0);
}

void TestBoardScores::scores_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<quint32>>("blanks");
    QTest::addColumn<qint64>("score");
    // r1 e1 t1 a1 i1 n1 s1 gives 7.
    QTest::addRow("plain") << "retains" << QList<quint32>{} << qint64(7);
    // Q10 U1 I1 Z10 gives 22, the same as in small letters.
    QTest::addRow("capitals") << "QUIZ" << QList<quint32>{} << qint64(22);
    // j8 u1 k5 e1 b3 o1 x8 gives 27.
    QTest::addRow("high letters") << "jukebox" << QList<quint32>{} << qint64(27);
    // Position 2 is the t, so 7 - 1 gives 6.
    QTest::addRow("blank scores nothing") << "retains" << QList<quint32>{2} << qint64(6);
    // The blanks at 0 and 3 drop q and z, leaving u1 i1, which is 2.
    QTest::addRow("two blanks") << "quiz" << QList<quint32>{0, 3} << qint64(2);
    // d2 o1 n1 t1 gives 5, and the apostrophe adds 0.
    QTest::addRow("other characters score 0") << "don't" << QList<quint32>{} << qint64(5);
    // c3 a1 f4 gives 8, with é at its default of 0.
    QTest::addRow("accented letter") << QStringLiteral("café") << QList<quint32>{} << qint64(8);
    // Positions count characters: the pair before "z" is one.
    QTest::addRow("blank after a surrogate pair")
        << QStringLiteral("😀zq") << QList<quint32>{1} << qint64(10);
    QTest::addRow("empty") << "" << QList<quint32>{} << qint64(0);
}

void TestBoardScores::scores()
{
    QFETCH(QString, word);
    QFETCH(QList<quint32>, blanks);
    QFETCH(qint64, score);
    const LetterValues values;
    // QList holds the blank positions in the data table, and score takes a std::vector of them.
    const std::vector<quint32> at(blanks.begin(), blanks.end());
    QCOMPARE(values.score(word, at), score);
    // A word given as UTF-8 bytes must score the same as its QString, blanks included.
    QCOMPARE(values.score(QByteArrayView(word.toUtf8()), at), score); // a store's row
}

void TestBoardScores::valuesSetForAnyLetter()
{
    LetterValues values;
    values.setValue(U'É', 2); // set in capitals, read in either case
    values.setValue(U'A', 6);
    values.setValue(U'😀', 7);
    values.setValue(U'\'', 1);
    // Values are clamped: above kMaxLetterValue they become kMaxLetterValue, and below zero they
    // become 0.
    values.setValue(U'z', kMaxLetterValue + 1);
    values.setValue(U'q', -5);
    QCOMPARE(values.value(U'é'), 2);
    QCOMPARE(values.value(U'a'), 6);
    QCOMPARE(values.value(U'z'), kMaxLetterValue);
    QCOMPARE(values.value(U'q'), 0);
    // C3 A6 F4 É2, read through its small letter, gives 15.
    QCOMPARE(values.score(QStringLiteral("CAFÉ")), qint64(3 + 6 + 4 + 2));
    // 😀7 x8 '1 gives 16 from UTF-8 bytes.
    QCOMPARE(values.score(QByteArrayView(QStringLiteral("😀x'").toUtf8())), qint64(7 + 8 + 1));

    // a to z always, then every other letter that has a value of its own.
    const std::vector<std::pair<char32_t, int>> listed = values.values();
    // a to z give 26 entries; É (stored as é), the apostrophe and 😀 give the other three. A, z and
    // q are among the 26.
    QCOMPARE(listed.size(), size_t(26 + 3));
    QCOMPARE(listed.front(), (std::pair<char32_t, int>(U'a', 6)));
    QCOMPARE(listed[25], (std::pair<char32_t, int>(U'z', kMaxLetterValue)));
    // Letters outside a to z follow in code-point order: apostrophe, é, then 😀.
    QCOMPARE(listed[26], (std::pair<char32_t, int>(U'\'', 1)));
    QCOMPARE(listed[27], (std::pair<char32_t, int>(U'é', 2)));
    QCOMPARE(listed[28], (std::pair<char32_t, int>(U'😀', 7)));
}

void TestBoardScores::orderKeepsTiesAndBlanks()
{
    const LetterValues values;
    const WordStore store(QStringList{"at", "quiz", "ta", "zzz", "cat", "act", "quit"});
    // zzz 30, quiz 22, quit 13, cat and act 5, at and ta 2. Ties keep their store order: cat
    // before act, at before ta.
    QCOMPARE(orderedByScore(WordSelection(store), values).toStringList(),
             (QStringList{"zzz", "quiz", "quit", "cat", "act", "at", "ta"}));

    // A blank scores nothing, and each word keeps its blanks after the order changes.
    Query query;
    query.pattern = parsePattern(QStringLiteral("qui?")).pattern;
    query.tiles = QStringLiteral("?t");
    // The fourth letter needs a tile: quit takes the real t, and quiz takes the blank for z.
    const Matches found = find(store, query); // quiz (z a blank), quit
    QCOMPARE(found.words.toStringList(), (QStringList{"quiz", "quit"}));
    const Matches ordered = orderedByScore(found, values);
    // quit scores 13, while quiz scores 12 with its z a blank, so the two swap.
    QCOMPARE(ordered.words.toStringList(), (QStringList{"quit", "quiz"}));
    QVERIFY(ordered.blanks.of(0).empty());
    // quiz is now at index 1, and its blank at position 3 moved with it.
    QCOMPARE(std::vector<quint32>(ordered.blanks.of(1).begin(), ordered.blanks.of(1).end()),
             std::vector<quint32>{3});
    // Ordering makes a new selection over the same store rows, not a copy of the words.
    QVERIFY(ordered.words.store().sharesRowsWith(store));
}

void TestBoardScores::orderAgreesWithStableSort()
{
    // Small values (the scores counted into place) and values up to the highest (scores far
    // apart, sorted by comparison), over some rows of a store in an order of their own.
    QRandomGenerator rng(4);
    for (int round = 0; round < 40; ++round) {
        LetterValues values;
        // Odd rounds draw values up to kMaxLetterValue over at most 12 words; even rounds draw
        // values up to 10 over as many as 300 words.
        const int highest = round % 2 ? kMaxLetterValue : 10;
        for (char32_t c = 'a'; c <= 'e'; ++c)
            values.setValue(c, rng.bounded(highest + 1));
        QStringList words;
        const int count = 1 + rng.bounded(round % 2 ? 12 : 300);
        for (int i = 0; i < count; ++i) {
            QString word;
            // Words are 0 to 8 letters from a to e, so empty words and many ties occur.
            for (int n = rng.bounded(9); n > 0; --n)
                word += QChar(u'a' + rng.bounded(5));
            words << word;
        }
        std::vector<quint32> rows;
        // The walk goes from the last row down, skipping one now and then, so the selection is in
        // an order unlike the store's.
        for (int i = count - 1; i >= 0; i -= 1 + rng.bounded(2))
            rows.push_back(quint32(i));
        const WordSelection some(WordStore(words), rows);

        QStringList expected = some.toStringList();
        // stable_sort by falling score is the reference: words with equal scores keep the
        // selection's order.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
            return values.score(a) > values.score(b);
        });
        QCOMPARE(orderedByScore(some, values).toStringList(), expected);
    }
}

QTEST_APPLESS_MAIN(TestBoardScores)
#include "tst_board_scores.moc"
