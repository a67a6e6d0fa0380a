#pragma once
// The About box: the program's name, version and credits, with buttons that start an e-mail to
// the author and open the web site. One box at a time; closing it deletes it.
#include "ui/kit/single_window.h"

#include <QWidget>

class QLabel;
class QPushButton;

class AboutBox : public SingleWindow<AboutBox, QWidget>
{
    Q_OBJECT
public:
    // The open About box; creates one (not yet shown) when there is none.
    static AboutBox *instance();

    QPushButton *PushButton1 = nullptr; // Email Author
    QPushButton *PushButton2 = nullptr; // Visit Web Site
    QLabel *Label2 = nullptr;           // the credits
    QLabel *Label1 = nullptr;           // the program's name
    QLabel *Label3 = nullptr;           // "Version:"
    QLabel *Label4 = nullptr;           // the version

    void PushButton1_Action();
    void PushButton2_Action();
    void Label4_Open();

private:
    AboutBox();

    void Layout();
    void CreateControls();
};

// The About... command: places the box beside the main window (or, on a short screen, above the
// bottom of the screen, whose available height is given) and shows it in front.
void showAboutBox(QWidget *mainWindow, int availableHeight);
