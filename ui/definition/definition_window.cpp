#include "ui/definition/definition_window.h"

#include "ui/definition/definition_source.h"
#include "ui/kit/announce.h"
#include "ui/kit/light_palette.h"
#include "ui/kit/show_in_front.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

DefinitionWindow *DefinitionWindow::instance()
{
    return shared([] { return new DefinitionWindow; });
}

DefinitionWindow::DefinitionWindow()
{
    setObjectName(QStringLiteral("Definition"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Definition"));
    useLightPalette(this);
    resize(460, 340);

    DefinitionText = new QPlainTextEdit(this);
    DefinitionText->setObjectName(QStringLiteral("DefinitionText"));
    DefinitionText->setReadOnly(true);
    // Read-only text takes no keyboard by default: a caret lets the keyboard (and a screen
    // reader's review) move through the senses and select some of them.
    DefinitionText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    DefinitionText->setTabChangesFocus(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(DefinitionText);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setFocusProxy(DefinitionText);
}

void DefinitionWindow::setText(const QString &text)
{
    DefinitionText->setPlainText(text);
    DefinitionText->moveCursor(QTextCursor::Start);
    const QString name = text.section(QLatin1Char('\n'), 0, 0);
    // A name set anew is announced by Qt; the same name again (the same word looked up once
    // more) is news too.
    if (DefinitionText->accessibleName() == name)
        announce::nameChanged(DefinitionText);
    else
        DefinitionText->setAccessibleName(name);
}

void showDefinition(DefinitionSource &source, const QString &word)
{
    DefinitionWindow *window = DefinitionWindow::instance();
    window->setText(source.lookUp(word));
    showInFront(window);
}
