#include "ui/self_test.h"

#include "ui/default_button.h"
#include "ui/design_fonts.h"
#include "ui/light_palette.h"
#include "ui/shared_instance.h"
#include "ui/show_in_front.h"
#include "ui/update_window.h"
#include "version.h"

#include <QLabel>
#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>

selfTest *selfTest::instance()
{
    return SharedInstance<selfTest>::get([] { return new selfTest; });
}

selfTest *selfTest::existing()
{
    return SharedInstance<selfTest>::existing();
}

selfTest::selfTest()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("selfTest"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Self Test"));
    useLightPalette(this);
    setAccessibleName(QStringLiteral("Self Test"));
    setFixedSize(212, 102);

    m_label1 = new QLabel(QStringLiteral("Version:"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(43, 20, 61, 20);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label1->setFont(boldSystemFont());
    // In a larger desktop font the caption needs more than its 61 pixels: never cut its colon.
    m_label1->resize(std::max(61, m_label1->fontMetrics().horizontalAdvance(m_label1->text()) + 2),
                     m_label1->height());

    m_label2 = new QLabel(QStringLiteral("1.0.0 Intel"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(100, 20, 71, 20);
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label2->setFont(boldSystemFont());
    Label2_Open();

    m_pushButton1 = new QPushButton(QStringLiteral("Check for Updates"), this);
    m_pushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_pushButton1->setGeometry(28, 61, 157, 21);
    m_pushButton1->setFont(boldSystemFont());
    connect(m_pushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);

    m_defaultButton = new DefaultButtonRole(this);
    m_defaultButton->setDefault(m_pushButton1, true);
}

selfTest::~selfTest()
{
    SharedInstance<selfTest>::release(this);
}

void selfTest::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        SharedInstance<selfTest>::release(this);
}

void selfTest::Label2_Open()
{
    m_label2->setText(QString::fromLatin1(AppVersion::longText));
    // The version is right aligned against its design edge and starts at least a space and a
    // half clear of the caption, as in the About box; a wider text grows to the right, as far as
    // the window's edge, instead of being cut off or touching "Version:".
    const QFontMetrics metrics = m_label2->fontMetrics();
    const int captionEnd =
        m_label1->x() + m_label1->fontMetrics().horizontalAdvance(m_label1->text());
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 3 / 2;
    const int textWidth = metrics.horizontalAdvance(m_label2->text()) + 1;
    const int left = std::max(100, captionEnd + 1);
    const int right = std::min(std::max(171, captionEnd + gap + textWidth), width());
    m_label2->setGeometry(left, m_label2->y(), right - left, m_label2->height());
}

void selfTest::PushButton1_Action()
{
    updateWindow *check = updateWindow::instance();
    showInFront(check); // opening it starts the check
    close();
}

void showSelfTest()
{
    showInFront(selfTest::instance());
}
