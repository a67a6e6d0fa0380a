#pragma once
// The help window: the styled help text, with its own menu bar (Print Help and the Edit menu).
// One window at a time; closing it deletes it, so the next one starts with the initial text.
#include "ui/kit/single_window.h"

#include <QLatin1String>
#include <QMainWindow>

class QAction;
class QMenu;
class MenuHandlers;
class QPushButton;
class QTextEdit;
class SpellCheckHighlighter;

class Help : public SingleWindow<Help, QMainWindow>
{
    Q_OBJECT
public:
    // The open help window; creates and shows one when there is none.
    static Help *instance();
    // instance(), made visible and brought to the front (the Show Help command).
    static Help *showInFront();
    // Print Help, from either window: prints the help text (the open window's, else a new
    // one's) with a page number and the date on every page, then closes the help window.
    // Always returns true (the command is handled).
    static bool printHelpText();

    QTextEdit *TextArea1 = nullptr;
    QPushButton *PushButton1 = nullptr; // reports the selection; never shown
    SpellCheckHighlighter *spellCheck() const { return m_spellCheck; }

    // Styles the headings and puts the insertion point at the very beginning.
    void TextArea1_Open();
    // Reports the text area's selection as "Start: N Length: M".
    void PushButton1_Action();

    QMenu *EditMenu() const;
    QAction *EditSelectAll() const;
    QAction *UntitledMenu0() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu1() const;
    QAction *EditUndo() const;
    QMenu *FileMenu() const;
    QAction *FilePrintHelp() const;

    // Prints the help text (the shared window's, which this one is) and closes the window.
    bool _FilePrintHelp_Action();

private:
    Help();

    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    QAction *menuItem(QLatin1String name) const;

    SpellCheckHighlighter *m_spellCheck = nullptr;
    MenuHandlers *m_menuHandlers = nullptr;
};
