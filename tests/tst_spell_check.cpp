// Continuous spell checking in the help window's text area: red wavy underlines on misspelled
// words as the player types, suggestions and "Add to Dictionary" in the context menu, nothing
// flagged in the help's own text, no marks on paper, and a quiet text area without a dictionary.
#include "core/spell_checker.h"
#include "ui/help/help_text.h"
#include "ui/help/help_window.h"
#include "ui/help/spell_check_highlighter.h"
#include "ui/help/styled_text_printer.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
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

    void wordsOfAText()
    {
        QCOMPARE(SpellCheckHighlighter::words(QStringLiteral("Don't  use 7 tiles-twice, 'ok'.")),
                 (QStringList{"Don't", "use", "tiles", "twice", "ok"}));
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
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spell_check.moc"
