// Show Scores: off at first, then every row of the results table shows its word's score and is
// read with it; the found lists (Hint 2, the tile search, the word-length lists, Find Words)
// come highest score first, ties in the list's order, while the words entered in a puzzle keep
// theirs. The setting and the letter values live in the options file, which is written when
// the item is chosen and read at start; the preferences file stays exactly as it was.
#include "core/board_options.h"
#include "find_words_test_support.h"
#include "window1_test_support.h"

#include <QFile>
#include <QLabel>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace window1test;
using namespace findtest;

namespace {

// Scores: cat 5, do 3, dog 5, go 3, god 5, od 3, tea 3, zoo 12.
const QStringList kWords{"cat", "do", "dog", "go", "god", "od", "tea", "zoo"};

enum class Listing { Hint2, TileSearch, ThreeLetterWords, FindWords };

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Whether anything is drawn in the right third of the row: where a score stands.
bool inkAtRight(QListView *list, int row)
{
    const QImage image = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(row, 0)) & image.rect();
    const QRgb background = image.pixel(cell.right() - 1, cell.top() + 1);
    for (int y = cell.top() + 1; y < cell.bottom() - 1; ++y) // the row line lies at the bottom
        for (int x = cell.right() - cell.width() / 3; x < cell.right() - 1; ++x)
            if (qGray(image.pixel(x, y)) < qGray(background) - 60)
                return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Listing)

class TestShowScores : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    Window1 *w = nullptr;

    QString optionsPath() const { return m_config->file(QLatin1String(board::kOptionsFileName)); }
    QString prefsPath() const { return m_config->file(QStringLiteral("tilewiseaid.txt")); }

    void list(Listing listing)
    {
        switch (listing) {
        case Listing::Hint2:
            QVERIFY(startDogPuzzle(w));
            QTest::mouseClick(w->MyHint2, Qt::LeftButton);
            break;
        case Listing::TileSearch:
            QTest::mouseClick(w->MyLetters, Qt::LeftButton);
            QTest::keyClicks(w->ScrambledWord, QStringLiteral("oodgz"));
            QTest::keyClick(w->ScrambledWord, Qt::Key_Return);
            break;
        case Listing::ThreeLetterWords:
            QTest::mouseClick(w->My3LetterWords, Qt::LeftButton);
            break;
        case Listing::FindWords:
            findWords(w, QString(), QStringLiteral("zo?"));
            break;
        }
    }

