#pragma once
// The Find Words window: a pattern of the letters on the board, the player's tiles ("?" a
// blank) and bounds on the length, and a Find button. It knows no game and no word list: Find
// reads the fields into a board::Query and hands it to whoever listens (findRequested), and the
// window stays open so that the player can refine the search. A pattern that cannot be read,
// or bounds the wrong way round, are named in a plain line inside the window instead, and
// nothing is asked for. One instance, modeless.
#include "core/board_search.h"
#include "ui/kit/single_window.h"

#include <QWidget>

#include <optional>

class DefaultButtonRole;
class QLabel;
class QLineEdit;
class QPushButton;

class FindWords : public SingleWindow<FindWords, QWidget>
{
    Q_OBJECT
public:
    // The open window, or a new one placed beside mainWindow (whose window it stays above).
    static FindWords *instance(QWidget *mainWindow);

    QLabel *PatternLabel = nullptr;
    QLineEdit *Pattern = nullptr;
    QLabel *TilesLabel = nullptr;
    QLineEdit *MyTiles = nullptr;
    QLabel *MinLengthLabel = nullptr;
    QLineEdit *MinLength = nullptr;
    QLabel *MaxLengthLabel = nullptr;
    QLineEdit *MaxLength = nullptr;
    QLabel *Fault = nullptr; // the fault of the last Find, or empty
    QPushButton *Find = nullptr;

    // Find is on while Pattern or My Tiles holds something.
    void Fields_TextChange();
    void Find_Action();

    // What the fields ask for, or the fault that keeps them from being read.
    struct Request
    {
        std::optional<board::Query> query;
        QString fault;
        qsizetype faultAt = -1; // where in Pattern the fault lies, when it lies there
    };
    Request request() const;

signals:
    void findRequested(const board::Query &query);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit FindWords(QWidget *mainWindow);
    void createControls();
    void placeBeside(const QWidget *mainWindow);
    void showFault(const QString &fault, qsizetype at);

    DefaultButtonRole *m_defaultButton = nullptr;
};
