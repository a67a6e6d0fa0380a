#pragma once
// The main window: the puzzle (left), hints and the results table (middle), and the finders
// (right). The controls keep their design names; the handlers call the core functions. The
// controls, their handlers, opening and closing are in window1.cpp; the menu commands in
// window1_menus.cpp; Find Words and scores in window1_board.cpp; definitions (Define in the
// lists, Define Word…) in window1_definitions.cpp.
#include "core/board_options.h"
#include "core/board_search.h"
#include "core/word_store.h"
#include "ui/kit/menu_names.h"
#include "ui/kit/single_window.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DefaultButtonRole;
class DefinitionSource;
class QAction;
class QColor;
class MenuHandlers;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class WordListModel;
class QTimer;

namespace wordstore {
class UserWordList;
}

class Window1 : public SingleWindow<Window1, QMainWindow>
{
    Q_OBJECT
public:
    // The main window, created (controls, menu bar, open handler) on first use, over the user's
    // word list, which its open handler loads and its game plays with.
    static Window1 *instance(wordstore::UserWordList &wordList);

    wordstore::UserWordList &wordList() const { return m_wordList; }

    // Controls, in creation order.
    QComboBox *SelectedLetter = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *ScrambledWord = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *MyWord = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *MyEnter = nullptr;
    QPushButton *MyClear = nullptr;
    QLabel *Response = nullptr;
    QFrame *Line1 = nullptr;
    QListView *LB1 = nullptr;
    QPushButton *MyNew = nullptr;
    wordstore::WordStore MyDictionary; // the active word list
    wordstore::WordSelection LB2;      // the candidate list of the current puzzle
    QComboBox *Dummy = nullptr;
    QLabel *Notice = nullptr;
    QLabel *Hint = nullptr;
    QPushButton *MyHint1 = nullptr;
    QTimer *Timer1 = nullptr;
    QPushButton *MyHint2 = nullptr;
    QFrame *Line2 = nullptr;
    QPushButton *MyLetters = nullptr;
    QPushButton *My2LetterWords = nullptr;
    QPushButton *My3LetterWords = nullptr;
    QPushButton *My4LetterWords = nullptr;
    QPushButton *My5LetterWords = nullptr;
    QPushButton *My6LetterWords = nullptr;
    QPushButton *My7LetterWords1 = nullptr;

    // The results table's rows and the button that Return presses now (nullptr: none).
    QStringList LB1Rows() const;
    QPushButton *defaultButton() const;

    // Menu items of MenuBar1, found by name.
    QAction *menuItem(const QString &name) const;
    QAction *SoundOn() const { return menuItem(menuname::SoundOn); }
    QAction *SoundOff() const { return menuItem(menuname::SoundOff); }
    QAction *FilePrintHelp() const { return menuItem(menuname::FilePrintHelp); }
    QAction *FileQuit() const { return menuItem(menuname::FileQuit); }
    QAction *WordMaintenanceShowMaintenance() const
    {
        return menuItem(menuname::WordMaintenanceShowMaintenance);
    }
    QAction *SearchDefineWord() const { return menuItem(menuname::SearchDefineWord); }
    QAction *SearchFindWords() const { return menuItem(menuname::SearchFindWords); }
    QAction *SearchShowScores() const { return menuItem(menuname::SearchShowScores); }
    QAction *CheckforUpdateCheckNow() const { return menuItem(menuname::CheckforUpdateCheckNow); }
    QAction *HelpShowHelp() const { return menuItem(menuname::HelpShowHelp); }
    QAction *HelpAboutBox() const { return menuItem(menuname::HelpAboutBox); }

    // Control handlers.
    void SelectedLetter_Change();
    void ScrambledWord_TextChange();
    void MyWord_TextChange();
    void MyEnter_Action();
    void MyClear_Action();
    bool LB1_KeyDown(const QString &key);
    void MyNew_Action();
    void MyHint1_Action();
    void Timer1_Action();
    void MyHint2_Action();
    void MyLetters_Action();
    void My2LetterWords_Action() { showWordsOfLength(2); }
    void My3LetterWords_Action() { showWordsOfLength(3); }
    void My4LetterWords_Action() { showWordsOfLength(4); }
    void My5LetterWords_Action() { showWordsOfLength(5); }
    void My6LetterWords_Action() { showWordsOfLength(6); }
    void My7LetterWords1_Action() { showWordsOfLength(7); }
    // The Find Words window asks for the words that fit query: listed as the word-length
    // buttons list theirs.
    void FindWords_FindRequested(const board::Query &query);

    // Binds the menu commands that this window answers to their items, by item name.
    void AddMenuHandlers();
    // Registers (or replaces) the handler of the item with that name.
    void setMenuHandler(const QString &itemName, std::function<bool()> handler);

    // Window open: preferences, placement, Sound check marks, word store, focus.
    void Event_Open();
    // Window close: saves the preferences and ends the program.
    void Event_Close();

    // Menu commands.
    bool _CheckforUpdateCheckNow_Action();
    bool _FilePrintHelp_Action();
    bool _HelpAboutBox_Action();
    bool _HelpShowHelp_Action();
    bool _SoundOn_Action();
    bool _SoundOff_Action();
    bool _WordMaintenanceShowMaintenance_Action();
    bool _WordMaintenanceImportWords_Action();
    bool _WordMaintenanceExportWordList_Action();
    bool _SearchFindWords_Action();
    bool _SearchShowScores_Action();
    bool _SearchDefineWord_Action();

    // Show Scores and the letter values, as read from the options file at open.
    const board::Options &boardOptions() const { return m_boardOptions; }

    // Shows what word means in the Definition window (Define in the lists, Define Word…).
    void showDefinitionOf(const QString &word);

    void LoadLB2();

public slots:
    // Replaces the active word list (the user's list, as Word Maintenance hands it over).
    void setMyDictionary(const wordstore::WordStore &words);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Window1(wordstore::UserWordList &wordList);
    void Layout();
    void CreateControls();
    void connectPresses();
    void chooseTypedLetter();
    void describeFromLabels();
    void setTabOrderChain();
    void showWordsOfLength(int n);
    // What a listing (word length, Find Words) does before it fills the table: the puzzle
    // fields emptied, Enter, Clear and both hints off.
    void startListing();
    // Not a found list: entered words, or nothing.
    void setLB1Rows(const wordstore::WordSelection &rows);
    // A found list (Hint 2, the tile search, a listing): ordered by score while scores show.
    void showFound(const wordstore::WordSelection &rows);
    void showFound(const board::Matches &found);
    void loadBoardOptions();
    // The scores in every row of LB1 while Show Scores is on, and the found list in its order.
    void applyShowScores();
    void selectFirstLB1Row();
    void setLabel3(const QString &text);
    void nameFocusHolder();
    void setDefault(QPushButton *button, bool on);
    void disableEnterAndClear();
    void loadWordStore();
    int heightBelowTop() const;
    void keepBottomOnScreen();
    void setUpDefinitions();
    void updateDefineWordItem();

    static void setBackground(QLineEdit *field, const QColor &colour);

    WordListModel *m_lb1Model = nullptr;
    board::Options m_boardOptions;
    // The found list that LB1 shows, in the list's order (LB1 may show it by score).
    std::optional<board::Matches> m_found;
    DefaultButtonRole *m_defaultRole = nullptr;
    wordstore::UserWordList &m_wordList;
    MenuHandlers *m_menuHandlers = nullptr;
    std::shared_ptr<DefinitionSource> m_definitions; // opened at the first lookup, kept
    bool m_closing = false;
    bool m_placedBeforeFrame = false; // placed at open, before the window system's frame was known
};
