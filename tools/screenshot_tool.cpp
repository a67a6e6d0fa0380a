// Makes the README's picture of the main window in the middle of a game. It starts the program
// as a first run does (its own empty preferences folder), plays a few moves through the real
// controls and grabs the window, frame included, from the screen. Run under an X server with
// the xcb platform (tools/screenshot.sh does this under Xvfb).
//
//   tilewise_screenshot OUTPUT.png
#include "core/module1.h"
#include "ui/app/app.h"
#include "ui/app/app_icon.h"
#include "ui/game/window1.h"
#include "version.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// The letters of the puzzle to show: "pirates", "parties" and four more P words use them all.
const QString kLetter = QStringLiteral("P");
const QString kLetters = QStringLiteral("aeiprst");
// The words played, in order: good ones, then one with a letter that is not there.
const QStringList kGoodWords{QStringLiteral("pirate"), QStringLiteral("praise"),
                             QStringLiteral("paste"), QStringLiteral("priest"),
                             QStringLiteral("pears")};
const QString kRejectedWord = QStringLiteral("parrot");
const QString kRejectedVerdict = QStringLiteral("Missing Letters!");
constexpr int kMaxNewPresses = 50000;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "screenshot: %s\n", qPrintable(message));
    std::exit(1);
}

QString sortedLetters(const QString &text)
{
    QString letters = text.toLower();
    std::sort(letters.begin(), letters.end());
    return letters;
}

void chooseLetter(Window1 *w, const QString &letter)
{
    QLineEdit *field = w->SelectedLetter->lineEdit();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, letter);
    QTest::keyClick(field, Qt::Key_Return);
    if (w->SelectedLetter->currentText() != letter)
        fail(QStringLiteral("the letter box shows %1").arg(w->SelectedLetter->currentText()));
}

// The draw is random: New is pressed until the scrambled letters are the wanted ones.
void newPuzzleWithLetters(Window1 *w, const QString &letters)
{
    for (int i = 0; i < kMaxNewPresses; ++i) {
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        if (sortedLetters(w->ScrambledWord->text()) == letters)
            return;
    }
    fail(QStringLiteral("New never drew the letters %1").arg(letters));
}

// Types a word, presses Return (Enter) and returns the verdict.
QString playWord(Window1 *w, const QString &word)
{
    if (!w->MyWord->text().isEmpty())
        QTest::keyClick(w->MyWord, Qt::Key_Return); // Clear, the default button after a verdict
    QTest::keyClicks(w->MyWord, word);
    QTest::keyClick(w->MyWord, Qt::Key_Return);
    return w->Response->text();
}

} // namespace

int main(int argc, char *argv[])
{
    // A first run: no word list and no preferences yet, and never the user's own files.
    QTemporaryDir config;
    if (!config.isValid())
        fail(QStringLiteral("no temporary folder"));
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    QApplication app(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: tilewise_screenshot OUTPUT.png"));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        fail(QStringLiteral("needs the xcb platform, not %1").arg(QGuiApplication::platformName()));

    // As the program's main() sets it up.
    QApplication::setApplicationName(QStringLiteral("tilewise-aid"));
    QApplication::setOrganizationName(QStringLiteral("Tilewise Aid"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion::shortText));
    QGuiApplication::setDesktopFileName(QStringLiteral("tilewise-aid"));
    QApplication::setWindowIcon(appIcon());
    // A steady text cursor, so that the picture does not depend on the moment of the grab.
    QApplication::setCursorFlashTime(0);
    App::Event_Open();

    Window1 *w = Window1::existing();
    if (!w || !QTest::qWaitForWindowExposed(w))
        fail(QStringLiteral("the main window did not appear"));
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) // without a window manager it may stay inactive
        std::fprintf(stderr, "screenshot: the main window is not active\n");

    chooseLetter(w, kLetter);
    newPuzzleWithLetters(w, kLetters);
    for (const QString &word : kGoodWords) {
        const QString verdict = playWord(w, word);
        if (verdict != QLatin1String("Good Word!"))
            fail(QStringLiteral("%1: %2").arg(word, verdict));
    }
    const QString verdict = playWord(w, kRejectedWord);
    if (verdict != kRejectedVerdict)
        fail(QStringLiteral("%1: %2").arg(kRejectedWord, verdict));

    // Let the window repaint and the window manager settle before the grab.
    QTest::qWait(500);
    const QRect frame = w->frameGeometry();
    const QPixmap picture =
        w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG"))
        fail(QStringLiteral("could not write %1").arg(QString::fromLocal8Bit(argv[1])));
    std::printf("screenshot: %dx%d, %s\n", picture.width(), picture.height(), argv[1]);

    // Quit as the user would, so that the program's own shut-down runs.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
