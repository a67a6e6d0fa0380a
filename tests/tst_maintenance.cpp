// The word-list window driven through its real controls: loading, adding, deleting, the
// default set, jumping by key, and what the word-list file holds after each step.
#include "core/module1.h"
#include "core/preferences_folder.h"
#include "core/user_word_list.h"
#include "core/word_list_file.h"
#include "desktop_double.h"
#include "file_test_support.h"
#include "reference/plain_word_lists.h"
#include "ui/word_list/maintenance.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLockFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <sys/stat.h>

#include <optional>

// Each test opens the Maintenance window on a fresh, empty config folder and a new UserWordList,
// drives it with simulated clicks and keys, then checks the rows shown, the count label,
// Module1::NoWords and the bytes of the word-list file on disk.
class TestMaintenance : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function: gives it its own config folder and word list, so no file or
    // window is left over from an earlier test.
    void init();
    // Runs after every test function: closes any window still open and checks that none is left
    // for the next test's Maintenance::instance to find.
    void cleanup();

    void firstRunWritesDefaultSet();
    void typedWordIsAddedWithReturn();
    void addKeepsWordAsTyped_data();
    void addKeepsWordAsTyped();
    void clickedWordIsDeletedWithReturn();
    void keyScrollsToFirstWordWithoutSelecting_data();
    void keyScrollsToFirstWordWithoutSelecting();
    void defaultButtonRestoresAndSaves();
    void keyNearEndScrollsAsFarAsListGoes();
    void fileIsReadUpToFirstEmptyLine_data();
    void fileIsReadUpToFirstEmptyLine();
    void unorderedFileKeepsOrderUntilEdit();
    void openAndCloseWithoutEditDoesNotWrite();
    void emptyAddAndDeleteWithoutSelectionChangeNothing();
    void fileProblemsKeepWindowWorking();
    void unreadableFileIsNeverOverwrittenByEdits();
    void fileThatIsNoRegularFileIsLeftAlone_data();
    void fileThatIsNoRegularFileIsLeftAlone();
    void editsKeepWordsSavedByAnotherWriter();
    void listHeldByAnotherCopyChangesNothing();
    void closingHandsOverAndNextInstanceRereads();
    void controlsAreLaidOutAsDesigned();
    void untouchedRowsAreWrittenBackByteForByte();
    void editsInsertAndRemoveSingleRows();
    void largeCountIsNotCutOff();

private:
    // The word-list file inside the preferences folder, which init has moved into the test's
    // temporary directory.
    QString filePath() const
    {
        return prefsfolder::filePath(QString::fromLatin1(wordstore::kWordListFileName));
    }
    // WriteOnly truncates, so the file holds exactly these bytes; tests call this before opening
    // the window so that the window reads them.
    void writeFile(const QByteArray &bytes)
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        // An empty array both for an empty file and for one that cannot be opened, for example
        // when a folder stands at the path.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Parses with the program's own reader, so a comparison follows the loading rules, including
    // the stop at the first empty line.
    QStringList fileWords() const { return wordstore::parseWordList(fileBytes()); }
    // Moves the file's modification time into the past, so that any rewrite shows.
    QDateTime backdateFile() const
    {
        QFile file(filePath());
        // If the file cannot be opened read-write, its time stays as it was; either way the time
        // is read back from disk, so callers compare against what the file system stores rather
        // than the value asked for.
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3),
                             QFileDevice::FileModificationTime);
        return QFileInfo(filePath()).lastModified();
    }

    // Opens the window on screen (offscreen platform) and records what it hands over.
    Maintenance *openShown()
    {
        // instance returns the one window for the list, creating it if none is open; the spy is
        // made anew on each open, so closeAndTakeList counts only what this window publishes.
        Maintenance *w = Maintenance::instance(*m_list);
        m_closed = std::make_unique<QSignalSpy>(m_list.get(), &wordstore::UserWordList::published);
        w->show();
        // Null when the window never shows; every test checks with QVERIFY(w) before using it.
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        return w;
    }
    static QStringList rows(Maintenance *w)
    {
        // What the list shows, row by row.
        const QAbstractItemModel *model = w->Wordwell->model();
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data().toString();
        return shown;
    }
    static std::optional<int> selectedRow(Maintenance *w)
    {
        const QModelIndexList selected = w->Wordwell->selectionModel()->selectedIndexes();
        // Nothing selected and several rows selected both give nullopt, so a test can assert the
        // empty case as well as a single row.
        if (selected.size() != 1)
            return std::nullopt;
        return selected.first().row();
    }
    static void clickRow(Maintenance *w, int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = w->Wordwell->model()->index(row, 0);
        // Scrolling first matters: for a row outside the viewport visualRect lies outside it and
        // the click would miss. Modifiers let a test Ctrl+click to toggle a row's selection.
        w->Wordwell->scrollTo(index);
        QTest::mouseClick(w->Wordwell->viewport(), Qt::LeftButton, modifiers,
                          w->Wordwell->visualRect(index).center());
    }
    // The row under a point just inside the viewport's top-left corner, that is the first visible
    // row; used to see where a key jump scrolled to.
    static int topRow(Maintenance *w) { return w->Wordwell->indexAt(QPoint(4, 2)).row(); }
    QStringList closeAndTakeList(Maintenance *w)
    {
        w->close();
        // close only schedules the deletion; running deferred deletes here lets the window finish,
        // and the test expects published to have been emitted exactly once by then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!m_closed || m_closed->count() != 1)
            return {QStringLiteral("<not emitted once>")};
        return m_closed->takeFirst().at(0).value<wordstore::WordStore>().toStringList();
    }

    // Replaced in each init; dropping the old one deletes its folder and the file in it.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<wordstore::UserWordList> m_list; // the program's one user word list
    // Watches published on m_list; reset in cleanup before m_list, which it is connected to.
    std::unique_ptr<QSignalSpy> m_closed;
};

