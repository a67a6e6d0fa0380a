#pragma once
// Continuous spell checking for a text area: misspelled words get a red wavy underline as the
// user types, and the context menu (right click, the Menu key or Shift+F10) offers the
// suggestions for the word under the pointer or at the insertion point and "Add to Dictionary"
// (for this session). Without a checker the area is left as it is.
//
// Only the lines on screen are checked, again whenever the text or the view changes, so a
// paragraph of hundreds of thousands of characters costs no more than a screenful; the marks
// are drawn over the text (SpellingMarks) and are never part of the document.
#include <QList>
#include <QObject>
#include <QTextCursor>
#include <QTimer>

#include <memory>

class QMenu;
class QTextBlock;
class QTextEdit;
class SpellChecker;
class SpellingMarks;

class SpellCheckHighlighter : public QObject
{
    Q_OBJECT
public:
    // Checks edit's text with checker; words in accepted are never flagged.
    SpellCheckHighlighter(QTextEdit *edit, std::unique_ptr<SpellChecker> checker,
                          const QStringList &accepted);
    ~SpellCheckHighlighter() override;

    // The text area's context menu at pos (viewport coordinates), spelling items first.
    std::unique_ptr<QMenu> contextMenu(const QPoint &pos);
    // The words of a text as this checker sees them (letters, with apostrophes inside).
    static QStringList words(const QString &text);

    // Whether a dictionary was found and checking is on.
    bool isChecking() const { return m_checker && m_on; }
    // Off, the marks go and the menu holds the editing items only.
    void setChecking(bool on);
    const SpellChecker *checker() const { return m_checker.get(); }
    // The misspelled words marked on screen, in document order.
    const QList<QTextCursor> &marks() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool flagged(const QString &word) const;
    // Marks the misspelled words of the lines on screen, and only those.
    void markView();
    void markWords(const QTextBlock &block, int from, int to, QList<QTextCursor> &marks) const;
    std::unique_ptr<QMenu> menuFor(const QTextCursor &at, const QPoint &globalPos);
    void openMenuAtCursor();

    QTextEdit *m_edit;
    std::unique_ptr<SpellChecker> m_checker;
    bool m_on = true;
    SpellingMarks *m_marks;
    QTimer m_viewChanged; // marks once the edit or scroll at hand is done
};
