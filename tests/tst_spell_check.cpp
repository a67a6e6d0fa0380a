// Continuous spell checking in the help window's text area: red wavy underlines on misspelled
// words as the player types, suggestions and "Add to Dictionary" in the context menu (from the
// pointer or the keyboard), nothing flagged in the help's own text, no marks on paper, a quiet
// text area without a dictionary, and hostile text: huge paragraphs of mixed scripts, lone
// surrogates and runs of letters too long to be words.
#include "core/spell_checker.h"
#include "core/spelling_words.h"
#include "ui/help/help_text.h"
#include "ui/help/help_window.h"
#include "ui/help/spell_check_highlighter.h"
#include "ui/help/styled_text_printer.h"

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

// The words of the text area that carry the spelling underline, in order.
QStringList flaggedWords(const QTextEdit *area)
{
    QStringList words;
    if (const Help *help = Help::existing(); help && help->TextArea1 == area) {
        for (const QTextCursor &mark : help->spellCheck()->marks())
            words << mark.selectedText();
    }
    return words;
}

// Whether the character at a document position carries the spelling underline.
bool flaggedAt(const QTextEdit *area, int position)
{
    const Help *help = Help::existing();
    if (!help || help->TextArea1 != area)
        return false;
    const QList<QTextCursor> &marks = help->spellCheck()->marks();
    return std::any_of(marks.cbegin(), marks.cend(), [position](const QTextCursor &mark) {
        return mark.selectionStart() <= position && position < mark.selectionEnd();
    });
}

// Whether red is drawn just below the characters [from, to) of the document, on screen.
bool redBelow(QTextEdit *area, int from, int to)
{
    const QImage shown = area->viewport()->grab().toImage();
    QTextCursor cursor(area->document());
    cursor.setPosition(from);
    const QRect start = area->cursorRect(cursor);
    cursor.setPosition(to);
    const QRect end = area->cursorRect(cursor);
    const int left = std::min(start.center().x(), end.center().x());
    const int right = std::max(start.center().x(), end.center().x());
    for (int y = start.bottom() - 2; y <= start.bottom() + 3; ++y) {
        for (int x = left + 1; x < right; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            if (pixel.red() > 180 && pixel.green() < 100 && pixel.blue() < 100)
                return true;
        }
    }
    return false;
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
    QCoreApplication::processEvents(); // the words on screen are checked once the typing is done
}

