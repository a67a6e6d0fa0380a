// Import Words… and Export Word List… from the main window's menu, and text files dropped on
// the Maintenance window: the question, the saved file, the game's list at once, the messages,
// and Cancel at the question or during the progress leaving everything byte for byte as it was.
#include "window1_test_support.h"

#include "core/word_list_file.h"
#include "core/word_list_sync.h"
#include "file_test_support.h"
#include "ui/app/termination_signals.h"
#include "ui/word_list/maintenance.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <csignal>

using namespace window1test;

class TestWordListTransfer : public QObject
{
    Q_OBJECT

    PrivateConfigFolder config;
    std::optional<DesktopDouble> m_desktop;
    QStringList m_boxes;   // the text of every message box, in order
    QStringList m_answers; // the button pressed in each question, in order ("" for none)

    QString listPath() const
    {
        return config.file(QString::fromLatin1(wordstore::kWordListFileName));
    }

    QString fixture(const QString &name, const QByteArray &bytes)
    {
        const QString path = config.file(name);
        return filetest::writeFile(path, bytes) ? path : QString();
    }

    // The menu command with the file dialog answering path.
    void importFromMenu(Window1 *w, const QString &path)
    {
        m_desktop->answerOpenDialog = [path](const QString &) { return QStringList{path}; };
        w->menuItem(QStringLiteral("WordMaintenanceImportWords"))->trigger();
    }

private slots:
    void init()
    {
        m_boxes.clear();
        m_answers.clear();
        m_desktop.emplace();
        m_desktop->answerMessage = [this](QMessageBox &box) -> QAbstractButton * {
            // File names come from outside: never read as markup.
            m_boxes << (box.textFormat() == Qt::PlainText ? QString() : QStringLiteral("<rich> ")) +
                           box.text();
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            for (QAbstractButton *button : box.buttons()) {
                if (button->text() == answer)
                    return button;
            }
            return nullptr;
        };
        QFile::remove(listPath());
    }
    void cleanup()
    {
        discardWindows();
        m_desktop.reset();
    }

    // A word-list file that cannot be read is never written: the words are played, and the
    // message says they are not kept.
    void addedWordsThatCannotBeSavedAreSaidSo()
    {
        QVERIFY(QDir().mkpath(listPath())); // a folder where the word list belongs
        Window1 *w = freshWindow();
        m_answers << QStringLiteral("Add");
        importFromMenu(w, fixture("mine.txt", "blick\n"));

        QCOMPARE(m_boxes.size(), 2);
        QVERIFY2(m_boxes.at(1).startsWith(QStringLiteral("Added 1 word from mine.txt")),
                 qPrintable(m_boxes.at(1)));
        QVERIFY2(m_boxes.at(1).contains(QStringLiteral("could not be written")),
                 qPrintable(m_boxes.at(1)));
        QVERIFY(QFileInfo(listPath()).isDir());
        QVERIFY(w->MyDictionary.toStringList().contains(QStringLiteral("blick")));
        QVERIFY(QDir(listPath()).removeRecursively());
    }

    void addedWordsArePlayableAtOnce()
    {
        Window1 *w = freshWindow(); // first run: the default set, saved
        m_answers << QStringLiteral("Add");
        importFromMenu(w, fixture("mine.txt", "Blick\r\nzax\n\n  aa \nblick\n"));

        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes.at(0), QStringLiteral("mine.txt holds 4 words. Add them to your word "
                                               "list, or replace your word list with them?"));
        QCOMPARE(m_boxes.at(1), QStringLiteral("Added 3 words from mine.txt; 1 was already in "
                                               "your list; 1 empty line skipped."));
        QVERIFY(!Maintenance::existing()); // no window was left behind

        // The game plays with the new words without a Maintenance window being opened.
        QTest::mouseClick(w->My5LetterWords, Qt::LeftButton);
        QVERIFY(w->LB1Rows().contains(QStringLiteral("blick")));
        QVERIFY(w->LB1Rows().contains(QStringLiteral("Blick")));
        QCOMPARE(w->MyDictionary.size(), 51949 + 3);

