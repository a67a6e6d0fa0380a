// Termination signals and the file-size limit. Mostly the built program as a separate process,
// as a desktop session or a shell treats it: it ends normally on termination signals however
// many arrive, and a save that the file-size limit stops does not end it.
#include "ui/app/termination_signals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char *const wordListName = "tilewiseaiddictionary.txt";
const char *const prefsName = "tilewiseaid.txt";

// Whether the process has a handler for sig (its caught-signals mask in /proc).
bool catches(qint64 pid, int sig)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    }
    return false;
}

} // namespace

class TestProgramSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalsWhileTheEventLoopIsBusy();
    void init();
    void cleanup();
    void terminationSignals_data();
    void terminationSignals();
    void fileSizeLimitCancelsSaves();

private:
    // Starts the program on a first run; fileSizeLimit > 0 limits what it may write.
    bool start(rlim_t fileSizeLimit = 0);
    // Waits until the program can take termination signals the way it means to.
    bool waitUntilReady();
    QString configFile(const char *name) const { return m_config->filePath(QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QProcess> m_program;
};

void TestProgramSignals::signalsWhileTheEventLoopIsBusy()
{
    // In this process: signals that arrive while the event loop is busy (a long New) are
    // not read until it is free again. However many come, none may block in its handler.
    QWidget window;
    int closes = 0;
    struct CloseCounter : QObject
    {
        int *count;
        explicit CloseCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                ++*count;
            return false;
        }
    } counter(&closes);
    window.installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    closeOnTerminationSignals(&window);

    ::alarm(30); // a handler that blocks would hang the test: end it instead
    for (int i = 0; i < 5000; ++i)
        ::raise(i % 2 ? SIGTERM : SIGINT);
    ::alarm(0);
    QTRY_VERIFY(!window.isVisible());
    QTest::qWait(100);
    QCOMPARE(closes, 1); // the burst asked once
}

void TestProgramSignals::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    m_program = std::make_unique<QProcess>();
}

void TestProgramSignals::cleanup()
{
    if (m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_program.reset();
    m_config.reset();
}

bool TestProgramSignals::start(rlim_t fileSizeLimit)
{
    const QString program = QCoreApplication::applicationDirPath() + "/tilewise-aid";
    if (!QFile::exists(program))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_config->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // In the sanitizer build: what is checked here is how the program ends, not what the
    // libraries it uses leave allocated at exit.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    m_program->setProcessEnvironment(env);
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->setChildProcessModifier([fileSizeLimit] {
        // Whatever this test process inherited: the program must set up its own signals.
        ::signal(SIGXFSZ, SIG_DFL);
        if (fileSizeLimit > 0) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    m_program->start(program, {});
    return m_program->waitForStarted();
}

bool TestProgramSignals::waitUntilReady()
{
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && m_program->state() == QProcess::Running) {
        if (catches(m_program->processId(), SIGTERM) && catches(m_program->processId(), SIGHUP))
            return true;
        QTest::qWait(20);
    }
    return false;
}

void TestProgramSignals::terminationSignals_data()
{
    QTest::addColumn<bool>("burst");
    QTest::addColumn<QList<int>>("kinds");

    QTest::addRow("one SIGTERM") << false << QList<int>{SIGTERM};
    QTest::addRow("one SIGHUP") << false << QList<int>{SIGHUP};
    // Signals keep coming while the program shuts down, far more than the socket that
    // carries them to the event loop holds unread (Ctrl+C held down, a script's kill loop).
    QTest::addRow("burst of SIGTERM") << true << QList<int>{SIGTERM};
    QTest::addRow("burst of mixed") << true << QList<int>{SIGTERM, SIGINT, SIGHUP};
}

void TestProgramSignals::terminationSignals()
{
    QFETCH(bool, burst);
    QFETCH(QList<int>, kinds);

    QVERIFY(start());
    QVERIFY(waitUntilReady());
    QVERIFY(QFile::exists(configFile(wordListName))); // the first run's default set
    const pid_t pid = pid_t(m_program->processId());
    if (!burst) {
        ::kill(pid, kinds.first());
    } else {
        // Until the program has ended, or for 20 s: a program that hangs never ends.
        qint64 sent = 0;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && !m_program->waitForFinished(1)) {
            for (int i = 0; i < 200; ++i)
                ::kill(pid, kinds[sent++ % kinds.size()]);
        }
        QVERIFY2(m_program->state() == QProcess::NotRunning,
                 qPrintable(QStringLiteral("still running after %1 signals").arg(sent)));
    }

    if (m_program->state() != QProcess::NotRunning)
        QVERIFY2(m_program->waitForFinished(60000), "the program did not end");
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    QFile prefs(configFile(prefsName));
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QVERIFY(prefs.readAll().startsWith("#Window1Position "));
}

void TestProgramSignals::fileSizeLimitCancelsSaves()
{
    // The default word set (367 KB) cannot be written, the preferences (two lines) can.
    QVERIFY(start(4096));
    QVERIFY2(waitUntilReady(), "the program did not survive its first-run save");
    QVERIFY(!QFile::exists(configFile(wordListName)));
    ::kill(pid_t(m_program->processId()), SIGTERM);
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    QVERIFY(QFile::exists(configFile(prefsName)));
    // Nothing half-written is left behind.
    QCOMPARE(QDir(m_config->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromLatin1(prefsName)});
}

QTEST_MAIN(TestProgramSignals)
#include "tst_program_signals.moc"
