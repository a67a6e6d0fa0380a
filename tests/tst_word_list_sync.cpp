// Edits of the word list when another writer (a second copy of the program, a text editor)
// changed the file since the Maintenance window last read or wrote it.
#include "core/word_list_file.h"
#include "core/word_list_sync.h"
#include "file_test_support.h"
#include "reference/plain_word_lists.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wordstore;

class TestWordListSync : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void listAfterEdit_data();
    void listAfterEdit();
};

void TestWordListSync::identity()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QVERIFY(!fileIdentity(path).exists);

    QVERIFY(saveWordListFile(path, {"cat", "dog"}));
    const FileIdentity first = fileIdentity(path);
    QVERIFY(first.exists);
    QCOMPARE(fileIdentity(path), first); // nothing changed

    // Another copy saving the very same words: same size, same content, yet another file.
    QVERIFY(saveWordListFile(path, {"cat", "dog"}));
    const FileIdentity second = fileIdentity(path);
    QVERIFY(!(second == first));

    // An editor writing in place, same size: the times change.
    QTest::qWait(20);
    QVERIFY(filetest::writeFile(path, "cow\ndog\n"));
    QVERIFY(!(fileIdentity(path) == second));
}

void TestWordListSync::listAfterEdit_data()
{
    using Kind = WordListEdit::Kind;
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");

    // own: {"bee", "cat"}; on disk: {"aaone", "bee", "cat"} (another copy added "aaone").
    QTest::addRow("unchanged file: add to own")
        << false << true << int(Kind::Add) << "dog" << QStringList{"bee", "cat", "dog"};
    QTest::addRow("changed file: add to the file's list")
        << true << true << int(Kind::Add) << "dog" << QStringList{"aaone", "bee", "cat", "dog"};
    QTest::addRow("changed file: delete from the file's list")
        << true << true << int(Kind::Delete) << "bee" << QStringList{"aaone", "cat"};
    QTest::addRow("changed file: deleting a word it lacks changes nothing")
        << true << true << int(Kind::Delete) << "emu" << QStringList{"aaone", "bee", "cat"};
    QTest::addRow("changed but unreadable: own list")
        << true << false << int(Kind::Add) << "dog" << QStringList{"bee", "cat", "dog"};
}

void TestWordListSync::listAfterEdit()
{
    QFETCH(bool, changed);
    QFETCH(bool, readable);
    QFETCH(int, kind);
    QFETCH(QString, word);
    QFETCH(QStringList, expected);

    FileIdentity seen;
    seen.exists = true;
    seen.inode = 7;
    FileIdentity now = seen;
    if (changed)
        now.inode = 8;
    const std::optional<WordStore> onDisk =
        readable ? std::optional<WordStore>(QStringList{"aaone", "bee", "cat"}) : std::nullopt;
    const wordstore::EditResult result = wordstore::listAfterEdit(
        seen, now, QStringList{"bee", "cat"}, onDisk, {WordListEdit::Kind(kind), word});
    QCOMPARE(result.words.toStringList(), expected);
    // A single changed row is reported only for an edit of the window's own list.
    if (changed && readable)
        QCOMPARE(result.row, -1);
}

QTEST_GUILESS_MAIN(TestWordListSync)
#include "tst_word_list_sync.moc"
