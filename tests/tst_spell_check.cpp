// Continuous spell checking in the help window's text area: red wavy underlines on misspelled
// words as the player types, suggestions and "Add to Dictionary" in the context menu (from the
// pointer or the keyboard), nothing flagged in the help's own text, no marks on paper, a quiet
// text area without a dictionary, and hostile text: huge paragraphs of mixed scripts, lone
// surrogates and runs of letters too long to be words.
#include "core/spell_checker.h"
#include "core/spelling_words.h"
#include "ui/help_text.h"
#include "ui/help_window.h"
#include "ui/spell_check_highlighter.h"
#include "ui/styled_text_printer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// The words of the document that carry the spelling underline.
QStringList flaggedWords(const QTextDocument *document)
{
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
        }
    }
    return words;
}

void typeAtEnd(QTextEdit *area, const QString &text)
{
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, lines[i]);
    }
    QCoreApplication::processEvents(); // the first check of the whole text is queued
}

// Where the given word of the last block is drawn, in viewport coordinates.
QPoint pointOnWord(QTextEdit *area, const QString &word)
{
    QTextCursor cursor(area->document()->lastBlock());
    cursor.setPosition(cursor.block().position() + int(cursor.block().text().indexOf(word)) + 1);
    return area->cursorRect(cursor).center();
}

// Whether the character at a document position carries the spelling underline.
bool flaggedAt(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    const int offset = position - block.position();
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    return std::any_of(ranges.cbegin(), ranges.cend(), [offset](const auto &range) {
        return range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
               range.start <= offset && offset < range.start + range.length;
    });
}

// One paragraph of about length characters in many scripts, with lone surrogates (which some
// regular expression engines refuse, and with them the whole subject) and spellable words.
QString hostileParagraph(qsizetype length)
{
    const QString chunk =
        QStringLiteral("Лето καλημέρα مرحبا שלום 漢字かなカタカナ tiles 😀 naïve ") + QChar(0xD800) +
        QStringLiteral(" words, ") + QChar(0xDC00) + QStringLiteral("letters ");
    QString text;
    text.reserve(length + chunk.size());
    while (text.size() < length)
        text += chunk;
    return text;
}

QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The help text printed on a page-sized image, as the help printer lays it out.
QImage printed(const QTextDocument &document)
{
    QImage page(600, 900, QImage::Format_RGB32);
    page.fill(Qt::white);
    StyledTextPrinter printer(document, &page, 500);
    QPainter painter(&page);
    printer.drawBlock(painter, 20, 20, 800);
    return page;
}

} // namespace

class TestSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SpellChecker::setDictionaryFoldersOverride({});
        if (Help *help = Help::existing()) {
            help->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void checkerUsesTheSystemDictionary()
    {
        const std::unique_ptr<SpellChecker> checker =
            SpellChecker::forLanguages({QStringLiteral("xx_XX"), QStringLiteral("en_US")});
        QVERIFY2(checker, "no en_US dictionary: run tools/install-deps.sh");
        QVERIFY(checker->isCorrect(QStringLiteral("letters")));
        QVERIFY(checker->isCorrect(QStringLiteral("don't")));
        QVERIFY(!checker->isCorrect(QStringLiteral("wrold")));
        QVERIFY(checker->suggestions(QStringLiteral("wrold")).contains(QStringLiteral("world")));
        checker->addWord(QStringLiteral("wrold"));
        QVERIFY(checker->isCorrect(QStringLiteral("wrold")));
        // Session only: a new checker does not know it.
        QVERIFY(!SpellChecker::forLanguages({QStringLiteral("en_US")})
                     ->isCorrect(QStringLiteral("wrold")));
    }

    void wordsOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        const QString hundred(spelling::kLongestWord, QLatin1Char('a'));
        QTest::addRow("apostrophes inside only")
            << "Don't  use 7 tiles-twice, 'ok'."
            << QStringList{"Don't", "use", "tiles", "twice", "ok"};
        QTest::addRow("curly and repeated apostrophes")
            << QStringLiteral("rock\u2019n\u2019roll a''b ''")
            << QStringList{"rock\u2019n\u2019roll", "a", "b"};
        QTest::addRow("combining mark and other scripts")
            << QStringLiteral("cafe\u0301 Лето 漢字") << QStringList{"cafe\u0301", "Лето", "漢字"};
        QTest::addRow("letter beyond 16 bits, emoji between")
            << QStringLiteral("x\U0001D49Cy ab\U0001F600cd")
            << QStringList{"x\U0001D49Cy", "ab", "cd"};
        QTest::addRow("lone surrogates between")
            << QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("cd") + QChar(0xDC00) + "ef"
            << QStringList{"ab", "cd", "ef"};
        QTest::addRow("longest word") << hundred + " ok" << QStringList{hundred, "ok"};
        QTest::addRow("run too long to be a word")
            << "ok " + hundred + "'s" + " ok" << QStringList{"ok", "ok"};
        QTest::addRow("long run without words") << "no " + hundred + hundred << QStringList{"no"};
    }

    void wordsOfAText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(SpellCheckHighlighter::words(text), words);
    }

    // The word at a position, and the words of a part of a text, come out as they would from the
    // whole text, however far into it.
    void wordsAtAndAroundAPosition()
    {
        using spelling::WordSpan;
        const QString head = QStringLiteral("x  ") + QString(200000, QLatin1Char('k')) + ' ';
        const QString text = head + QStringLiteral("tiles don't ") + QString(150, QLatin1Char('z'));
        const qsizetype tiles = head.size();
        const qsizetype dont = tiles + 6;
        const qsizetype run = dont + 6;
        QCOMPARE(spelling::wordAt(text, tiles), (WordSpan{tiles, 5}));     // its start
        QCOMPARE(spelling::wordAt(text, tiles + 2), (WordSpan{tiles, 5})); // inside
        QCOMPARE(spelling::wordAt(text, tiles + 5), (WordSpan{tiles, 5})); // just after it
        QCOMPARE(spelling::wordAt(text, dont + 3), (WordSpan{dont, 5}));   // at the apostrophe
        QVERIFY(spelling::wordAt(text, 2).isNull());                       // between words
        QVERIFY(spelling::wordAt(text, tiles - 3).isNull());               // in a long run
        QVERIFY(spelling::wordAt(text, run + 20).isNull());
        QCOMPARE(spelling::wordAt(text, 0), (WordSpan{0, 1}));
        QVERIFY(spelling::wordAt(text, text.size()).isNull());

        // Words that only start or end in the part come whole.
        QCOMPARE(spelling::wordsIn(text, tiles + 3, dont + 1),
                 (QList<WordSpan>{{tiles, 5}, {dont, 5}}));
        QCOMPARE(spelling::wordsIn(text, 0, text.size()),
                 (QList<WordSpan>{{0, 1}, {tiles, 5}, {dont, 5}}));
        QCOMPARE(spelling::wordsIn(text, 100000, 100010), QList<WordSpan>());
    }

    // Hunspell's answers are kept within a bound, and losing them forgets no accepted word.
    void checkerCacheIsBounded()
    {
        const std::unique_ptr<SpellChecker> checker =
            SpellChecker::forLanguages({QStringLiteral("en_US")});
        QVERIFY(checker);
        checker->addWord(QStringLiteral("wrold"));
        qsizetype largest = 0;
        for (int i = 0; i < 30000; ++i) {
            QString word = QStringLiteral("q");
            for (int n = i; n > 0; n /= 26)
                word += QChar(u'a' + n % 26);
            (void)checker->isCorrect(word);
            largest = std::max(largest, checker->cacheSize());
        }
        QVERIFY2(largest <= SpellChecker::kCacheLimit, qPrintable(QString::number(largest)));
        QVERIFY(largest > SpellChecker::kCacheLimit / 2); // filled, so the limit was met
        QVERIFY(checker->isCorrect(QStringLiteral("wrold")));
        QVERIFY(checker->isCorrect(QStringLiteral("letters")));

        // A run too long to be a word is never looked up or kept.
        const qsizetype before = checker->cacheSize();
        const QString longRun(spelling::kLongestWord + 1, QLatin1Char('a'));
        QVERIFY(!checker->isCorrect(longRun));
        QVERIFY(checker->suggestions(longRun).isEmpty());
        QCOMPARE(checker->cacheSize(), before);
    }

    void misspelledWordsAreUnderlinedAsTyped()
    {
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        QCoreApplication::processEvents();
        QVERIFY(help->spellCheck()->isChecking());
        // The help's own text and the program's name are never flagged.
        QCOMPARE(flaggedWords(area->document()), QStringList());

        typeAtEnd(area, QStringLiteral("\nTilewise finds teh wrold"));
        QCOMPARE(flaggedWords(area->document()), (QStringList{"teh", "wrold"}));

        // Only the block being typed in is checked again, not the whole help.
        const int before = help->spellCheck()->checkedBlockCount();
        QTest::keyClicks(area, QStringLiteral("s"));
        QCOMPARE(help->spellCheck()->checkedBlockCount() - before, 1);
        QCOMPARE(flaggedWords(area->document()), (QStringList{"teh", "wrolds"}));

        // Mending the word by hand removes its underline.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(area, Qt::Key_Backspace); // "wrolds"
        QTest::keyClicks(area, QStringLiteral("world"));
        QCOMPARE(flaggedWords(area->document()), QStringList{"teh"});
    }

    void contextMenuOffersSuggestionsAndAdding()
    {
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        typeAtEnd(area, QStringLiteral("\nteh wrold"));

        std::unique_ptr<QMenu> menu = help->spellCheck()->contextMenu(pointOnWord(area, "wrold"));
        QAction *world = actionNamed(menu.get(), QStringLiteral("world"));
        QVERIFY(world);
        QVERIFY(actionNamed(menu.get(), QStringLiteral("Add to Dictionary")));
        world->trigger();
        QVERIFY(area->toPlainText().endsWith(QStringLiteral("teh world")));
        QCOMPARE(flaggedWords(area->document()), QStringList{"teh"});

        menu = help->spellCheck()->contextMenu(pointOnWord(area, "teh"));
        actionNamed(menu.get(), QStringLiteral("Add to Dictionary"))->trigger();
        QCOMPARE(flaggedWords(area->document()), QStringList());
        typeAtEnd(area, QStringLiteral(" teh"));
        QCOMPARE(flaggedWords(area->document()), QStringList());

        // A correctly spelled word gets the ordinary menu only.
        menu = help->spellCheck()->contextMenu(pointOnWord(area, "world"));
        QVERIFY(!actionNamed(menu.get(), QStringLiteral("Add to Dictionary")));
    }

    void printedHelpShowsNoUnderlines()
    {
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        area->setFocus();
        area->moveCursor(QTextCursor::Start);
        QTest::keyClicks(area, QStringLiteral("Teh wrold "));
        QCoreApplication::processEvents();
        QCOMPARE(flaggedWords(area->document()), (QStringList{"Teh", "wrold"}));
        const QImage withChecking = printed(*area->document());
        help->spellCheck()->setDocument(nullptr); // the same text without any underline
        QCOMPARE(flaggedWords(area->document()), QStringList());
        QCOMPARE(printed(*area->document()), withChecking);
    }

    void withoutADictionaryTheAreaWorksQuietly()
    {
        QTemporaryDir empty;
        SpellChecker::setDictionaryFoldersOverride({empty.path()});
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        QVERIFY(!help->spellCheck()->isChecking());
        typeAtEnd(area, QStringLiteral("\nteh wrold"));
        QVERIFY(area->toPlainText().endsWith(QStringLiteral("teh wrold")));
        QCOMPARE(flaggedWords(area->document()), QStringList());
        std::unique_ptr<QMenu> menu = help->spellCheck()->contextMenu(pointOnWord(area, "wrold"));
        QVERIFY(!menu->actions().isEmpty()); // the usual editing menu
        QVERIFY(!actionNamed(menu.get(), QStringLiteral("Add to Dictionary")));
        // No message about the missing dictionary: the help is the only window shown.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(window == help || !window->isVisible(), qPrintable(window->objectName()));
    }

    // Typing inside a run of a hundred thousand letters adds nothing to the cache (each keystroke
    // would make it a new "word"), while words nearby are still checked.
    void typingInsideALongRunKeepsTheCacheFlat()
    {
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        area->setPlainText(QStringLiteral("teh ") + QString(100000, QLatin1Char('a')));
        area->setFocus();
        QTextCursor cursor(area->document());
        cursor.setPosition(1000);
        area->setTextCursor(cursor);
        QCoreApplication::processEvents();
        const SpellChecker *checker = help->spellCheck()->checker();
        const qsizetype before = checker->cacheSize();
        QTest::keyClicks(area, QStringLiteral("bc"));
        QCoreApplication::processEvents();
        QCOMPARE(checker->cacheSize(), before);
        QVERIFY(flaggedAt(area->document(), 0)); // "teh"
        QVERIFY(!flaggedAt(area->document(), 1001));
    }

    // In a huge paragraph of mixed scripts the pointer's menu finds its word and its correction
    // replaces exactly that word.
    void menuFindsItsWordInAHugeParagraph()
    {
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        const QString paragraph = hostileParagraph(400000);
        const int at = 200003;
        area->setPlainText(paragraph.left(at) + QStringLiteral(" wrold ") + paragraph.mid(at));
        QTextCursor cursor(area->document());
        cursor.setPosition(at + 3);
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
        QCoreApplication::processEvents();
        QVERIFY(flaggedAt(area->document(), at + 3));

        std::unique_ptr<QMenu> menu = help->spellCheck()->contextMenu(area->cursorRect().center());
        QAction *world = actionNamed(menu.get(), QStringLiteral("world"));
        QVERIFY(world);
        world->trigger();
        const QString after = area->toPlainText();
        QCOMPARE(after.size(), paragraph.size() + 7);
        QCOMPARE(after.mid(at - 5, 17),
                 paragraph.mid(at - 5, 5) + QStringLiteral(" world ") + paragraph.mid(at, 5));
        QVERIFY(!flaggedAt(area->document(), at + 3));
    }

    // Only what is on screen (and near the insertion point) is marked; scrolling marks what comes
    // into view, and typing there is checked as anywhere.
    void marksFollowTheView_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("one huge paragraph")
            << QStringLiteral("teh ") + hostileParagraph(300000) + QStringLiteral(" wrold end");
        QString lines = QStringLiteral("teh\n");
        for (int i = 0; i < 3000; ++i)
            lines += QStringLiteral("tiles and letters, words\n");
        QTest::addRow("many short paragraphs") << lines + QStringLiteral("wrold end");
    }

    void marksFollowTheView()
    {
        QFETCH(QString, text);
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        area->setPlainText(text);
        QCoreApplication::processEvents();
        const QTextDocument *document = area->document();
        const int wrold = int(text.lastIndexOf(QStringLiteral("wrold")));
        QVERIFY(flaggedAt(document, 0));
        QVERIFY(!flaggedAt(document, 1 + int(text.indexOf(QStringLiteral("tiles")))));
        QVERIFY(!flaggedAt(document, wrold));

        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(flaggedAt(document, wrold));
        QVERIFY(!flaggedAt(document, wrold + 7)); // "end"
        QVERIFY(!flaggedAt(document, int(text.lastIndexOf(QStringLiteral("tiles")))));

        area->setFocus();
        area->moveCursor(QTextCursor::End);
        QTest::keyClicks(area, QStringLiteral(" teh"));
        QCoreApplication::processEvents();
        QVERIFY(flaggedAt(document, document->characterCount() - 2));
        QVERIFY(flaggedAt(document, wrold));
    }

    // Shift+F10 opens the spelling menu for the word at the insertion point, as the Menu key does.
    void keyboardOpensTheSpellingMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::addRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }

    void keyboardOpensTheSpellingMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Help *help = Help::showInFront();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextEdit *area = help->TextArea1;
        typeAtEnd(area, QStringLiteral("\nteh wrold"));
        QVERIFY(area->hasFocus());

        QStringList shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                for (QAction *action : popup->actions())
                    shown << action->text();
                popup->close();
            }
        });
        closer.start(10);
        if (key == Qt::Key_Menu) {
            // The windowing system turns this key into a context-menu event for the focused
            // widget at its insertion point, as Qt's window then delivers it.
            const QPoint caret = area->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, caret, area->mapToGlobal(caret));
            QApplication::sendEvent(area, &event);
        } else {
            // As the keyboard sends it, through the window to the focused text area.
            QTest::keyClick(help->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY2(shown.contains(QStringLiteral("world")), qPrintable(shown.join('|')));
        QVERIFY(shown.contains(QStringLiteral("Add to Dictionary")));
        QVERIFY(area->toPlainText().endsWith(QStringLiteral("teh wrold"))); // nothing typed
    }
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spell_check.moc"