void TestMaintenance::init()
{
    // Every test gets its own temporary folder and, with it, no word-list file to start from.
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    // Checks that the preferences folder really follows XDG_CONFIG_HOME, so no test writes to the
    // user's own word list.
    QCOMPARE(prefsfolder::path(), m_config->path());
    // -1 is no real word count, so a stale count from an earlier test cannot satisfy a later
    // comparison.
    Module1::NoWords = -1;
    m_list = std::make_unique<wordstore::UserWordList>();
}

void TestMaintenance::cleanup()
{
    if (Maintenance *w = Maintenance::existing())
        w->close();
    // The check below expects no window once deferred deletes have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Maintenance::existing());
    m_closed.reset();
    m_list.reset();
}

void TestMaintenance::firstRunWritesDefaultSet()
{
    // With no file in the fresh folder, opening writes the default set.
    Maintenance *w = openShown();
    QVERIFY(w);
    const QByteArray bytes = fileBytes();
    // One word per line: 51,949 newlines for the 51,949 words, LF only and no empty line, since an
    // empty line would end the list when it is read back.
    QCOMPARE(bytes.count('\n'), 51949);
    QVERIFY(bytes.startsWith("aa\naah\n"));
    QVERIFY(bytes.endsWith("\nzymurgy\nzyzzyva\n"));
    QVERIFY(!bytes.contains("\n\n"));
    QVERIFY(!bytes.contains('\r'));

    // The count label uses thousands separators, while NoWords holds the plain number.
    QCOMPARE(w->NumWords->text(), QStringLiteral("51,949"));
    QCOMPARE(Module1::NoWords, 51949);
    QCOMPARE(selectedRow(w), 0);
    QCOMPARE(w->Wordwell2.toStringList(), wordstore::defaultWordSet());
    // An unedited list is still published once on close.
    QCOMPARE(closeAndTakeList(w), wordstore::defaultWordSet());
}

void TestMaintenance::typedWordIsAddedWithReturn()
{
    Maintenance *w = openShown();
    QVERIFY(w);
    // Neither button is the default until text is typed; typing makes AddWord the default, so
    // Return in NewWord adds.
    QVERIFY(!w->AddWord->isDefault() && !w->DeleteWord->isDefault());
    QVERIFY(!rows(w).contains(QStringLiteral("blick")));

    QTest::keyClicks(w->NewWord, QStringLiteral("blick"));
    QVERIFY(w->AddWord->isDefault());
    QVERIFY(!w->DeleteWord->isDefault());
    QTest::keyClick(w->NewWord, Qt::Key_Return);

    const QStringList words = rows(w);
    QCOMPARE(words.size(), 51950);
    QCOMPARE(w->NumWords->text(), QStringLiteral("51,950"));
    QCOMPARE(Module1::NoWords, 51950);
    // The new word lands in its sorted place: greater than the row above it and less than the row
    // below.
    const int at = words.indexOf(QStringLiteral("blick"));
    QVERIFY(at > 0);
    QVERIFY(words.at(at - 1) < QStringLiteral("blick"));
    QVERIFY(QStringLiteral("blick") < words.at(at + 1));
    // After an add the selection goes back to row 0, not to the new word; focus moves to the list
    // and DeleteWord becomes the default, so another Return there would delete.
    QCOMPARE(selectedRow(w), 0);
    QVERIFY(w->Wordwell->hasFocus());
    QVERIFY(w->NewWord->text().isEmpty());
    QVERIFY(w->DeleteWord->isDefault());
    QVERIFY(!w->AddWord->isDefault());
    // Each add is saved at once, and the file holds the rows as shown.
    QCOMPARE(fileWords(), words);
}

