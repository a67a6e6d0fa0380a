#pragma once
// The real desktop: Qt's services on the machine the program runs on.
#include "ui/desktop/desktop.h"

class SystemDesktop : public Desktop
{
public:
    void openUrl(const QUrl &url) override;
    void beep() override;
    QAbstractButton *runMessageBox(QMessageBox &box) override;
    std::unique_ptr<QPrinter> runPrintDialog() override;
    QStringList chooseFilesToOpen(QWidget *parent, const QString &caption,
                                  const QString &filter) override;
    QString chooseFileToSave(QWidget *parent, const QString &caption, const QString &suggestedName,
                             const QString &filter) override;
    QString askForText(QWidget *parent, const QString &caption, const QString &prompt) override;
    int progressDelayMs() override;
    void showProgress(QProgressDialog &dialog) override;
    void quit(int status) override;
    int availableScreenHeight() override;
    void playLaser() override;
};

// The system desktop put in place of the one in use for as long as it lives, and the previous
// one back when it goes: the base of the stand-ins that tests and benchmarks install.
class InstalledDesktop : public SystemDesktop
{
public:
    InstalledDesktop() : m_previous(installDesktop(this)) {}
    ~InstalledDesktop() override { installDesktop(m_previous); }
    InstalledDesktop(const InstalledDesktop &) = delete;
    InstalledDesktop &operator=(const InstalledDesktop &) = delete;

private:
    Desktop *m_previous;
};
