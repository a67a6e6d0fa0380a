#pragma once
// The word-list window: shows the user's word list, adds and deletes words, restores the
// default word set, and rewrites the word-list file after every edit. It exists at most once;
// closing it hands the list to whoever listens and destroys the window.
#include "core/word_list_sync.h"
#include "core/word_store.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class DefaultButtonRole;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class WordListModel;

class Maintenance : public QWidget
{
    Q_OBJECT
public:
    // The open window, or a new one that has loaded the word-list file (or the default word
    // set on a first run) and is not yet visible.
    static Maintenance *instance();
    // The open window, or nullptr.
    static Maintenance *existing();

    ~Maintenance() override;

    // The user's word list as it stands, and the same decoded into texts.
    const wordstore::WordStore &wordStore() const;
    QStringList words() const;

    // The list that an edit made now applies to: the word-list file's when another program
    // changed the file since this window last read or wrote it, else the window's own.
    wordstore::WordStore listToEdit();
    // A whole new list (an import), shown, counted and saved as every edit. replacing: the
    // player asked for a new list, which may replace a file that could not be read. Returns
    // whether the list is now on disk.
    bool takeWholeList(const wordstore::WordStore &words, bool replacing);
    // Hands the list to the game now, as closing the window does.
    void handToGame() { CopyToMyDictionary(); }

    QListView *Wordwell;
    QLabel *StaticText1;
    QLabel *NumWords;
    QPushButton *DeleteWord;
    QPushButton *AddWord;
    QLineEdit *NewWord;
    QPushButton *Default;
    QFrame *Separator1;
    wordstore::WordStore Wordwell2; // the default word set, never shown

signals:
    // Emitted when the window closes, with the user's word list.
    void wordListClosed(const wordstore::WordStore &words);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Maintenance();
    void createControls();

    void Event_Open();
    void getTilewiseAidDictionary();
    bool saveTilewiseAidDictionary(); // whether the list is now on disk
    void CopyToMyDictionary();
    void Event_Close();
    void Default_Action();
    bool Wordwell_CellClick(int row, int column, int x, int y);
    void Wordwell_KeyUp(const QString &key);
    void NewWord_TextChange();
    void AddWord_Action();
    void DeleteWord_Action();

    void setWords(const wordstore::WordStore &words);
    // Applies an edit to the window's list, or to the file's when another program changed it
    // since this window last read or wrote it, and shows the result.
    void applyEdit(const wordstore::WordListEdit &edit);
    // The file's list when it changed since m_seen and could be read.
    std::optional<wordstore::WordStore> listOnDiskIfChanged(const wordstore::FileIdentity &now);
    void selectFirstRow();
    void showCount();

    WordListModel *m_model;
    DefaultButtonRole *m_defaultButton;
    bool m_fieldFontSet = false;
    // Set when the word-list file exists but could not be read: the list then shows the
    // default set, and edits are not saved over the user's file until the user asks for the
    // default set explicitly.
    bool m_fileUnreadable = false;
    // The word-list file as this window last read or wrote it.
    wordstore::FileIdentity m_seen;
};