void TestMaintenance::addKeepsWordAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("neighbourhood"); // the rows around the new one, in order

    // A duplicate is added again rather than refused.
    QTest::addRow("duplicate") << "zebra" << QStringList{"zeal", "zebra", "zebra"};
    // The expected orders compare letters without regard to case, with the capital first on a tie:
    // Zebra after zeal, just before zebra.
    QTest::addRow("capital beside lowercase") << "Zebra" << QStringList{"zeal", "Zebra", "zebra"};
    // A leading blank is kept, and the space sorts before any letter, so " zebra" comes first.
    QTest::addRow("blanks kept") << " zebra" << QStringList{" zebra", "aa"};
}

void TestMaintenance::addKeepsWordAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, neighbourhood);
    // A short fixed file keeps the neighbourhood easy to find and the count at 5.
    writeFile("aa\nzeal\nzebra\nzoo\n");
    Maintenance *w = openShown();
    QVERIFY(w);

    QTest::keyClicks(w->NewWord, typed);
    QTest::mouseClick(w->AddWord, Qt::LeftButton);

    const QStringList words = rows(w);
    QCOMPARE(words.size(), 5);
    QCOMPARE(w->NumWords->text(), QStringLiteral("5"));
    // For the duplicate, indexOf finds the single "zeal", and the next two rows are the two copies
    // of zebra.
    const int first = words.indexOf(neighbourhood.first());
    QVERIFY(first >= 0);
    QCOMPARE(words.mid(first, neighbourhood.size()), neighbourhood);
    QCOMPARE(fileWords(), words);
}

void TestMaintenance::clickedWordIsDeletedWithReturn()
{
    Maintenance *w = openShown();
    QVERIFY(w);
    // Half-typed text makes AddWord the default; clicking a row clears the text and hands the
    // default to DeleteWord.
    QTest::keyClicks(w->NewWord, QStringLiteral("half typed"));
    QVERIFY(w->AddWord->isDefault());

    const int row = 5;
    const QString word = rows(w).at(row);
    clickRow(w, row);
    QVERIFY(w->NewWord->text().isEmpty());
    QVERIFY(w->DeleteWord->isDefault());
    QVERIFY(!w->AddWord->isDefault());
    QCOMPARE(selectedRow(w), row);

    // Return in the list now deletes the clicked word.
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    const QStringList words = rows(w);
    QCOMPARE(words.size(), 51948);
    QVERIFY(!words.contains(word));
    QCOMPARE(w->NumWords->text(), QStringLiteral("51,948"));
    QCOMPARE(Module1::NoWords, 51948);
    // After a delete row 0 is selected again and neither button is the default.
    QCOMPARE(selectedRow(w), 0);
    QVERIFY(!w->DeleteWord->isDefault() && !w->AddWord->isDefault());
    QCOMPARE(fileWords(), words);

    // With no default button, Return does nothing more.
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    QCOMPARE(rows(w).size(), 51948);
}

void TestMaintenance::keyScrollsToFirstWordWithoutSelecting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("initial"); // empty: the list does not move

    // Shift+M jumps as m does: the initial looked for is lowercase m.
    QTest::addRow("m") << "m" << Qt::KeyboardModifiers() << "m";
    QTest::addRow("M") << "M" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "m";
    // The digit row expects the list not to move.
    QTest::addRow("digit") << "7" << Qt::KeyboardModifiers() << "";
}

