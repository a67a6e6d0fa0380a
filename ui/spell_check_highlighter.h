#pragma once
// Continuous spell checking for a text area: misspelled words get a red wavy underline as the
// user types, and the context menu (right click, the Menu key or Shift+F10) offers the
// suggestions for the word under the pointer or at the insertion point and "Add to Dictionary"
// (for this session). Without a checker the area is left as it is.
//
// Only the text on screen and around the insertion point, kMargin characters either way, is
// checked and marked: a paragraph of up to kWholeParagraph characters in full once any of it is
// there, a longer one only there. Scrolling marks the words that come into view. Marks cost Qt a
// layout of their whole paragraph, and every mark splits its text into more pieces to lay out.
#include <QSyntaxHighlighter>
#include <QTimer>

#include <memory>

class QMenu;
class QTextEdit;
class SpellChecker;

class SpellCheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    static constexpr int kWholeParagraph = 10000;
    static constexpr int kMargin = 2000;

    // Checks edit's document with checker; words in accepted are never flagged.
    SpellCheckHighlighter(QTextEdit *edit, std::unique_ptr<SpellChecker> checker,
                          const QStringList &accepted);
    ~SpellCheckHighlighter() override;

    // The text area's context menu at pos (viewport coordinates), spelling items first.
    std::unique_ptr<QMenu> contextMenu(const QPoint &pos);
    // The same for the word at the insertion point, as the keyboard opens it.
    std::unique_ptr<QMenu> contextMenuAtCursor();
    // The words of a text as this checker sees them (letters, with apostrophes inside).
    static QStringList words(const QString &text);
    // Whether a dictionary was found, and how many blocks were checked so far.
    bool isChecking() const { return m_checker != nullptr; }
    int checkedBlockCount() const { return m_checkedBlocks; }
    const SpellChecker *checker() const { return m_checker.get(); }

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Span
    {
        int from;
        int to;
    };
    class CheckedSpans;

    bool flagged(const QString &word) const;
    QList<Span> spansToCheck(int blockPosition, int length) const;
    void checkView();
    std::unique_ptr<QMenu> menuFor(const QTextCursor &at, const QPoint &globalPos);
    void openMenuAtCursor();

    QTextEdit *m_edit;
    std::unique_ptr<SpellChecker> m_checker;
    int m_checkedBlocks = 0;
    // The characters on screen as last seen; rechecked once the view has settled.
    int m_visibleFrom = 0;
    int m_visibleTo = 0;
    QTimer m_viewCheck;
};
