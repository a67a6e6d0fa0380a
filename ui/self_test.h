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

    QLabel *Label1() const { return m_label1; }
    QLabel *Label2() const { return m_label2; }
    QPushButton *PushButton1() const { return m_pushButton1; }

    void Label2_Open();
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    selfTest();
    ~selfTest() override;

    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QPushButton *m_pushButton1 = nullptr;
    DefaultButtonRole *m_defaultButton = nullptr;
};

// The main window's Check Now command: shows the version window, or brings the open one to the
// front.
void showSelfTest();
