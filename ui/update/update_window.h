#pragma once
// The update window: fetches the update document from the maker's server and tells the user
// whether this version is current or another one is available.
#include "ui/kit/single_window.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class UpdateExchange;

class updateWindow : public SingleWindow<updateWindow, QDialog>
{
    Q_OBJECT
public:
    // The open window, created on first use; showing it for the first time starts the check.
    static updateWindow *instance();

    // The windows that the end of a check reaches beyond this one: it closes the version window
    // (when open) and gives the main window (when still there) the keyboard focus.
    struct Neighbours
    {
        std::function<void()> closeVersionWindow;
        QPointer<QWidget> mainWindow;
    };
    void setNeighbours(Neighbours neighbours) { m_neighbours = std::move(neighbours); }

    // Where the update document is fetched from; an empty address restores the maker's.
    static void setDocumentAddress(const QUrl &address);
    static QUrl documentAddress();

    QLabel *Label1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    UpdateExchange *hp = nullptr;       // the HTTP exchange
    QPushButton *PushButton1 = nullptr; // Cancel

    void hp_PageReceived(const QString &content);
    void hp_Error(int code);
    void PushButton1_Action();
    void Event_Open();
    void askUpgrade(const QString &version, const QString &description,
                    const QString &downloadAddress, bool free);

    ~updateWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    updateWindow();
    void dropRequest();
    void showMessage(const QString &text, QMessageBox::Icon icon);
    void closeVersionWindow();
    void focusMainWindow();

    bool m_opened = false;
    Neighbours m_neighbours;
};