// Where the given word of the last block is drawn, in viewport coordinates.
QPoint pointOnWord(QTextEdit *area, const QString &word)
{
    QTextCursor cursor(area->document()->lastBlock());
    cursor.setPosition(cursor.block().position() + int(cursor.block().text().indexOf(word)) + 1);
    return area->cursorRect(cursor).center();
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
        QCOMPARE(flaggedWords(area), QStringList());

        typeAtEnd(area, QStringLiteral("\nTilewise finds teh wrold"));
        QCOMPARE(flaggedWords(area), (QStringList{"teh", "wrold"}));
        // Drawn in red below the word, and nowhere below the others.
        const int line = area->document()->lastBlock().position();
        QVERIFY(redBelow(area, line + 15, line + 18));
        QVERIFY(!redBelow(area, line, line + 14));

        QTest::keyClicks(area, QStringLiteral("s"));
        QCoreApplication::processEvents();
        QCOMPARE(flaggedWords(area), (QStringList{"teh", "wrolds"}));

        // Mending the word by hand removes its underline.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(area, Qt::Key_Backspace); // "wrolds"
        QTest::keyClicks(area, QStringLiteral("world"));
        QCoreApplication::processEvents();
        QCOMPARE(flaggedWords(area), QStringList{"teh"});
        QVERIFY(!redBelow(area, line + 19, line + 24));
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
        QCoreApplication::processEvents();
        QVERIFY(area->toPlainText().endsWith(QStringLiteral("teh world")));
        QCOMPARE(flaggedWords(area), QStringList{"teh"});

        menu = help->spellCheck()->contextMenu(pointOnWord(area, "teh"));
        actionNamed(menu.get(), QStringLiteral("Add to Dictionary"))->trigger();
        QCOMPARE(flaggedWords(area), QStringList());
        typeAtEnd(area, QStringLiteral(" teh"));
        QCOMPARE(flaggedWords(area), QStringList());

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
        QCOMPARE(flaggedWords(area), (QStringList{"Teh", "wrold"}));
        const QImage withChecking = printed(*area->document());
        help->spellCheck()->setChecking(false); // the same text without any underline
        QCOMPARE(flaggedWords(area), QStringList());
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
        QCOMPARE(flaggedWords(area), QStringList());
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
        cursor.setPosition(300);
        area->setTextCursor(cursor);
        QCoreApplication::processEvents();
        const SpellChecker *checker = help->spellCheck()->checker();
        const qsizetype before = checker->cacheSize();
        QTest::keyClicks(area, QStringLiteral("bc"));
        QCoreApplication::processEvents();
        QCOMPARE(checker->cacheSize(), before);
        QVERIFY(flaggedAt(area, 0)); // "teh"
        QVERIFY(!flaggedAt(area, 301));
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
        QVERIFY(flaggedAt(area, at + 3));

        std::unique_ptr<QMenu> menu = help->spellCheck()->contextMenu(area->cursorRect().center());
        QAction *world = actionNamed(menu.get(), QStringLiteral("world"));
        QVERIFY(world);
        world->trigger();
        QCoreApplication::processEvents();
        const QString after = area->toPlainText();
        QCOMPARE(after.size(), paragraph.size() + 7);
        QCOMPARE(after.mid(at - 5, 17),
                 paragraph.mid(at - 5, 5) + QStringLiteral(" world ") + paragraph.mid(at, 5));
        QVERIFY(!flaggedAt(area, at + 3));
    }

    // Only the lines on screen are marked; scrolling marks what comes into view and unmarks what
    // leaves it, and typing there is checked as anywhere.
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
        const QTextDocument *document = area->document();
        const int wrold = int(text.lastIndexOf(QStringLiteral("wrold")));
        QTRY_VERIFY(flaggedAt(area, 0));
        QVERIFY(!flaggedAt(area, 1 + int(text.indexOf(QStringLiteral("tiles")))));
        QVERIFY(!flaggedAt(area, wrold));

        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(flaggedAt(area, wrold));
        QVERIFY(redBelow(area, wrold, wrold + 5));
        QVERIFY(!redBelow(area, wrold + 6, wrold + 9));
        QVERIFY(!flaggedAt(area, wrold + 7)); // "end"
        QVERIFY(!flaggedAt(area, int(text.lastIndexOf(QStringLiteral("tiles")))));
        QVERIFY(!flaggedAt(area, 0));

        area->setFocus();
        area->moveCursor(QTextCursor::End);
        QTest::keyClicks(area, QStringLiteral(" teh"));
        QCoreApplication::processEvents();
        QVERIFY(flaggedAt(area, document->characterCount() - 2));
        QVERIFY(flaggedAt(area, wrold));
    }

    // In a paragraph that reads from right to left the marks lie under their words too.
    void marksUnderWordsOfARightToLeftParagraph()
    {
        Help *help = Help::showInFront();
        QTextEdit *area = help->TextArea1;
        const QString text = QStringLiteral("שלום עולם tiles wrold letters מילים");
        area->setPlainText(text);
        const int wrold = int(text.indexOf(QStringLiteral("wrold")));
        QTRY_VERIFY(flaggedAt(area, wrold));
        QVERIFY(redBelow(area, wrold, wrold + 5));
        // Inside the words: where the direction changes a position has two places on screen.
        QVERIFY(!redBelow(area, wrold - 5, wrold - 2));  // "tiles"
        QVERIFY(!redBelow(area, wrold + 7, wrold + 12)); // "letters"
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