void TestMaintenance::keyScrollsToFirstWordWithoutSelecting()
{
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, initial);
    Maintenance *w = openShown();
    QVERIFY(w);
    // A row is selected first to show that a jump leaves both selection and current index where
    // they were.
    clickRow(w, 3);
    QCOMPARE(topRow(w), 0);

    // The char overload of keyClick, fed the first character of the row's text.
    QTest::keyClick(w->Wordwell, text.at(0).toLatin1(), modifiers);

    QCOMPARE(selectedRow(w), 3);
    QCOMPARE(w->Wordwell->currentIndex().row(), 3);
    const QStringList words = rows(w);
    if (initial.isEmpty()) {
        QCOMPARE(topRow(w), 0);
    } else {
        const int top = topRow(w);
        // The top row is the first word with the initial: it starts with it, and the row above
        // does not.
        QVERIFY(words.at(top).startsWith(initial));
        QVERIFY(!words.at(top - 1).startsWith(initial));
    }
}

void TestMaintenance::defaultButtonRestoresAndSaves()
{
    // A two-word file, so the change to the default set is plain in the count.
    writeFile("cat\ndog\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    QCOMPARE(w->NumWords->text(), QStringLiteral("2"));

    // Default replaces the list, reselects row 0, updates NoWords and saves.
    QTest::mouseClick(w->Default, Qt::LeftButton);
    QCOMPARE(rows(w), wordstore::defaultWordSet());
    QCOMPARE(w->NumWords->text(), QStringLiteral("51,949"));
    QCOMPARE(Module1::NoWords, 51949);
    QCOMPARE(selectedRow(w), 0);
    QCOMPARE(fileWords(), wordstore::defaultWordSet());
}

void TestMaintenance::keyNearEndScrollsAsFarAsListGoes()
{
    QByteArray file;
    // Forty rows a0 to a39 and then zoo, as row 40: enough for the list to need a scroll bar.
    for (int i = 0; i < 40; ++i)
        file += "a" + QByteArray::number(i) + "\n";
    writeFile(file + "zoo\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    QScrollBar *bar = w->Wordwell->verticalScrollBar();
    QVERIFY(bar->isVisible());

    // zoo is the last row, so the list can only scroll to its end, leaving zoo in view but not at
    // the top.
    QTest::keyClick(w->Wordwell, 'Z', Qt::ShiftModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(w->Wordwell->viewport()->rect().contains(
        w->Wordwell->visualRect(w->Wordwell->model()->index(40, 0))));
    QCOMPARE(selectedRow(w), 0);
}

void TestMaintenance::fileIsReadUpToFirstEmptyLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QByteArray>("afterAddingAnt");

    // Reading stops at the empty line, so emu is dropped; adding ant writes only the loaded words,
    // and emu is gone from the file.
    QTest::addRow("words after an empty line")
        << QByteArray("cat\ndog\n\nemu\n") << QStringList{"cat", "dog"}
        << QByteArray("ant\ncat\ndog\n");
    // An empty file gives no rows and no selected row.
    QTest::addRow("empty file") << QByteArray() << QStringList{} << QByteArray("ant\n");
    // Nothing is trimmed or case-folded; " cat" sorts first for its blank, and ant before DOG as
    // letters compare without regard to case.
    QTest::addRow("blanks and capitals as they stand")
        << QByteArray(" cat\nDOG \n") << QStringList{" cat", "DOG "}
        << QByteArray(" cat\nant\nDOG \n");
}

void TestMaintenance::fileIsReadUpToFirstEmptyLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, loaded);
    QFETCH(QByteArray, afterAddingAnt);
    writeFile(file);

    Maintenance *w = openShown();
    QVERIFY(w);
    QCOMPARE(rows(w), loaded);
    QCOMPARE(Module1::NoWords, loaded.size());
    QCOMPARE(w->NumWords->text(), QString::number(loaded.size()));
    QCOMPARE(selectedRow(w), loaded.isEmpty() ? std::nullopt : std::optional<int>(0));
    // Loading never rewrites the file: its bytes stay as they were, words after the empty line
    // included.
    QCOMPARE(fileBytes(), file);
    QCOMPARE(closeAndTakeList(w), loaded);

    // A second open reads the file again; Enter from the keypad adds as Return does.
    w = openShown();
    QVERIFY(w);
    QTest::keyClicks(w->NewWord, QStringLiteral("ant"));
    QTest::keyClick(w->NewWord, Qt::Key_Enter);
    QCOMPARE(fileBytes(), afterAddingAnt);
}