private slots:
    void initTestCase()
    {
        // As a screen reader's bridge does: the rows are read as it reads them.
        QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }
    void init()
    {
        m_config = std::make_unique<PrivateConfigFolder>();
        m_desktop.emplace();
    }
    void cleanup()
    {
        discardWindow();
        m_desktop.reset();
    }

    // Off at first, and then nothing differs from a program without scores: no options file
    // written, rows in list order, read and drawn as their words. On, each row shows and is read
    // with its score; off again, as at first. Each choice is kept in the file at once.
    void offAtFirstThenOnAndOff()
    {
        w = freshWindow(kWords);
        QVERIFY(w->SearchShowScores()->isCheckable());
        QVERIFY(!w->SearchShowScores()->isChecked());
        QVERIFY(!QFile::exists(optionsPath()));
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        QCOMPARE(w->LB1Rows(), (QStringList{"do", "go", "od"}));
        QCOMPARE(spokenRow(w->LB1, 1), QStringLiteral("go"));
        QVERIFY(!inkAtRight(w->LB1, 1));

        w->SearchShowScores()->trigger();
        QVERIFY(w->SearchShowScores()->isChecked());
        QVERIFY(board::loadOptions().showScores);
        QCOMPARE(spokenRow(w->LB1, 1), QStringLiteral("go, 3 points"));
        QVERIFY(inkAtRight(w->LB1, 1));

        w->SearchShowScores()->trigger();
        QVERIFY(!w->SearchShowScores()->isChecked());
        QVERIFY(!board::loadOptions().showScores);
        QCOMPARE(spokenRow(w->LB1, 1), QStringLiteral("go"));
        QVERIFY(!inkAtRight(w->LB1, 1));
    }

    void foundListsByScore_data()
    {
        QTest::addColumn<Listing>("listing");
        QTest::addColumn<QStringList>("listOrder"); // blanks' letters in capitals
        QTest::addColumn<QStringList>("byScore");
        QTest::addColumn<QString>("firstSpoken"); // with scores on
        QTest::addRow("Hint 2") << Listing::Hint2 << QStringList{"do", "dog", "go", "god", "od"}
                                << QStringList{"dog", "god", "do", "go", "od"}
                                << QStringLiteral("dog, 5 points");
        QTest::addRow("tile search")
            << Listing::TileSearch << QStringList{"do", "dog", "go", "god", "od", "zoo"}
            << QStringList{"zoo", "dog", "god", "do", "go", "od"}
            << QStringLiteral("zoo, 12 points");
        QTest::addRow("3 Letter Words")
            << Listing::ThreeLetterWords << QStringList{"cat", "dog", "god", "tea", "zoo"}
            << QStringList{"zoo", "cat", "dog", "god", "tea"} << QStringLiteral("zoo, 12 points");
        // A blank scores nothing: "zoo" with a blank as its second "o" makes 11.
        QTest::addRow("Find Words with a blank")
            << Listing::FindWords << QStringList{"Do", "Go", "oD", "zoO"}
            << QStringList{"zoO", "Do", "Go", "oD"} << QStringLiteral("zoo, blank as o, 11 points");
    }
    void foundListsByScore()
    {
        QFETCH(Listing, listing);
        QFETCH(QStringList, listOrder);
        QFETCH(QStringList, byScore);
        QFETCH(QString, firstSpoken);
        w = freshWindow(kWords);
        list(listing);
        QCOMPARE(markedRows(w->LB1), listOrder);

        w = freshWindow(kWords);
        w->SearchShowScores()->trigger();
        list(listing);
        QCOMPARE(markedRows(w->LB1), byScore);
        QCOMPARE(spokenRow(w->LB1, 0), firstSpoken);
        QCOMPARE(currentRow(w), 0);
        QVERIFY(w->Notice->text().startsWith(QString::number(byScore.size())));
    }

    // Choosing the item while a found list shows puts it in the other order, and the word the
    // player was on stays the current one. The words entered in a puzzle keep their order.
    void choosingReordersFoundListsOnly()
    {
        w = freshWindow(kWords);
        QTest::mouseClick(w->My3LetterWords, Qt::LeftButton);
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QTest::keyClick(w->LB1, Qt::Key_Down); // "god"
        w->SearchShowScores()->trigger();
        QCOMPARE(w->LB1Rows(), (QStringList{"zoo", "cat", "dog", "god", "tea"}));
        QCOMPARE(currentRow(w), 3);
        w->SearchShowScores()->trigger();
        QCOMPARE(w->LB1Rows(), (QStringList{"cat", "dog", "god", "tea", "zoo"}));
        QCOMPARE(currentRow(w), 2);

        QVERIFY(startDogPuzzle(w));
        for (const char *word : {"do", "dog"}) {
            QTest::keyClicks(w->MyWord, QLatin1String(word));
            QTest::keyClick(w->MyWord, Qt::Key_Return);
            QTest::keyClick(w->MyWord, Qt::Key_Return); // Clear
        }
        w->SearchShowScores()->trigger();
        QCOMPARE(w->LB1Rows(), (QStringList{"do", "dog"}));
        QCOMPARE(spokenRow(w->LB1, 1), QStringLiteral("dog, 5 points"));
        QTest::keyClicks(w->MyWord, QStringLiteral("dog"));
        QTest::keyClick(w->MyWord, Qt::Key_Return);
        QCOMPARE(w->Response->text(), QStringLiteral("Duplicate Word!"));
    }

    // The setting and the letter values a player wrote into the options file are read at
    // start, used for scores and order, and kept when the item is chosen; the preferences file
    // comes out exactly as it does when scores are never touched.
    void optionsFileReadAndWrittenPreferencesUntouched()
    {
        writeFile(prefsPath(), "#Window1Position 40,60\n#Sound False\n");
        w = freshWindow(kWords);
        QVERIFY(w->close());
        const QByteArray untouched = fileBytes(prefsPath());
        QCOMPARE(untouched.count('\n'), 2);

        writeFile(optionsPath(), "[General]\nShowScores=true\n\n[LetterValues]\nz=1\no=7\n");
        w = freshWindow(kWords);
        QVERIFY(w->SearchShowScores()->isChecked());
        QTest::mouseClick(w->My3LetterWords, Qt::LeftButton);
        // zoo 1 + 7 + 7, dog and god 2 + 7 + 2, cat 5, tea 3.
        QCOMPARE(w->LB1Rows(), (QStringList{"zoo", "dog", "god", "cat", "tea"}));
        QCOMPARE(spokenRow(w->LB1, 0), QStringLiteral("zoo, 15 points"));

        w->SearchShowScores()->trigger();
        w->SearchShowScores()->trigger();
        const board::Options kept = board::parseOptions(fileBytes(optionsPath()));
        QVERIFY(kept.showScores);
        QCOMPARE(kept.letterValues.value('o'), 7);
        QCOMPARE(kept.letterValues.value('z'), 1);
        QCOMPARE(kept.letterValues.value('d'), 2);
        QVERIFY(w->close());
        QCOMPARE(fileBytes(prefsPath()), untouched);
    }
};

QTEST_MAIN(TestShowScores)
#include "tst_show_scores.moc"