        // Saved once, sorted as Add Word sorts, and read back as the same list.
        const wordstore::WordStore saved =
            wordstore::WordStore::fromFileBytes(filetest::readAll(listPath()));
        QCOMPARE(saved, w->MyDictionary);
        QVERIFY(saved.isSorted());
    }

    void replaceShowsInOpenMaintenance()
    {
        Window1 *w = freshWindow();
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance *m = Maintenance::existing();
        QVERIFY(m);
        m_answers << QStringLiteral("Replace");
        importFromMenu(w, fixture("club.txt", "\xEF\xBB\xBF"
                                              "dog\ncat\ndog\n"));

        QCOMPARE(m_boxes.last(), QStringLiteral("Your word list now holds the 2 words from "
                                                "club.txt; 1 repeated line skipped."));
        QCOMPARE(Maintenance::existing(), m);
        QCOMPARE(m->NumWords->text(), QStringLiteral("2"));
        QCOMPARE(m->words(), (QStringList{"cat", "dog"}));
        QCOMPARE(filetest::readAll(listPath()), QByteArray("cat\ndog\n"));
        QCOMPARE(w->MyDictionary.toStringList(), (QStringList{"cat", "dog"})); // at once

        // Dropping a file on the open window imports it the same way.
        const QString dropped = fixture("more.txt", "emu\ncat\n");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dropped)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(m, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        m_answers << QStringLiteral("Add");
        QApplication::sendEvent(m, &drop);
        QTRY_COMPARE(m->words(), (QStringList{"cat", "dog", "emu"}));
        QCOMPARE(m->NumWords->text(), QStringLiteral("3"));
        QCOMPARE(filetest::readAll(listPath()), QByteArray("cat\ndog\nemu\n"));
        QCOMPARE(m_boxes.last(), QStringLiteral("Added 1 word from more.txt; 1 was already in "
                                                "your list."));
    }

    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: a folder of that name
        QTest::addColumn<QString>("message");
        QTest::addRow("binary") << "photo.jpg" << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)
                                << "Could not import words from photo.jpg: it is not a text file "
                                   "of words (line 1 holds the character U+0000, which no word "
                                   "list holds). Your word list is unchanged.";
        QTest::addRow("folder") << "lists" << QByteArray()
                                << "Could not import words from lists: it is a folder, not a "
                                   "file. Your word list is unchanged.";
        QTest::addRow("no words") << "blank.txt" << QByteArray("\n  \n\n")
                                  << "blank.txt holds no words. Your word list is unchanged.";
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        Window1 *w = freshWindow();
        const QByteArray before = filetest::readAll(listPath());
        const wordstore::FileIdentity identity = wordstore::fileIdentity(listPath());
        QString path = config.file(name);
        if (bytes.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(filetest::writeFile(path, bytes));
        m_answers << QStringLiteral("Replace"); // never asked
        importFromMenu(w, path);
        QFETCH(QString, message);
        QCOMPARE(m_boxes, QStringList{message}); // the only box: no question was asked
        QCOMPARE(filetest::readAll(listPath()), before);
        QCOMPARE(wordstore::fileIdentity(listPath()), identity);
        QCOMPARE(w->MyDictionary, wordstore::defaultWordStore());
    }

    // Cancel at the question, or in the progress dialog while the file is read or while its
    // words are added: the list, the game's list and the file stay byte for byte as they were.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("maintenanceOpen");
        for (const char *when : {"question", "reading", "adding"}) {
            QTest::addRow("%s", when) << QString::fromLatin1(when) << false;
            QTest::addRow("%s, Maintenance open", when) << QString::fromLatin1(when) << true;
        }
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, when);
        QFETCH(bool, maintenanceOpen);
        Window1 *w = freshWindow();
        QVERIFY(filetest::writeFile(listPath(), "yak\r\nant\r\n")); // unsorted, CRLF
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance *m = Maintenance::existing();
        m->close(); // hands ant, yak over as read
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (maintenanceOpen)
            w->WordMaintenanceShowMaintenance()->trigger();
        const wordstore::WordStore game = w->MyDictionary;
        const wordstore::FileIdentity identity = wordstore::fileIdentity(listPath());

        // Large enough that each step reports progress before it ends.
        QByteArray big;
        for (int i = 0; i < 300000; ++i)
            big += "word" + QByteArray::number(i) + '\n';
        int dialogs = 0;
        const int cancelAt = when == "reading" ? 1 : when == "adding" ? 2 : 0;
        m_desktop->progressDelay = 0;
        m_desktop->onProgressShown = [&](QProgressDialog &dialog) {
            // Named as every window of the program, its bar by what it measures.
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Tilewise Aid"));
            auto *bar = dialog.findChild<QProgressBar *>();
            QVERIFY(bar);
            QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
                     dialogs == 0 ? QStringLiteral("Reading big.txt…")
                                  : QStringLiteral("Adding the words of big.txt…"));
            if (++dialogs != cancelAt)
                return;
            auto *cancel = dialog.findChild<QPushButton *>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        };
        m_answers << (when == "question" ? QStringLiteral("Cancel") : QStringLiteral("Add"));
        importFromMenu(w, fixture("big.txt", big));

        QCOMPARE(dialogs, std::max(cancelAt, when == "question" ? 1 : 0));
        QCOMPARE(m_boxes.size(), when == "reading" ? 0 : 1); // the question, never a summary
        QCOMPARE(filetest::readAll(listPath()), QByteArray("yak\r\nant\r\n"));
        QCOMPARE(wordstore::fileIdentity(listPath()), identity);
        QVERIFY(w->MyDictionary.sharesRowsWith(game));
        QCOMPARE(bool(Maintenance::existing()), maintenanceOpen);
        if (maintenanceOpen)
            QCOMPARE(Maintenance::existing()->words(), (QStringList{"yak", "ant"}));
    }

    // A hundred files at once: the question and the summary name three and count the rest, and
    // every box fits the screen.
    void manyFilesAreNamedBriefly()
    {
        Window1 *w = freshWindow();
        QStringList paths;
        for (int i = 0; i < 100; ++i)
            paths << fixture(QStringLiteral("list%1.txt").arg(i), "w" + QByteArray::number(i));
        QSize largest;
        const auto answer = m_desktop->answerMessage;
        m_desktop->answerMessage = [&](QMessageBox &box) {
            box.adjustSize();
            largest = largest.expandedTo(box.size());
            return answer(box);
        };
        m_answers << QStringLiteral("Add");
        m_desktop->answerOpenDialog = [paths](const QString &) { return paths; };
        w->menuItem(QStringLiteral("WordMaintenanceImportWords"))->trigger();
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes.at(0), QStringLiteral("list0.txt, list1.txt, list2.txt and 97 more hold "
                                               "100 words. Add them to your word list, or replace "
                                               "your word list with them?"));
        QVERIFY2(m_boxes.at(1).startsWith(
                     QStringLiteral("Added 100 words from list0.txt, list1.txt, list2.txt and 97 "
                                    "more")),
                 qPrintable(m_boxes.at(1)));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(largest.height() <= screen.height() && largest.width() <= screen.width());
        QCOMPARE(w->MyDictionary.size(), 51949 + 100); // added to the default set
    }

    // A quit signal while an import reads its file: the import stops as with Cancel, the list
    // and its file stay as they were, and the program then quits with status 0.
    void quitSignalDuringImportStopsItThenQuits()
    {
        Window1 *w = freshWindow();
        QVERIFY(filetest::writeFile(listPath(), "ant\nyak\n"));
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const wordstore::FileIdentity identity = wordstore::fileIdentity(listPath());
        closeOnTerminationSignals(w);

        QByteArray big;
        for (int i = 0; i < 600000; ++i)
            big += "word" + QByteArray::number(i) + '\n';
        QPointer<Window1> window = w;
        m_desktop->progressDelay = 0;
        m_desktop->onProgressShown = [](QProgressDialog &) { ::raise(SIGTERM); };
        importFromMenu(w, fixture("big.txt", big));
        QTRY_VERIFY(window.isNull()); // closed once the import stopped, and deleted
        QCOMPARE(m_desktop->quitStatus, 0);
        QVERIFY(m_boxes.isEmpty()); // no question was asked
        QCOMPARE(filetest::readAll(listPath()), QByteArray("ant\nyak\n"));
        QCOMPARE(wordstore::fileIdentity(listPath()), identity);
    }

    // A quit signal closes the main window while the import's question, or the export's
    // question about replacing a file, runs in its own event loop (as the system's desktop runs
    // a box): the box goes with the window, nothing is deleted twice, and nothing is written.
    void windowClosedDuringAQuestion_data()
    {
        QTest::addColumn<bool>("importing");
        QTest::addRow("import") << true;
        QTest::addRow("export") << false;
    }
    void windowClosedDuringAQuestion()
    {
        QFETCH(bool, importing);
        Window1 *w = freshWindow();
        QVERIFY(filetest::writeFile(listPath(), "ant\nyak\n"));
        const wordstore::FileIdentity identity = wordstore::fileIdentity(listPath());
        const QString old = fixture("old.txt", "keep\n");
        const QPointer<Window1> window(w);
        int asked = 0;
        m_desktop->answerMessage = [&](QMessageBox &box) -> QAbstractButton * {
            ++asked;
            QTimer::singleShot(0, &box, [&] { window->close(); });
            QTimer::singleShot(5000, &box, [&box] { box.reject(); }); // never hangs the test
            box.exec();
            return nullptr;
        };
        m_desktop->answerSaveDialog = [&](const QString &, const QString &) { return old; };
        if (importing)
            importFromMenu(w, fixture("few.txt", "emu\ngnu\n"));
        else
            w->menuItem(QStringLiteral("WordMaintenanceExportWordList"))->trigger();
        QCOMPARE(asked, 1);
        QCOMPARE(m_desktop->quitStatus, 0);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(wordstore::fileIdentity(listPath()), identity);
        QCOMPARE(filetest::readAll(old), QByteArray("keep\n"));
    }

    void exportWritesTheListAndLeavesItsFile()
    {
        Window1 *w = freshWindow();
        QVERIFY(filetest::writeFile(listPath(), "ant\r\nb\xFF"
                                                "g\r\ncow\r\n"));
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance::existing()->close();
        const wordstore::FileIdentity identity = wordstore::fileIdentity(listPath());

        QString exportPath = config.file("out/mine.txt");
        m_desktop->answerSaveDialog = [&](const QString &caption, const QString &) {
            m_boxes << caption;
            return exportPath;
        };
        w->menuItem(QStringLiteral("WordMaintenanceExportWordList"))->trigger();
        QCOMPARE(m_boxes, (QStringList{"Export Word List", "Saved 3 words to mine.txt."}));
        QCOMPARE(filetest::readAll(exportPath), QByteArray("ant\nb\xEF\xBF\xBD"
                                                           "g\ncow\n"));
        QCOMPARE(wordstore::fileIdentity(listPath()), identity);

        // Never over the program's own file, and refused before any question about replacing
        // it.
        exportPath = listPath();
        qsizetype said = m_boxes.size();
        w->menuItem(QStringLiteral("WordMaintenanceExportWordList"))->trigger();
        QCOMPARE(m_boxes.size(), said + 2); // the dialog's caption, then the refusal
        QVERIFY(m_boxes.last().contains(QStringLiteral("program's own word list")));
        QCOMPARE(wordstore::fileIdentity(listPath()), identity);

        // Another file that exists is replaced only when the player says so.
        exportPath = fixture("old.txt", "keep\n");
        for (const char *answer : {"&No", "&Yes"}) {
            m_answers << QString::fromLatin1(answer);
            said = m_boxes.size();
            w->menuItem(QStringLiteral("WordMaintenanceExportWordList"))->trigger();
            QCOMPARE(m_boxes.at(said + 1), QStringLiteral("old.txt already exists.\nDo you want to "
                                                          "replace it?"));
        }
        QCOMPARE(m_boxes.last(), QStringLiteral("Saved 3 words to old.txt."));
        QCOMPARE(filetest::readAll(exportPath), QByteArray("ant\nb\xEF\xBF\xBD"
                                                           "g\ncow\n"));

        // Cancelled in the file dialog: nothing is written, nothing is said.
        exportPath.clear();
        said = m_boxes.size();
        w->menuItem(QStringLiteral("WordMaintenanceExportWordList"))->trigger();
        QCOMPARE(m_boxes.size(), said + 1); // the dialog's caption only
    }
};

QTEST_MAIN(TestWordListTransfer)
#include "tst_word_list_transfer.moc"
