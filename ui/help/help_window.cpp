/*
 * Builds the help window: a fixed-size window with its own File and Edit menus and an editable
 * text area holding the help text, with its headings in bold blue and its misspellings underlined.
 * The constructor first runs Layout, which makes the menu bar and the content widget.
 * CreateControls then places the text area on that content, and AddMenuHandlers binds Print Help
 * on the finished menu bar. The window deletes itself when closed, so each new instance starts
 * again from the unedited text.
 */
#include "ui/help/help_window.h"

#include "ui/desktop/plain_message.h"
#include "ui/help/help_printer.h"
#include "ui/help/help_text.h"
#include "ui/help/spell_check_highlighter.h"
#include "ui/kit/controls.h"
#include "ui/kit/design_fonts.h"
#include "ui/kit/edit_menu.h"
#include "ui/kit/light_palette.h"
#include "ui/kit/menu_handlers.h"
#include "ui/kit/menu_items.h"
#include "ui/kit/menu_names.h"
#include "ui/kit/show_in_front.h"

#include "core/spell_checker.h"

#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// The help is English: the user's own English variant first, if any.
QStringList englishDictionaries()
{
    // For a system locale of en_AU the list is en_AU, en_US, en_GB; for de_DE it is only en_US,
    // en_GB.
    QStringList languages;
    const QString system = QLocale::system().name();
    if (system.startsWith(QStringLiteral("en_")))
        languages << system;
    languages << QStringLiteral("en_US") << QStringLiteral("en_GB");
    return languages;
}

} // namespace

Help *Help::instance()
{
    return shared([] { return new Help; }, [](Help *help) { help->show(); });
}

Help *Help::showInFront()
{
    Help *help = instance();
    ::showInFront(help);
    return help;
}

Help::Help()
{
    // Closing destroys the window, and any edits to the text go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Help::Layout()
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Tilewise Aid"));
    useLightPalette(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *bar = new QMenuBar(this);
    bar->setObjectName(menuname::MenuBar2);
    QMenu *file = menus::addMenu(bar, menuname::FileMenu, tr("&File"));
    QAction *print = menus::addItem(file, menuname::FilePrintHelp, tr("Print Help"),
                                    QKeySequence(QStringLiteral("Ctrl+P")));
    // Only while this window is active: the main window's Print Help has the same shortcut.
    print->setShortcutContext(Qt::WindowShortcut);
    addEditMenu(bar);
    setMenuBar(bar);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    // With the SetFixedSize constraint below, this fixed content size means the window cannot be
    // resized.
    content->setFixedSize(515, 300);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Help::CreateControls()
{
    QWidget *content = centralWidget();

    TextArea1 = new QTextEdit(content);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setAccessibleName(tr("Help text"));
    // 20 + 475 + 20 = 515 and 20 + 260 + 20 = 300, which gives a 20-pixel margin on every side of
    // the content.
    TextArea1->setGeometry(20, 20, 475, 260);
    TextArea1->setAcceptRichText(true);
    TextArea1->setReadOnly(false);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setTabChangesFocus(true);
    QPalette colours = TextArea1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    // The selection is not shown while the area does not have the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    TextArea1->setPalette(colours);
    TextArea1->setPlainText(helptext::text());
    // The heading offsets index this plain text, so the styling has to come after the text is set.
    TextArea1_Open();
    // The program's name and the help's own wording are never flagged.
    QStringList accepted = SpellCheckHighlighter::words(helptext::text());
    accepted << QStringLiteral("Tilewise");
    m_spellCheck = new SpellCheckHighlighter(
        TextArea1, SpellChecker::forLanguages(englishDictionaries()), accepted);

    // Beyond the right edge of the content: never seen, so never reached by Tab either. It has no
    // caption, so its name says what it reports.
    PushButton1 = makeButton(content, "PushButton1", QString(), {543, 266, 33, 51}, systemFont());
    PushButton1->setAccessibleName(tr("Selection position"));
    PushButton1->setFocusPolicy(Qt::NoFocus);
    connect(PushButton1, &QPushButton::clicked, this, &Help::PushButton1_Action);
}

void Help::TextArea1_Open()
{
    QTextDocument *document = TextArea1->document();
    // The styling is part of the initial text, not an edit that Undo could take back.
    document->setUndoRedoEnabled(false);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 0, 255));
    for (const helptext::HeadingRange &range : helptext::kHeadings) {
        QTextCursor cursor(document);
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        // Merging changes only the weight and the colour, keeping the text area's font and size.
        cursor.mergeCharFormat(heading);
    }
    document->setUndoRedoEnabled(true);

    // The insertion point goes to position 0 with nothing selected, and the view goes to the top.
    TextArea1->setTextCursor(QTextCursor(document));
    TextArea1->verticalScrollBar()->setValue(0);
}

void Help::PushButton1_Action()
{
    const QTextCursor cursor = TextArea1->textCursor();
    const int start = cursor.selectionStart();
    // Selecting characters 5 to 12 reports "Start: 5 Length: 7". With no selection the length is 0
    // and the start is the insertion point.
    const QString text = tr("Start: %1 Length: %2").arg(start).arg(cursor.selectionEnd() - start);
    showPlainMessage(this, QMessageBox::NoIcon, tr("Tilewise Aid"), text);
}

QAction *Help::menuItem(QLatin1String name) const
{
    // Looks the action up by object name among the menu bar's descendants; the result is null when
    // no item has that name.
    return menuBar()->findChild<QAction *>(name);
}

QMenu *Help::EditMenu() const
{
    return menuBar()->findChild<QMenu *>(menuname::EditMenu);
}
QAction *Help::EditSelectAll() const
{
    return menuItem(menuname::EditSelectAll);
}
QAction *Help::UntitledMenu0() const
{
    return menuItem(menuname::UntitledMenu0);
}
QAction *Help::EditClear() const
{
    return menuItem(menuname::EditClear);
}
QAction *Help::EditPaste() const
{
    return menuItem(menuname::EditPaste);
}
QAction *Help::EditCopy() const
{
    return menuItem(menuname::EditCopy);
}
QAction *Help::EditCut() const
{
    return menuItem(menuname::EditCut);
}
QAction *Help::UntitledMenu1() const
{
    return menuItem(menuname::UntitledMenu1);
}
QAction *Help::EditUndo() const
{
    return menuItem(menuname::EditUndo);
}
QMenu *Help::FileMenu() const
{
    return menuBar()->findChild<QMenu *>(menuname::FileMenu);
}
QAction *Help::FilePrintHelp() const
{
    return menuItem(menuname::FilePrintHelp);
}

void Help::AddMenuHandlers()
{
    m_menuHandlers = new MenuHandlers(menuBar());
    m_menuHandlers->set(menuname::FilePrintHelp, [this] { return _FilePrintHelp_Action(); });
}

bool Help::_FilePrintHelp_Action()
{
    return printHelpText();
}

bool Help::printHelpText()
{
    // The document is asked for only after the print dialog succeeds. If no window is open,
    // instance() creates one at that moment; either way, the open window's text is printed.
    printHelpPages([]() -> const QTextDocument & { return *instance()->TextArea1->document(); });
    // The window is closed afterwards, whether it was open before or was created for the print,
    // and closing deletes it.
    if (Help *help = existing())
        help->close();
    return true;
}
