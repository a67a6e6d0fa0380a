#pragma once
// Continuous spell checking for a text area: misspelled words get a red wavy underline as the
// user types, and the context menu offers the suggestions for the word under the pointer and
// "Add to Dictionary" (for this session). Without a checker the area is left as it is.
#include <QSyntaxHighlighter>

#include <memory>

class QMenu;
class QTextEdit;
class SpellChecker;

class SpellCheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // Checks edit's document with checker; words in accepted are never flagged.
    SpellCheckHighlighter(QTextEdit *edit, std::unique_ptr<SpellChecker> checker,
                          const QStringList &accepted);
    ~SpellCheckHighlighter() override;

    // The text area's context menu at pos (viewport coordinates), spelling items first.
    std::unique_ptr<QMenu> contextMenu(const QPoint &pos);
    // The words of a text as this checker sees them (letters, with apostrophes inside).
    static QStringList words(const QString &text);
    // Whether a dictionary was found, and how many blocks were checked so far.
    bool isChecking() const { return m_checker != nullptr; }
    int checkedBlockCount() const { return m_checkedBlocks; }

protected:
    void highlightBlock(const QString &text) override;

private:
    bool flagged(const QString &word) const;

    QTextEdit *m_edit;
    std::unique_ptr<SpellChecker> m_checker;
    int m_checkedBlocks = 0;
};
