#pragma once
// The version window: shows the program's version and starts the update check.
#include <QWidget>

class DefaultButtonRole;
class QLabel;
class QPushButton;

class selfTest : public QWidget
{
    Q_OBJECT
public:
    // The open window, created on first use.
    static selfTest *instance();
    // The open window, or nullptr.
    static selfTest *existing();

    QLabel *Label1 = nullptr;           // "Version:"
    QLabel *Label2 = nullptr;           // the version
    QPushButton *PushButton1 = nullptr; // Check for Updates

    void Label2_Open();
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    selfTest();
    ~selfTest() override;

    DefaultButtonRole *m_defaultButton = nullptr;
};

// The main window's Check Now command: shows the version window, or brings the open one to the
// front.
void showSelfTest();
