#pragma once
// A one-column list model over rows of a word store. It keeps the store (shared) and row
// numbers, not one text per row: a row's text is decoded only when a view asks for it. A list
// of words found at the board keeps the characters that blanks fill as the search gave them,
// and a list may show each word's score; both are worked out only for the rows asked for.
#include "core/board_search.h"
#include "core/letter_values.h"
#include "core/word_store.h"

#include <QAbstractListModel>

#include <optional>

namespace wordrole {
// The UTF-16 indices of the row's text where a blank's character begins (QList<int>); none
// for a row that no blank fills.
inline constexpr int Blanks = Qt::UserRole + 1;
// The word's score (qint64) while scores are shown; none otherwise.
inline constexpr int Score = Qt::UserRole + 2;
} // namespace wordrole

class WordListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    // The views ask for every row's index when they lay out: answered without the base
    // class's round of virtual calls.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The views' type-ahead search (a key that jumps to no word goes on to it) asks for the
    // first row that starts with the typed text. The base class decodes every row to find it,
    // a long pause in a list of a million words; this reads the rows' bytes and gives the same
    // answer.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

    const wordstore::WordSelection &rows() const { return m_rows; }
    // Replaces every row at once (one reset, however many rows); no row has a blank.
    void setRows(const wordstore::WordSelection &rows);
    // The same, with the characters that blanks fill in each word.
    void setRows(const board::Matches &matches);
    const board::BlankPositions &blanks() const { return m_blanks; }
    // Shows every word's score with these letter values, or (nullopt) no scores.
    void showScores(const std::optional<board::LetterValues> &values);
    // These three keep no blanks: lists with blanks are filled whole, or grow at the end.
    // rows is the list with one row more than now, at row: only that row is inserted.
    void insertedRow(const wordstore::WordSelection &rows, int row);
    // rows is the list without the row at row: only that row is removed.
    void removedRow(const wordstore::WordSelection &rows, int row);
    // Adds row i of from at the end.
    void appendRow(const wordstore::WordSelection &from, qsizetype i);

private:
    bool rowStartsWith(int row, const QByteArray &typedLower, const QString &text) const;
    QString shownText(int row) const;
    // What a screen reader says of a row with blanks or a score: "retains, blank as t,
    // 6 points"; empty for a plain word, which is read as it is shown.
    QString spokenText(int row, const QString &text) const;

    wordstore::WordSelection m_rows;
    board::BlankPositions m_blanks;
    std::optional<board::LetterValues> m_scores;
};
