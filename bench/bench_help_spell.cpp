// Typing in the help window with a hostile paragraph: 748,000 characters of mixed scripts in one
// line (Latin, Cyrillic, Greek, Arabic, Hebrew, Devanagari, Thai, CJK, emoji, combining marks,
// lone surrogates, misspellings): every script alike, mostly English, and words whose letters
// alternate between three scripts (the most pieces for Qt to lay out). A
// keystroke in its middle and a page down, each with the spell checker and without it (the same
// text area, its checker taken off) in the same run, as wall-clock and as CPU time; and the
// context menu on a misspelled word there against Hunspell's suggestions for that word alone.
// Prints figures; never fails on time.
//   bench_help_spell [runs]
#include "core/spell_checker.h"
#include "offscreen_session.h"
#include "quiet_desktop.h"
#include "timing.h"
#include "ui/help/help_window.h"
#include "ui/help/spell_check_highlighter.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <memory>
#include <random>

namespace {

using bench::Figures;
using bench::measure;

struct Script
{
    char32_t first;
    char32_t last;
    bool spaced; // words separated by spaces (CJK and Thai are written without)
};

// Deterministic mixed-script text of exactly length UTF-16 code units, one paragraph; of every
// twelve words, `foreign` are drawn from all scripts and the others are English or misspelled.
// With `foreign` negative, every word mixes Latin, Cyrillic and Greek letter by letter.
QString hostileParagraph(qsizetype length, int foreign)
{
    const Script scripts[] = {
        {U'a', U'z', true},
        {U'\u0430', U'\u044f', true},
        {U'\u03b1', U'\u03c9', true},
        {U'\u0627', U'\u064a', true},
        {U'\u05d0', U'\u05ea', true},
        {U'\u0915', U'\u0939', true},
        {U'\u0e01', U'\u0e2e', false},
        {U'\u4e00', U'\u9fff', false},
        {U'\U0001F600', U'\U0001F64F', true},
    };
    const char *const english[] = {"the", "teh", "wrold", "letters", "tiles", "recieve", "word"};
    std::minstd_rand draw(18);
    QString text;
    text.reserve(length + 64);
    while (text.size() < length) {
        if (foreign < 0) {
            const int letters = 2 + int(draw() % 9);
            for (int i = 0; i < letters; ++i) {
                const Script &script = scripts[i % 3];
                const char32_t c = script.first + draw() % (script.last - script.first + 1);
                text += QString::fromUcs4(&c, 1);
            }
            text += QLatin1Char(' ');
            continue;
        }
        const int pick = int(draw() % 12) < foreign ? int(draw() % 9) : 9;
        if (pick == 9) {
            text += QLatin1String(english[draw() % std::size(english)]);
        } else {
            const Script &script = scripts[pick];
            const int letters = 2 + int(draw() % 9);
            for (int i = 0; i < letters; ++i) {
                const char32_t c = script.first + draw() % (script.last - script.first + 1);
                text += QString::fromUcs4(&c, 1);
                if (pick == 5 && draw() % 3 == 0)
                    text += QChar(0x093E + int(draw() % 8)); // a vowel sign (a combining mark)
                if (pick == 0 && draw() % 11 == 0)
                    text += QChar(0x0301); // a combining acute accent
            }
            if (!script.spaced && draw() % 4 != 0)
                continue;
        }
        text += QLatin1String(draw() % 7 == 0 ? ", " : " ");
        if (draw() % 500 == 0)
            text += QChar(0xD800 + int(draw() % 0x800)) + QLatin1Char(' '); // a lone surrogate
    }
    text.truncate(length);
    return text;
}

// Wall-clock and CPU figures of the same runs.
struct Timing
{
    Figures wall;
    Figures cpu;
};

Timing timed(int runs, const std::function<void()> &prepare, const std::function<void()> &act)
{
    std::vector<double> cpu;
    const Figures wall = measure(runs, prepare, [&] {
        const double start = bench::threadCpuMs();
        act();
        cpu.push_back(bench::threadCpuMs() - start);
    });
    return {wall, bench::summary(std::move(cpu))};
}

void report(const char *what, Timing with, Timing without, const char *floor)
{
    std::printf("  %s, against %s\n", what, floor);
    std::printf("    wall %9.2f ms (max %9.2f)   against %9.2f ms (max %9.2f)   ratio %6.2f\n",
                with.wall.median, with.wall.max, without.wall.median, without.wall.max,
                with.wall.median / without.wall.median);
    std::printf("    CPU  %9.2f ms (max %9.2f)   against %9.2f ms (max %9.2f)   ratio %6.2f\n",
                with.cpu.median, with.cpu.max, without.cpu.median, without.cpu.max,
                with.cpu.median / without.cpu.median);
}

} // namespace

