/*
 * Builds and shows the About box, a fixed-size window of labels and two buttons that Qt deletes
 * when it is closed. The constructor sets up the window, creates the controls and then fills in
 * the version label, so the label exists before its text and width are set. The two buttons hand a
 * mail link and a web address to the desktop. showAboutBox gets the box through instance(), places
 * it from the main window's geometry and the stored top, then brings it to the front.
 */
#include "ui/help/about_box.h"

#include "core/placement.h"
#include "core/preferences.h"
#include "ui/desktop/desktop.h"
#include "ui/kit/controls.h"
#include "ui/kit/design_fonts.h"
#include "ui/kit/light_palette.h"
#include "ui/kit/show_in_front.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace {

// The box's fixed size. Label4_Open also keeps the version label 20 pixels inside the right edge
// that kWidth sets.
constexpr int kWidth = 253;
constexpr int kHeight = 266;

} // namespace

AboutBox *AboutBox::instance()
{
    return shared([] { return new AboutBox; });
}

AboutBox::AboutBox()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // Label4_Open sets and measures Label4, so it must run after CreateControls.
    Label4_Open();
}

void AboutBox::Layout()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About..."));
    useLightPalette(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
}

void AboutBox::CreateControls()
{
    PushButton1 =
        makeButton(this, "PushButton1", tr("Email Author"), {66, 188, 120, 21}, boldSystemFont());
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    PushButton2 =
        makeButton(this, "PushButton2", tr("Visit Web Site"), {66, 225, 120, 21}, boldSystemFont());
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);

    Label2 = makeLabel(this, "Label2",
                       tr("Developed by\nTilewise Team\n\n"
                          "Sr. Beta Tester\nMorgan Ashby"),
                       {74, 94, 104, 87}, systemFont(), Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);

    Label1 = makeLabel(this, "Label1", tr("Tilewise Aid"), {20, 20, 213, 45}, arialBoldPixels(30),
                       Qt::AlignHCenter | Qt::AlignVCenter);
    Label3 = makeLabel(this, "Label3", tr("Version:"), {66, 68, 56, 20}, arialBoldPixels(12));
    // Its text is filled in by Label4_Open.
    Label4 = makeLabel(this, "Label4", QString(), {125, 68, 61, 20}, arialBoldPixels(12),
                       Qt::AlignRight | Qt::AlignVCenter);
}

void AboutBox::Label4_Open()
{
    Label4->setText(QString::fromUtf8(AppVersion::longText));
    // The version text comes from the build and may be longer than the 61 pixels laid out for it:
    // widen the label to the right, up to the box's margin, rather than clip the version.
    const int needed = Label4->fontMetrics().horizontalAdvance(Label4->text()) + 1;
    // For example, at x 125 the widest allowed is 253 - 20 - 125 = 108. A text needing 90 pixels
    // widens the label to 90; one needing 130 stops at 108 and is clipped.
    if (needed > Label4->width())
        Label4->resize(std::min(needed, kWidth - 20 - Label4->x()), Label4->height());
}

void AboutBox::PushButton1_Action()
{
    // The mailto: prefix makes the author address a mail link rather than a web address.
    desktop().openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(AppVersion::authorEmail)));
}

void AboutBox::PushButton2_Action()
{
    desktop().openUrl(QUrl(QString::fromUtf8(AppVersion::webSite)));
}

void showAboutBox(QWidget *mainWindow, int availableHeight)
{
    AboutBox *box = AboutBox::instance();
    const QRect main = mainWindow->geometry();
    // The position's left may be empty, and then the box keeps its current left; the top is always
    // set from the position.
    const placement::AboutBoxPosition position = placement::aboutBox(
        availableHeight, box->height(), prefModule::Window1Top, main.top(), main.left());
    // geometry() is the content area; setGeometry places the content, not the frame.
    const int left = position.left.value_or(box->geometry().left());
    box->setGeometry(left, position.top, box->width(), box->height());
    showInFront(box);
}
