#include "ui/update/self_test.h"

#include "ui/kit/controls.h"
#include "ui/kit/default_button.h"
#include "ui/kit/design_fonts.h"
#include "ui/kit/light_palette.h"
#include "ui/kit/show_in_front.h"
#include "ui/update/update_window.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

selfTest *selfTest::instance()
{
    return shared([] { return new selfTest; });
}

selfTest::selfTest()
    : SingleWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("selfTest"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Self Test"));
    useLightPalette(this);
    setAccessibleName(windowTitle());
    setFixedSize(212, 102);

    Label1 = makeLabel(this, "Label1", tr("Version:"), {43, 20, 61, 20}, boldSystemFont());
    // In a larger desktop font the caption needs more than its 61 pixels: never cut its colon.
    Label1->resize(std::max(61, Label1->fontMetrics().horizontalAdvance(Label1->text()) + 2),
                   Label1->height());

    Label2 = makeLabel(this, "Label2", tr("1.0.0 Intel"), {100, 20, 71, 20}, boldSystemFont(),
                       Qt::AlignRight | Qt::AlignVCenter);
    Label2_Open();

    PushButton1 = makeButton(this, "PushButton1", tr("Check for Updates"), {28, 61, 157, 21},
                             boldSystemFont());
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);

    m_defaultButton = new DefaultButtonRole(this);
    m_defaultButton->setDefault(PushButton1, true);
}

void selfTest::Label2_Open()
{
    Label2->setText(QString::fromLatin1(AppVersion::longText));
    // The version is right aligned against its design edge and starts at least a space and a
    // half clear of the caption, as in the About box; a wider text grows to the right, as far as
    // the window's edge, instead of being cut off or touching "Version:".
    const QFontMetrics metrics = Label2->fontMetrics();
    const int captionEnd = Label1->x() + Label1->fontMetrics().horizontalAdvance(Label1->text());
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 3 / 2;
    const int textWidth = metrics.horizontalAdvance(Label2->text()) + 1;
    const int left = std::max(100, captionEnd + 1);
    const int right = std::min(std::max(171, captionEnd + gap + textWidth), width());
    Label2->setGeometry(left, Label2->y(), right - left, Label2->height());
}

void selfTest::PushButton1_Action()
{
    updateWindow *check = updateWindow::instance();
    check->setNeighbours({[] {
                              if (selfTest *window = selfTest::existing())
                                  window->close();
                          },
                          m_mainWindow});
    showInFront(check); // opening it starts the check
    close();
}

void showSelfTest(QWidget *mainWindow)
{
    selfTest *window = selfTest::instance();
    window->setMainWindow(mainWindow);
    showInFront(window);
}
