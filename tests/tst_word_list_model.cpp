// The word lists' model answers the views' type-ahead search from the rows' bytes; its answer
// must be the one Qt's own search over the shown texts gives, for every start row.
#include "ui/kit/word_list_model.h"

#include <QListView>
#include <QTest>

class TestWordListModel : public QObject
{
    Q_OBJECT

private slots:
    void typeAheadAnswersAsQtDoes_data();
    void typeAheadAnswersAsQtDoes();
    void keyThatJumpsNowhereSelectsWhatQtWould();
};

namespace {

// Capitals, accents, a Kelvin sign (which folds to "k"), a row of invalid UTF-8, short rows.
wordstore::WordSelection fixture()
{
    return wordstore::WordStore::fromFileBytes(QByteArray("Abbey\n"
                                                          "able\n"
                                                          "\xC3\x89t\xC3\xA9\n" // Été
                                                          "b\n"
                                                          "\xE2\x84\xAAilo\n" // Kelvin sign, ilo
                                                          "kite\n"
                                                          "caf\xE9\n" // Latin-1 é: invalid UTF-8
                                                          "k-9\n"
                                                          "zebra\n"));
}

} // namespace

void TestWordListModel::typeAheadAnswersAsQtDoes_data()
{
    QTest::addColumn<QString>("typed");
    for (const char *typed : {"", "a", "A", "ab", "abl", "b", "bb", "k", "K", "ki", "k-", "caf",
                              "\xC3\xA9", "z", "zebras", "q", "9"})
        QTest::addRow("%s", typed) << QString::fromUtf8(typed);
}

void TestWordListModel::typeAheadAnswersAsQtDoes()
{
    QFETCH(QString, typed);
    WordListModel model;
    model.setRows(fixture());
    for (int start = 0; start < model.rowCount(); ++start) {
        const QModelIndex from = model.index(start);
        const QModelIndexList ours = model.match(from, Qt::DisplayRole, typed);
        const QModelIndexList qts = model.QAbstractListModel::match(from, Qt::DisplayRole, typed);
        QVERIFY2(ours == qts, qPrintable(QStringLiteral("from row %1").arg(start)));
    }
    // Other kinds of search are Qt's own.
    const QModelIndex first = model.index(0);
    QCOMPARE(model.match(first, Qt::DisplayRole, typed, -1),
             model.QAbstractListModel::match(first, Qt::DisplayRole, typed, -1));
}

void TestWordListModel::keyThatJumpsNowhereSelectsWhatQtWould()
{
    WordListModel model;
    model.setRows(fixture());
    QListView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(3)); // "b"
    QTest::keyClicks(&view, QStringLiteral("K"));
    QCOMPARE(view.currentIndex().row(), 4); // the Kelvin sign's row folds to "k"
    QTest::keyClicks(&view, QStringLiteral("q"));
    QCOMPARE(view.currentIndex().row(), 4); // nothing starts with "q": the selection stays
}

QTEST_MAIN(TestWordListModel)
#include "tst_word_list_model.moc"
