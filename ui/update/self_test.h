#pragma once
// The version window: shows the program's version and starts the update check.
#include "ui/kit/single_window.h"

#include <QPointer>
#include <QWidget>

class DefaultButtonRole;
class QLabel;
class QPushButton;

class selfTest : public SingleWindow<selfTest, QWidget>
{
    Q_OBJECT
public:
    // The open window, created on first use.
    static selfTest *instance();
    // The main window, which the update check gives the focus back to when it fails.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }

    QLabel *Label1 = nullptr;           // "Version:"
    QLabel *Label2 = nullptr;           // the version
    QPushButton *PushButton1 = nullptr; // Check for Updates

    void Label2_Open();
    void PushButton1_Action();

private:
    selfTest();

    DefaultButtonRole *m_defaultButton = nullptr;
    QPointer<QWidget> m_mainWindow;
};

// The main window's Check Now command: shows the version window, or brings the open one to the
// front.
void showSelfTest(QWidget *mainWindow);
