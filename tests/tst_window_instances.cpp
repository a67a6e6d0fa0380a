// Every window exists at most once, and a closed window lets go at once: the next command that
// opens it gets a fresh window, never the closed one that is about to be deleted.
#include "desktop_double.h"

#include "core/user_word_list.h"
#include "ui/definition/definition_window.h"
#include "ui/game/window1.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/update/self_test.h"
#include "ui/update/update_window.h"
#include "ui/word_list/maintenance.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A window class seen through its instance() and existing().
struct Kind
{
    std::function<QWidget *()> instance;
    std::function<QWidget *()> existing;
};

// The user's word list that the game and Word Maintenance are given.
wordstore::UserWordList &wordList()
{
    static wordstore::UserWordList list;
    return list;
}

template <typename Window> Kind kindOf()
{
    return {[] { return static_cast<QWidget *>(Window::instance()); },
            [] { return static_cast<QWidget *>(Window::existing()); }};
}

// The game and Word Maintenance are made over the user's word list.
template <typename Window> Kind kindOverWordList()
{
    return {[] { return static_cast<QWidget *>(Window::instance(wordList())); },
            [] { return static_cast<QWidget *>(Window::existing()); }};
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestWindowInstances : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    std::optional<DesktopDouble> m_desktop;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }
    void init() { m_desktop.emplace(); }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_desktop.reset();
    }

    void aClosedWindowMakesWayForAFreshOne_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addRow("Window1") << kindOverWordList<Window1>();
        QTest::addRow("Maintenance") << kindOverWordList<Maintenance>();
        QTest::addRow("Help") << kindOf<Help>();
        QTest::addRow("AboutBox") << kindOf<AboutBox>();
        QTest::addRow("selfTest") << kindOf<selfTest>();
        QTest::addRow("updateWindow") << kindOf<updateWindow>();
        QTest::addRow("DefinitionWindow") << kindOf<DefinitionWindow>();
    }
    void aClosedWindowMakesWayForAFreshOne()
    {
        QFETCH(Kind, kind);
        QVERIFY(!kind.existing());
        QPointer<QWidget> first = kind.instance();
        QVERIFY(first);
        QCOMPARE(kind.instance(), first.data()); // one at a time
        QCOMPARE(kind.existing(), first.data());

        QVERIFY(first->close());
        QVERIFY(!kind.existing()); // before the closed window is deleted
        QPointer<QWidget> second = kind.instance();
        QVERIFY(second && second != first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(second); // the fresh window is not deleted with the closed one
        QCOMPARE(kind.existing(), second.data());

        delete second.data(); // deleted without closing, it lets go too
        QVERIFY(!kind.existing());
    }
};

QTEST_MAIN(TestWindowInstances)
#include "tst_window_instances.moc"
