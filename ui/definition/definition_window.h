#pragma once
// The Definition window: what a word means, as plain text that can be selected and copied but
// not changed, read whole by a screen reader. One is open at a time; a new lookup replaces its
// text and brings it to the front. Escape closes it.
#include "ui/kit/single_window.h"

#include <QWidget>

class DefinitionSource;
class QPlainTextEdit;

class DefinitionWindow : public SingleWindow<DefinitionWindow, QWidget>
{
    Q_OBJECT
public:
    // The open window, created on first use.
    static DefinitionWindow *instance();

    // The text shown; its accessible name is its first line, so that a screen reader names it
    // by what it shows ("retains: see retain") and reads the rest as its text.
    QPlainTextEdit *DefinitionText = nullptr;

    // Replaces the text shown, from its start, and announces the change.
    void setText(const QString &text);

private:
    DefinitionWindow();
};

// Looks word up in source and shows the result in the Definition window, in front.
void showDefinition(DefinitionSource &source, const QString &word);