int main(int argc, char *argv[])
{
    const OffscreenSession session;
    QApplication app(argc, argv);
    QuietDesktop desktop;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    Help *help = Help::showInFront();
    (void)QTest::qWaitForWindowExposed(help);
    QTextEdit *area = help->TextArea1;
    SpellCheckHighlighter *highlighter = help->spellCheck();
    if (!highlighter->isChecking()) {
        std::printf("no English dictionary installed: nothing to measure\n");
        return 1;
    }
    area->setFocus();

    // The insertion point in the middle of the paragraph, on screen.
    auto toMiddle = [area] {
        QTextCursor cursor(area->document());
        cursor.setPosition(int(area->document()->characterCount() / 2));
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
        QCoreApplication::processEvents();
    };
    // A key as the player presses it, until the area is drawn again.
    auto press = [area](Qt::Key key) {
        QTest::keyClick(area, key);
        QCoreApplication::processEvents();
        area->viewport()->repaint();
    };
    auto keystroke = [&] { return timed(runs, toMiddle, [&] { press(Qt::Key_X); }); };
    auto pageDown = [&] { return timed(runs, toMiddle, [&] { press(Qt::Key_PageDown); }); };

    const qsizetype length = 748000;
    std::printf("help window, offscreen, one paragraph of %lld characters, %d runs\n",
                static_cast<long long>(length), runs);
    const std::pair<const char *, int> kinds[] = {
        {"every script", 12}, {"mostly English", 1}, {"scripts alternating inside words", -1}};
    for (const auto &[kind, foreign] : kinds) {
        std::printf("%s:\n", kind);
        area->setPlainText(hostileParagraph(length, foreign));
        QCoreApplication::processEvents();

        // A misspelled word in the middle of the paragraph, under the pointer.
        const QString misspelled = QStringLiteral("wrold");
        QTextCursor cursor(area->document());
        cursor.setPosition(int(area->document()->characterCount() / 2) + 200);
        cursor.insertText(QLatin1Char(' ') + misspelled + QLatin1Char(' '));
        cursor.setPosition(cursor.position() - 3);
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
        QCoreApplication::processEvents();
        const QPoint onWord = area->cursorRect(cursor).center();
        std::unique_ptr<QMenu> menu;
        const Timing spellingMenu = timed(
            runs, [] {}, [&] { menu = highlighter->contextMenu(onWord); });
        const bool offersWorld =
            std::any_of(menu->actions().cbegin(), menu->actions().cend(),
                        [](QAction *a) { return a->text() == QStringLiteral("world"); });
        menu.reset(); // the menu is a child of the text area
        const Timing suggestions = timed(
            runs, [] {}, [&] { (void)highlighter->checker()->suggestions(misspelled); });

        toMiddle();
        const Timing keyWith = keystroke();
        const Timing pageWith = pageDown();
        highlighter->setChecking(false); // the same area, nothing checked and nothing marked
        QCoreApplication::processEvents();
        const Timing keyWithout = keystroke();
        const Timing pageWithout = pageDown();
        highlighter->setChecking(true);

        report("keystroke in the paragraph", keyWith, keyWithout, "the same without the checker");
        report("page down in the paragraph", pageWith, pageWithout, "the same without the checker");
        report(offersWorld ? "context menu on a misspelled word (offers \"world\")"
                           : "context menu on a misspelled word (NO SUGGESTION OFFERED)",
               spellingMenu, suggestions, "Hunspell's suggestions for the word alone");
    }
    std::printf("the checker's cache %lld of at most %lld; peak resident memory %lld KiB\n",
                static_cast<long long>(highlighter->checker()->cacheSize()),
                static_cast<long long>(SpellChecker::kCacheLimit),
                static_cast<long long>(bench::peakResidentKiB()));
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
