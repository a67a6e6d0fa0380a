#pragma once
// A one-column list model over rows of a word store. It keeps the store (shared) and row
// numbers, not one text per row: a row's text is decoded only when a view asks for it.
#include "core/word_store.h"

#include <QAbstractListModel>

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
    // Replaces every row at once (one reset, however many rows).
    void setRows(const wordstore::WordSelection &rows);
    // rows is the list with one row more than now, at row: only that row is inserted.
    void insertedRow(const wordstore::WordSelection &rows, int row);
    // rows is the list without the row at row: only that row is removed.
    void removedRow(const wordstore::WordSelection &rows, int row);
    // Adds row i of from at the end.
    void appendRow(const wordstore::WordSelection &from, qsizetype i);

private:
    bool rowStartsWith(int row, const QByteArray &typedLower, const QString &text) const;

    wordstore::WordSelection m_rows;
};
