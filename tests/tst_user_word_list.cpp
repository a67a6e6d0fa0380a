// The user's word list and its file without any window: loading, the first run, a file that
// cannot be read, edits that meet a file another copy changed, the lock that copies share, and
// two real processes changing one file at once.
#include "core/user_word_list.h"
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using wordstore::LoadResult;
using wordstore::UserWordList;
using wordstore::WordListEdit;
using Outcome = UserWordList::Outcome;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(path));
}

QStringList wordsOf(const QString &path)
{
    QStringList words;
    for (const QByteArray &line : readAll(path).split('\n'))
        if (!line.isEmpty())
            words << QString::fromUtf8(line);
    return words;
}

// An edit made in one step, as Word Maintenance makes it in two.
Outcome edit(UserWordList &list, WordListEdit::Kind kind, const QString &word)
{
    if (!list.beginEdit({kind, word}))
        return Outcome::Busy;
    return list.finishEdit();
}

} // namespace

class TestUserWordList : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

    QString lockPath() const { return m_path + QStringLiteral(".lock"); }

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("words-%1.txt").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
        QFile::remove(lockPath());
    }

    void firstLoadCreatesTheFileWithTheDefaultSet()
    {
        UserWordList list(m_path);
        QSignalSpy reset(&list, &UserWordList::reset);
        QCOMPARE(list.load(), LoadResult::Missing);
        QCOMPARE(list.words().size(), 51949);
        QCOMPARE(readAll(m_path), wordstore::defaultWordStore().serialize());
        QVERIFY(reset.count() >= 1);
        QVERIFY(!QFile::exists(lockPath())); // let go once written
    }

    void unreadableFileIsNeverWrittenUntilReplacedOnPurpose()
    {
        QVERIFY(QDir().mkpath(m_path)); // a folder where the file should be
        UserWordList list(m_path);
        QCOMPARE(list.load(), LoadResult::Unreadable);
        QVERIFY(list.fileUnreadable());
        QCOMPARE(list.words().size(), 51949); // plays with the default set
        QCOMPARE(edit(list, WordListEdit::Kind::Add, QStringLiteral("blick")), Outcome::NotSaved);
        QVERIFY(list.words().toStringList().contains(QStringLiteral("blick")));
        QCOMPARE(list.replaceAll(QStringList{"cat"}, false), Outcome::NotSaved);
        QVERIFY(QFileInfo(m_path).isDir());

        QVERIFY(QDir(m_path).removeRecursively());
        writeAll(m_path, "mine\n");
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner)); // now unreadable
        UserWordList other(m_path);
        {
            const filetest::PermissionsEnforced enforced;
            QCOMPARE(other.load(), LoadResult::Unreadable);
        }
        QCOMPARE(edit(other, WordListEdit::Kind::Add, QStringLiteral("blick")), Outcome::NotSaved);
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readAll(m_path), QByteArray("mine\n"));
        // Use Default Word Set, asked for by the player, does replace it.
        QCOMPARE(other.replaceAll(wordstore::defaultWordStore(), true), Outcome::Saved);
        QCOMPARE(readAll(m_path), wordstore::defaultWordStore().serialize());
    }

    void editsApplyToWhatAnotherCopySaved()
    {
        writeAll(m_path, "cat\ndog\n");
        UserWordList list(m_path);
        QCOMPARE(list.load(), LoadResult::Loaded);
        writeAll(m_path, "cat\ndog\nemu\n"); // saved by another copy meanwhile
        const std::optional<wordstore::EditResult> added =
            list.beginEdit({WordListEdit::Kind::Add, QStringLiteral("bee")});
        QVERIFY(added);
        QCOMPARE(added->row, -1); // every row may have moved: the list is read again
        QCOMPARE(list.finishEdit(), Outcome::Saved);
        QCOMPARE(wordsOf(m_path), (QStringList{"bee", "cat", "dog", "emu"}));

        writeAll(m_path, "ant\nbee\ncat\ndog\nemu\n");
        QCOMPARE(edit(list, WordListEdit::Kind::Delete, QStringLiteral("dog")), Outcome::Saved);
        QCOMPARE(wordsOf(m_path), (QStringList{"ant", "bee", "cat", "emu"}));
        QCOMPARE(list.words().toStringList(), wordsOf(m_path));
    }

    void wholeListIsRemadeWhenTheFileChangedDuringTheMerge()
    {
        writeAll(m_path, "cat\n");
        UserWordList list(m_path);
        list.load();
        const wordstore::WordStore imported = QStringList{"yak", "zebu"};
        const auto merge = [&](const wordstore::WordStore &base) {
            return wordimport::mergeImported(base, imported, wordimport::Mode::Add)->words;
        };
        const wordstore::WordStore merged = merge(list.listToEdit());
        writeAll(m_path, "cat\nemu\n"); // another copy's word, saved during the long merge
        int remade = 0;
        QCOMPARE(list.replaceAll(merged, false,
                                 [&](const wordstore::WordStore &current) {
                                     ++remade;
                                     return std::optional(merge(current));
                                 }),
                 Outcome::Saved);
        QCOMPARE(remade, 1);
        QCOMPARE(wordsOf(m_path), (QStringList{"cat", "emu", "yak", "zebu"}));

        // Nothing changed meanwhile: nothing is remade.
        QCOMPARE(list.replaceAll(merge(list.listToEdit()), false,
                                 [&](const wordstore::WordStore &) {
                                     ++remade;
                                     return std::optional<wordstore::WordStore>();
                                 }),
                 Outcome::Saved);
        QCOMPARE(remade, 1);
    }

    // A merge made anew because the file changed is stopped (Cancel, or a list too large):
    // before the write, or after the file changed once more during the write. Nothing of the
    // import is kept, the list is the file's, and the next edit keeps the other copy's words.
    void remakeStoppedChangesNothing_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addRow("before the write") << 1;
        QTest::addRow("during the write") << 2;
    }
    void remakeStoppedChangesNothing()
    {
        QFETCH(int, stopAt);
        writeAll(m_path, "cat\n");
        UserWordList list(m_path);
        list.load();
        const wordstore::WordStore merged = QStringList{"cat", "yak"};
        writeAll(m_path, "cat\nemu\n"); // saved by another copy during the merge
        int remade = 0;
        const Outcome outcome =
            list.replaceAll(merged, false, [&](const wordstore::WordStore &current) {
                if (++remade == stopAt)
                    return std::optional<wordstore::WordStore>();
                writeAll(m_path, "cat\nemu\ngnu\n"); // and again during the merge made anew
                return std::optional(current);
            });
        QCOMPARE(remade, stopAt);
        QCOMPARE(outcome, Outcome::Stopped);
        const QStringList onDisk = wordsOf(m_path);
        QVERIFY(!onDisk.contains(QStringLiteral("yak")));
        QCOMPARE(list.words().toStringList(), onDisk);

        QCOMPARE(edit(list, WordListEdit::Kind::Add, QStringLiteral("bee")), Outcome::Saved);
        QCOMPARE(wordsOf(m_path), QStringList{QStringLiteral("bee")} + onDisk);
    }

    void aHeldLockChangesNothing()
    {
        writeAll(m_path, "cat\n");
        UserWordList list(m_path);
        list.load();
        QLockFile other(lockPath()); // another copy in the middle of its change
        QVERIFY(other.tryLock(0));
        QVERIFY(!list.beginEdit({WordListEdit::Kind::Add, QStringLiteral("dog")}));
        QCOMPARE(list.replaceAll(QStringList{"emu"}, true), Outcome::Busy);
        QCOMPARE(list.words().toStringList(), QStringList{"cat"});
        QCOMPARE(readAll(m_path), QByteArray("cat\n"));
        other.unlock();
        QCOMPARE(edit(list, WordListEdit::Kind::Add, QStringLiteral("dog")), Outcome::Saved);
        QCOMPARE(wordsOf(m_path), (QStringList{"cat", "dog"}));
    }

    void lockOfACopyThatDiedIsTaken()
    {
        writeAll(m_path, "cat\n");
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForFinished());
        const qint64 pid = gone.processId() ? gone.processId() : 999999;
        writeAll(lockPath(), QByteArray::number(pid) + "\ntilewise-aid\n" +
                                 QSysInfo::machineHostName().toLocal8Bit() + "\n");
        UserWordList list(m_path);
        list.load();
        QCOMPARE(edit(list, WordListEdit::Kind::Add, QStringLiteral("dog")), Outcome::Saved);
        QCOMPARE(wordsOf(m_path), (QStringList{"cat", "dog"}));
    }

    void publishHandsTheListOver()
    {
        writeAll(m_path, "cat\n");
        UserWordList list(m_path);
        list.load();
        QSignalSpy published(&list, &UserWordList::published);
        QCOMPARE(edit(list, WordListEdit::Kind::Add, QStringLiteral("dog")), Outcome::Saved);
        QCOMPARE(published.count(), 0); // edits reach the game only when handed over
        list.publish();
        QCOMPARE(published.count(), 1);
        QCOMPARE(published.at(0).at(0).value<wordstore::WordStore>().toStringList(),
                 (QStringList{"cat", "dog"}));
    }

    // Two copies add, delete and import at once, as fast as they can: every change a copy
    // reported as done is in the file at the end.
    void twoProcessesLoseNothing()
    {
        writeAll(m_path, "start\n");
        QProcess first, second;
        for (auto [process, name] : {std::pair{&first, "a"}, std::pair{&second, "b"}}) {
            process->setProgram(QStringLiteral(TILEWISE_HAMMER));
            process->setArguments({m_path, QString::fromLatin1(name), QStringLiteral("120")});
            process->start();
        }
        for (QProcess *process : {&first, &second}) {
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        const QStringList final = wordsOf(m_path);
        QSet<QString> present(final.begin(), final.end());
        int reported = 0;
        for (QProcess *process : {&first, &second}) {
            const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
            QSet<QString> expected, removed;
            for (const QByteArray &line : lines) {
                if (line.isEmpty())
                    continue;
                const QString word = QString::fromUtf8(line.mid(1));
                if (line.startsWith('+')) {
                    expected.insert(word);
                    removed.remove(word);
                } else {
                    removed.insert(word);
                    expected.remove(word);
                }
                ++reported;
            }
            for (const QString &word : expected)
                QVERIFY2(present.contains(word), qPrintable(word + " was lost"));
            for (const QString &word : removed)
                QVERIFY2(!present.contains(word), qPrintable(word + " came back"));
        }
        QVERIFY(reported > 200);
        QVERIFY(present.contains(QStringLiteral("start")));
    }
};

QTEST_GUILESS_MAIN(TestUserWordList)
#include "tst_user_word_list.moc"
