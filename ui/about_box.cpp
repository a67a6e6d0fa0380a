/*
 * Builds and places the About box: a fixed-size window of hand-placed labels and two buttons, one
 * box at a time through SharedInstance. The constructor sets up the window, then creates the
 * controls, then fills in the version. That order matters because Label4_Open writes into the
 * label that CreateControls makes. The buttons pass mail and web addresses from the build to
 * desktop(). showAboutBox gets or creates the box, places it from the main window's position and
 * the screen height, and brings it to the front.
 */
#include "ui/about_box.h"

#include "core/placement.h"
#include "core/preferences.h"
#include "ui/desktop.h"
#include "ui/light_palette.h"
#include "ui/shared_instance.h"
#include "ui/show_in_front.h"
#include "version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace {


// The box's fixed size in pixels; Label4_Open also uses the width to keep a 20-pixel right margin
// for the version label.
constexpr int kWidth = 253;
constexpr int kHeight = 266;

// The layout is in fixed pixels, so the design's type sizes are pixel sizes: the texts then fit
// their labels at any screen resolution.
QFont arialBold(int size)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(true);
    return font;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                 Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    // The labels only show text: it cannot be selected or clicked.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Black text, whatever palette the box has.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption,
                       const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Neither button is the default button, nor becomes it when focused.
    button->setAutoDefault(false);
    button->setDefault(false);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

} // namespace

AboutBox *AboutBox::instance()
{
    return SharedInstance<AboutBox>::get([] { return new AboutBox; });
}

AboutBox *AboutBox::existing()
{
    return SharedInstance<AboutBox>::existing();
}

AboutBox::AboutBox()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Label4_Open();
}

AboutBox::~AboutBox()
{
    SharedInstance<AboutBox>::release(this);
}

// The shared slot is freed as soon as the close is accepted, not only when the deferred deletion
// from WA_DeleteOnClose reaches the destructor.
void AboutBox::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        SharedInstance<AboutBox>::release(this);
}

void AboutBox::Layout()
{
    setWindowTitle(QStringLiteral("About..."));
    useLightPalette(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
}

void AboutBox::CreateControls()
{
    m_emailAuthor =
        addButton(this, "PushButton1", QStringLiteral("Email Author"), QRect(66, 188, 120, 21));
    connect(m_emailAuthor, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    m_visitWebSite =
        addButton(this, "PushButton2", QStringLiteral("Visit Web Site"), QRect(66, 225, 120, 21));
    connect(m_visitWebSite, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);

    m_credits = addLabel(this, "Label2",
                         QStringLiteral("Developed by\nTilewise Team\n\n"
                                        "Sr. Beta Tester\nMorgan Ashby"),
                         QRect(74, 94, 104, 87), Qt::AlignHCenter | Qt::AlignTop);
    // Word wrap lets a long credit line break inside the 104-pixel width rather than be cut off.
    m_credits->setWordWrap(true);

    m_name = addLabel(this, "Label1", QStringLiteral("Tilewise Aid"), QRect(20, 20, 213, 45),
                      Qt::AlignHCenter | Qt::AlignVCenter);
    m_name->setFont(arialBold(30));

    m_versionCaption = addLabel(this, "Label3", QStringLiteral("Version:"), QRect(66, 68, 56, 20),
                                Qt::AlignLeft | Qt::AlignVCenter);
    m_versionCaption->setFont(arialBold(12));

    // Its text is filled in by Label4_Open.
    m_version = addLabel(this, "Label4", QString(), QRect(125, 68, 61, 20),
                         Qt::AlignRight | Qt::AlignVCenter);
    m_version->setFont(arialBold(12));
}

void AboutBox::Label4_Open()
{
    m_version->setText(QString::fromUtf8(AppVersion::longText));
    // The version text comes from the build and may be longer than the 61 pixels laid out for it:
    // widen the label to the right, up to the box's margin, rather than clip the version.
    const int needed = m_version->fontMetrics().horizontalAdvance(m_version->text()) + 1;
    // Example: at x 125 the label may grow to 253 - 20 - 125 = 108 pixels, so a text needing 80
    // gets 80, and one needing 130 gets 108 and is clipped.
    if (needed > m_version->width())
        m_version->resize(std::min(needed, kWidth - 20 - m_version->x()), m_version->height());
}

void AboutBox::PushButton1_Action()
{
    // The author's address comes from the build, prefixed with mailto: so that the user's mail
    // handler opens it.
    desktop().openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(AppVersion::authorEmail)));
}

void AboutBox::PushButton2_Action()
{
    desktop().openUrl(QUrl(QString::fromUtf8(AppVersion::webSite)));
}

void showAboutBox(QWidget *mainWindow, int availableHeight)
{
    // The box may already be open; it is moved either way.
    AboutBox *box = AboutBox::instance();
    const QRect main = mainWindow->geometry();
    // placement::aboutBox works from the screen height, the box height, the saved Window1Top
    // preference and the main window's top-left corner.
    const placement::AboutBoxPosition position = placement::aboutBox(
        availableHeight, box->height(), prefModule::Window1Top, main.top(), main.left());
    // geometry() is the content area; setGeometry places the content, not the frame.
    const int left = position.left.value_or(box->geometry().left());
    // Keeps the fixed size; only the position changes.
    box->setGeometry(left, position.top, box->width(), box->height());
    showInFront(box);
}
