#pragma once
// The default-button role for windows that are not dialogs (Qt honours default buttons only
// inside a QDialog): Return and Enter press the current default button when it is enabled, and
// that button is drawn as the default.
#include <QObject>
#include <QPointer>
#include <QPushButton>

class DefaultButtonRole : public QObject
{
    Q_OBJECT
public:
    // Watches the key presses that reach window (after its children have ignored them).
    explicit DefaultButtonRole(QWidget *window);

    // Makes button the default (or, with on false, stops it being the default when it is).
    void setDefault(QPushButton *button, bool on);
    QPushButton *current() const { return m_current; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QPushButton> m_current;
};
