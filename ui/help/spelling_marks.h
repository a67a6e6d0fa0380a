#pragma once
// Red wavy underlines under ranges of a text area, drawn over its text each time it paints.
//
// Qt's own ways to underline a range cost a great deal in a long paragraph of many scripts: a
// character format makes Qt lay the whole paragraph out again, and each extra selection makes
// it walk every line on screen, in a right-to-left paragraph every piece of text before it too.
// These marks change nothing in the document (nothing to undo or print) and cost only the
// lines that are painted.
#include <QList>
#include <QObject>
#include <QTextCursor>

class QRegion;
class QTextEdit;

class SpellingMarks : public QObject
{
    Q_OBJECT
public:
    explicit SpellingMarks(QTextEdit *edit);

    // The ranges to underline, in document order; each cursor selects one range within a
    // paragraph. The cursors follow edits of the text until the next call.
    void setMarks(QList<QTextCursor> marks);
    const QList<QTextCursor> &marks() const { return m_marks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint(const QRegion &exposed) const;

    QTextEdit *m_edit;
    QList<QTextCursor> m_marks;
    bool m_textPainting = false;
};