void TestMaintenance::unorderedFileKeepsOrderUntilEdit()
{
    writeFile("pear\napple\nfig\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    const QStringList unordered{"pear", "apple", "fig"};
    // An unordered file is shown and published in its own order.
    QCOMPARE(rows(w), unordered);
    QCOMPARE(closeAndTakeList(w), unordered);

    w = openShown();
    QVERIFY(w);
    // Row 0 is pear, since the list is still in file order.
    clickRow(w, 0); // pear
    QTest::mouseClick(w->DeleteWord, Qt::LeftButton);
    const QStringList sorted{"apple", "fig"};
    // Any edit leaves the whole list sorted, and it is saved sorted.
    QCOMPARE(rows(w), sorted);
    QCOMPARE(fileWords(), sorted);
    QCOMPARE(closeAndTakeList(w), sorted);
}

void TestMaintenance::openAndCloseWithoutEditDoesNotWrite()
{
    const QByteArray original("zoo\napple\nMango\n");
    writeFile(original);
    // Backdating makes a rewrite show in the modification time even when the bytes come out the
    // same.
    const QDateTime before = backdateFile();

    Maintenance *w = openShown();
    QVERIFY(w);
    QTest::keyClick(w->Wordwell, 'm'); // jumping is not an edit
    QCOMPARE(closeAndTakeList(w), (QStringList{"zoo", "apple", "Mango"}));

    QCOMPARE(fileBytes(), original);
    QCOMPARE(QFileInfo(filePath()).lastModified(), before);
}

void TestMaintenance::emptyAddAndDeleteWithoutSelectionChangeNothing()
{
    const QByteArray original("cat\ndog\n");
    writeFile(original);
    const QDateTime written = backdateFile();
    Maintenance *w = openShown();
    QVERIFY(w);

    // Add with an empty NewWord changes nothing.
    QTest::mouseClick(w->AddWord, Qt::LeftButton);
    QCOMPARE(rows(w), (QStringList{"cat", "dog"}));

    // Pasted text can hold line breaks, which the file cannot: an empty line written inside
    // the list would end it when it is read back.
    QGuiApplication::clipboard()->setText(QStringLiteral("cow\n\nant"));
    QTest::keyClick(w->NewWord, Qt::Key_V, Qt::ControlModifier);
    // The line edit keeps the pasted line breaks, and Return then refuses the word: the list is
    // unchanged.
    QCOMPARE(w->NewWord->text(), QStringLiteral("cow\n\nant"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(rows(w), (QStringList{"cat", "dog"}));

    clickRow(w, 1, Qt::ControlModifier); // selects dog
    clickRow(w, 1, Qt::ControlModifier); // and deselects it again
    QCOMPARE(selectedRow(w), std::nullopt);
    // DeleteWord stays the default with nothing selected; both Return and a click on it change
    // nothing.
    QVERIFY(w->DeleteWord->isDefault());
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    QTest::mouseClick(w->DeleteWord, Qt::LeftButton);
    QCOMPARE(rows(w), (QStringList{"cat", "dog"}));
    QCOMPARE(w->NumWords->text(), QStringLiteral("2"));

    // No write at all happened: time and bytes are those from before the window opened.
    QCOMPARE(QFileInfo(filePath()).lastModified(), written);
    QCOMPARE(fileBytes(), original);
}

void TestMaintenance::fileProblemsKeepWindowWorking()
{
    // A folder where the file should be: it cannot be read, and the user's list is not lost
    // by saving over it.
    QVERIFY(QDir().mkpath(filePath()));
    // The folder cannot be read as a list, so the window shows the default set.
    Maintenance *w = openShown();
    QVERIFY(w);
    QCOMPARE(rows(w), wordstore::defaultWordSet());
    QCOMPARE(w->NumWords->text(), QStringLiteral("51,949"));
    QTest::keyClicks(w->NewWord, QStringLiteral("blick"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(rows(w).size(), 51950);
    // The edit is kept in the window, yet nothing is saved over the folder, and the list is still
    // published with it.
    QVERIFY(QFileInfo(filePath()).isDir());
    QCOMPARE(closeAndTakeList(w).size(), 51950);

    // A save that fails (the file turned into a folder while the window was open) leaves the
    // window working, without a message.
    QVERIFY(QDir(filePath()).removeRecursively());
    writeFile("cat\n");
    w = openShown();
    QVERIFY(w);
    // The file is swapped for a folder after loading, so the save triggered by Default is the one
    // that fails.
    QVERIFY(QFile::remove(filePath()));
    QVERIFY(QDir().mkpath(filePath()));
    QTest::mouseClick(w->Default, Qt::LeftButton);
    QCOMPARE(rows(w), wordstore::defaultWordSet());
    QVERIFY(QFileInfo(filePath()).isDir());
}

void TestMaintenance::unreadableFileIsNeverOverwrittenByEdits()
{
    const QByteArray original("my\nown\nwords\n");
    writeFile(original);
    QVERIFY(QFile::setPermissions(filePath(), QFile::WriteOwner)); // writable, not readable
    const filetest::PermissionsEnforced enforced;
    // Running as a user who reads regardless of permissions, the premise of this test does not
    // hold, so it is skipped.
    if (QFile(filePath()).open(QIODevice::ReadOnly))
        QSKIP("this process reads files whatever their permissions");

    Maintenance *w = openShown();
    QVERIFY(w);
    // An unreadable file is shown like a missing one, as the default set.
    QCOMPARE(rows(w).size(), 51949);
    QTest::keyClicks(w->NewWord, QStringLiteral("blick"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    clickRow(w, 2);
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    // One add and one delete leave the count at 51,949; read permission is restored only to check
    // that the bytes are untouched.
    QCOMPARE(rows(w).size(), 51949);
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(fileBytes(), original);

    // Asking for the default set is the user's own choice to replace the list.
    QTest::mouseClick(w->Default, Qt::LeftButton);
    // Default writes the set even over a file the window could not read.
    QCOMPARE(fileWords(), wordstore::defaultWordSet());
}

void TestMaintenance::fileThatIsNoRegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("link to /dev/zero") << "/dev/zero";
    QTest::addRow("link to /dev/urandom") << "/dev/urandom";
    QTest::addRow("named pipe") << "fifo";
}

void TestMaintenance::fileThatIsNoRegularFileIsLeftAlone()
{
    // Read without end, or blocked in open(): treated as a file that cannot be read.
    QFETCH(QString, kind);
    const QByteArray path = QFile::encodeName(filePath());
    // mkfifo needs the path as local 8-bit bytes; mode 0600 lets the owner read and write.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, filePath()));

    Maintenance *w = openShown();
    QVERIFY(w);
    QCOMPARE(rows(w), wordstore::defaultWordSet());
    QTest::keyClicks(w->NewWord, QStringLiteral("blick"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(rows(w).size(), 51950);
    // Not even the default set is written there: not through a link into /dev, nor over a
    // pipe that some other program may be using.
    QTest::mouseClick(w->Default, Qt::LeftButton);
    QCOMPARE(rows(w), wordstore::defaultWordSet());
    const QFileInfo info(filePath());
    // The path still holds what the test made there: the pipe, or the link to the same target.
    if (kind == "fifo")
        QVERIFY(!info.isFile() && info.exists() && !info.isSymLink());
    else
        QCOMPARE(info.symLinkTarget(), kind);
    QCOMPARE(closeAndTakeList(w), wordstore::defaultWordSet());
}

void TestMaintenance::editsKeepWordsSavedByAnotherWriter()
{
    // Another copy of the program saves the file (a new file each time), or an editor writes
    // it in place, while this window is open: no word that either saved is lost.
    writeFile("cat\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    // Saved by another writer after the window loaded just cat.
    QVERIFY(wordstore::saveWordListFile(filePath(), {"aaone", "cat"}));
    QTest::keyClicks(w->NewWord, QStringLiteral("bbtwo"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    // The add merges the file's current words with the edit, so aaone is kept and shown.
    QCOMPARE(fileWords(), (QStringList{"aaone", "bbtwo", "cat"}));
    QCOMPARE(rows(w), fileWords());

    QVERIFY(wordstore::saveWordListFile(filePath(), {"aaone", "bbtwo", "cat", "ccthree"}));
    // The window shows aaone, bbtwo, cat at this point, so row 2 is cat.
    clickRow(w, 2); // "cat", as the window shows it
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    // The delete removes cat and keeps ccthree, which arrived in the file meanwhile.
    QCOMPARE(fileWords(), (QStringList{"aaone", "bbtwo", "ccthree"}));
    QCOMPARE(rows(w), fileWords());

    QTest::qWait(20); // a later modification time
    // An in-place rewrite adding dd, which the next add keeps.
    writeFile("aaone\nbbtwo\nccthree\ndd\n");
    QTest::keyClicks(w->NewWord, QStringLiteral("ee"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(fileWords(), (QStringList{"aaone", "bbtwo", "ccthree", "dd", "ee"}));

    // Unchanged since this window's own save: its list is the file's.
    QTest::keyClicks(w->NewWord, QStringLiteral("ff"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(fileWords(), (QStringList{"aaone", "bbtwo", "ccthree", "dd", "ee", "ff"}));
    QCOMPARE(closeAndTakeList(w), fileWords());
}

void TestMaintenance::listHeldByAnotherCopyChangesNothing()
{
    // Another copy of the program is saving the list: each change waits a moment, then says so
    // and changes nothing; once the other copy is done, changes go through again.
    DesktopDouble desktop;
    writeFile("cat\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    // tryLock(0) takes the same lock file the program uses for the list, without waiting.
    QLockFile other(filePath() + QStringLiteral(".lock"));
    QVERIFY(other.tryLock(0));
    QTest::keyClicks(w->NewWord, QStringLiteral("dog"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    clickRow(w, 0);
    QTest::mouseClick(w->DeleteWord, Qt::LeftButton);
    QTest::mouseClick(w->Default, Qt::LeftButton);
    // Add, delete and default each give one message and change neither rows, count nor file.
    QCOMPARE(desktop.messages.size(), 3);
    for (const QString &message : desktop.messages)
        QVERIFY(message.startsWith(QStringLiteral("Another copy of Tilewise Aid is changing")));
    QCOMPARE(rows(w), QStringList{"cat"});
    QCOMPARE(w->NumWords->text(), QStringLiteral("1"));
    QCOMPARE(fileBytes(), QByteArray("cat\n"));

    other.unlock();
    QTest::keyClicks(w->NewWord, QStringLiteral("dog"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(fileWords(), (QStringList{"cat", "dog"}));
    // With the lock released the add goes through, and no further message comes.
    QCOMPARE(desktop.messages.size(), 3);
}

void TestMaintenance::closingHandsOverAndNextInstanceRereads()
{
    writeFile("cat\n");
    Maintenance *first = openShown();
    QVERIFY(first);
    // While the first window is open, instance hands back that same window.
    QCOMPARE(Maintenance::instance(*m_list), first);
    QTest::keyClicks(first->NewWord, QStringLiteral("bee"));
    QTest::keyClick(first->NewWord, Qt::Key_Return);
    QCOMPARE(closeAndTakeList(first), (QStringList{"bee", "cat"}));

    writeFile("emu\n"); // changed behind the program's back: a new window reads it again
    Maintenance *second = openShown();
    QVERIFY(second);
    // The second window reads the file rewritten in between, not the list the first one published.
    QCOMPARE(rows(second), QStringList{"emu"});
    QCOMPARE(second->windowTitle(), QStringLiteral("Maintenance"));
    QCOMPARE(second->geometry().size(), QSize(300, 402));
    // The window has neither minimise nor maximise button.
    QVERIFY(
        !(second->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestMaintenance::controlsAreLaidOutAsDesigned()
{
    writeFile("cat\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    // One expected control: its geometry, its caption if it is a label or button, and whether its
    // font is bold.
    struct Control
    {
        QWidget *widget;
        QRect geometry;
        QString caption; // for labels and buttons
        bool bold;
    };
    const Control controls[] = {
        {w->Wordwell, {18, 16, 262, 162}, {}, false},
        {w->StaticText1, {55, 205, 122, 20}, "Number of words:", true},
        {w->NumWords, {189, 205, 65, 20}, "1", true},
        {w->DeleteWord, {61, 290, 176, 22}, "Delete Selected Word", true},
        {w->AddWord, {196, 247, 85, 22}, "Add Word", true},
        {w->NewWord, {18, 247, 166, 22}, {}, false},
        {w->Default, {62, 357, 176, 22}, "Use Default Word Set", true},
        {w->Separator1, {22, 329, 251, 10}, {}, false},
    };
    for (const Control &c : controls) {
        // Class name plus caption names a control in failure messages, where widgets of one class
        // would otherwise look alike.
        const QString name = QLatin1String(c.widget->metaObject()->className()) + c.caption;
        QVERIFY2(c.widget->geometry() == c.geometry, qPrintable(name));
        QVERIFY2(c.widget->font().bold() == c.bold, qPrintable(name));
        const QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(c.widget);
        // Every control offers an accessible name, except labels, whose text is read as is.
        QVERIFY2(spoken && (!spoken->text(QAccessible::Name).isEmpty() ||
                            qobject_cast<QLabel *>(c.widget)),
                 qPrintable(name));
        if (auto *button = qobject_cast<QPushButton *>(c.widget))
            QCOMPARE(button->text(), c.caption);
        if (auto *label = qobject_cast<QLabel *>(c.widget))
            QCOMPARE(label->text(), c.caption);
    }
    QCOMPARE(w->NewWord->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w->NewWord->font().pointSize(), 12);
    QVERIFY(w->Wordwell->uniformItemSizes());
    QCOMPARE(w->Wordwell->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(w->Wordwell->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!w->Wordwell->dragEnabled());

    // Tab walks Wordwell, DeleteWord, AddWord, NewWord, Default and back.
    w->activateWindow();
    // Tab moves focus only in an active window, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->Wordwell->setFocus();
    const QWidget *expected[] = {w->DeleteWord, w->AddWord, w->NewWord, w->Default, w->Wordwell};
    for (const QWidget *next : expected) {
        // Each Tab starts from whichever widget holds focus, so a wrong step shows at the first
        // control out of order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMaintenance::untouchedRowsAreWrittenBackByteForByte()
{
    // Rows that are not valid UTF-8 (Latin-1 here) show with a replacement character, but an
    // edit of another row writes them back as they were read.
    writeFile("apple\r\ncaf\xe9\r\ndog\r\n\xff\xfe\r\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    QCOMPARE(rows(w).at(1), QStringLiteral("caf\uFFFD"));
    QTest::keyClicks(w->NewWord, QStringLiteral("bee"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    // After an add the file has LF line ends only, while the undecodable bytes of untouched rows
    // are written back unchanged.
    QCOMPARE(fileBytes(), QByteArray("apple\nbee\ncaf\xe9\ndog\n\xff\xfe\n"));

    // Rows are now apple, bee, café, dog, so row 3 is dog.
    clickRow(w, 3); // dog
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    QCOMPARE(fileBytes(), QByteArray("apple\nbee\ncaf\xe9\n\xff\xfe\n"));
    // The published list carries the replacement characters shown, not the raw bytes.
    QCOMPARE(closeAndTakeList(w), (QStringList{"apple", "bee", QStringLiteral("caf\uFFFD"),
                                               QStringLiteral("\uFFFD\uFFFD")}));
}

void TestMaintenance::editsInsertAndRemoveSingleRows()
{
    // An edit of a sorted list moves no other row: the view is told of one row, and keeps the
    // rest (no reset, which would lay out every row again).
    writeFile("ant\nbee\ndog\n");
    Maintenance *w = openShown();
    QVERIFY(w);
    QAbstractItemModel *model = w->Wordwell->model();
    // Spies on the view's model: an edit is expected to send one row change and never a reset.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    QTest::keyClicks(w->NewWord, QStringLiteral("cat"));
    QTest::keyClick(w->NewWord, Qt::Key_Return);
    QCOMPARE(inserted.size(), 1);
    // rowsInserted carries parent, first and last; cat goes in at row 2, between bee and dog.
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(inserted.first().at(2).toInt(), 2);

    clickRow(w, 1); // bee
    QTest::keyClick(w->Wordwell, Qt::Key_Return);
    QCOMPARE(removed.size(), 1);
    // bee at row 1 is removed alone.
    QCOMPARE(removed.first().at(1).toInt(), 1);
    QCOMPARE(removed.first().at(2).toInt(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(rows(w), (QStringList{"ant", "cat", "dog"}));
    QVERIFY(w->Wordwell->uniformItemSizes());
}

void TestMaintenance::largeCountIsNotCutOff()
{
    // The count of the largest list the pattern shows is drawn whole: no ink at the label's
    // right edge, as there is when "1,000,000" is cut to "1,000,00".
    Maintenance *w = openShown();
    QVERIFY(w);
    // 1,000,000 and the largest count with this separator pattern.
    for (const QString &count : {QStringLiteral("1,000,000"), QStringLiteral("999,999,999")}) {
        w->NumWords->setText(count);
        const QImage image = w->NumWords->grab().toImage();
        // The top-right pixel gives the background colour the rest is compared with.
        const QRgb paper = image.pixel(image.width() - 1, 0);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            // The whole right-hand column is background: no digit reaches the edge and gets cut.
            QCOMPARE(image.pixel(image.width() - 1, y), paper);
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != paper;
        }
        // Some ink at all shows that the count was drawn.
        QVERIFY(inked > 0);
        QCOMPARE(w->NumWords->text(), count); // the text itself stays whole
    }
}

// QTEST_MAIN builds the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
