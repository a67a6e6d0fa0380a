#pragma once
// The word-list window: shows the user's word list, adds and deletes words, restores the
// default word set; every edit is saved at once. The list itself, its file and their rules
// belong to the UserWordList the window is given; closing the window hands the list to the game.
// It exists at most once and is destroyed as it closes.
#include "core/word_list_sync.h"
#include "core/word_store.h"
#include "ui/kit/single_window.h"

#include <QStringList>
#include <QWidget>

class DefaultButtonRole;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class WordListModel;

namespace wordstore {
class UserWordList;
}

class Maintenance : public SingleWindow<Maintenance, QWidget>
{
    Q_OBJECT
public:
    // The open window, or a new one over list that has loaded the word-list file (or the default
    // word set on a first run) and is not yet visible.
    static Maintenance *instance(wordstore::UserWordList &list);

    // The words shown, decoded into texts.
    QStringList words() const;

    QListView *Wordwell;
    QLabel *StaticText1;
    QLabel *NumWords;
    QPushButton *DeleteWord;
    QPushButton *AddWord;
    QLineEdit *NewWord;
    QPushButton *Default;
    QFrame *Separator1;
    wordstore::WordStore Wordwell2; // the default word set, never shown

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Maintenance(wordstore::UserWordList &list);
    void createControls();

    void Event_Open();
    void getTilewiseAidDictionary();
    void saveTilewiseAidDictionary();
    void CopyToMyDictionary();
    void Event_Close();
    void Default_Action();
    bool Wordwell_CellClick(int row, int column, int x, int y);
    void Wordwell_KeyUp(const QString &key);
    void NewWord_TextChange();
    void AddWord_Action();
    void DeleteWord_Action();

    // Shows the list as the owner holds it now (loaded, replaced, read again).
    void showWholeList();
    void setWords(const wordstore::WordStore &words);
    // Applies an edit through the owner and shows it; false when another copy of the program
    // held the word list for too long, which the player is told (nothing changed).
    bool editList(const wordstore::WordListEdit &edit);
    void tellListBusy();
    void selectFirstRow();
    void showCount();

    wordstore::UserWordList &m_list;
    WordListModel *m_model;
    DefaultButtonRole *m_defaultButton;
};
