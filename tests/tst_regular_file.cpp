// Reading the program's files whatever the path names: devices, named pipes, folders and
// oversized files are refused at once instead of being read without end or blocking.
#include "core/regular_file.h"
#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using regularfile::Status;

namespace {

// Puts a file of the given kind at path; "fifo with writer" keeps a writer on the pipe
// for as long as the returned descriptor is open.
int makeKind(const QString &kind, const QString &path, const QString &folder)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "regular")
        return filetest::writeFile(path, "cat\ndog\n") ? 0 : -1;
    if (kind == "empty")
        return filetest::writeFile(path, "") ? 0 : -1;
    if (kind == "link to regular") {
        if (!filetest::writeFile(folder + "/target", "cat\ndog\n"))
            return -1;
        return ::symlink("target", name.constData());
    }
    if (kind == "dangling link")
        return ::symlink("nowhere", name.constData());
    if (kind == "folder")
        return QDir().mkpath(path) ? 0 : -1;
    if (kind == "link to /dev/zero")
        return ::symlink("/dev/zero", name.constData());
    if (kind == "link to /dev/urandom")
        return ::symlink("/dev/urandom", name.constData());
    if (kind == "named pipe")
        return ::mkfifo(name.constData(), 0600);
    if (kind == "named pipe with a writer") {
        if (::mkfifo(name.constData(), 0600) != 0)
            return -1;
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        ::close(reader);
        return writer;
    }
    if (kind == "missing")
        return 0;
    return -1;
}

} // namespace

class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void ceiling();
};

void TestRegularFile::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("regular") << "regular" << int(Status::Read) << QByteArray("cat\ndog\n");
    QTest::addRow("empty") << "empty" << int(Status::Read) << QByteArray();
    QTest::addRow("link to regular")
        << "link to regular" << int(Status::Read) << QByteArray("cat\ndog\n");
    QTest::addRow("missing") << "missing" << int(Status::Missing) << QByteArray();
    QTest::addRow("dangling link") << "dangling link" << int(Status::Missing) << QByteArray();
    QTest::addRow("folder") << "folder" << int(Status::NotRegular) << QByteArray();
    // Would be read without end (until the memory runs out).
    QTest::addRow("/dev/zero") << "link to /dev/zero" << int(Status::NotRegular) << QByteArray();
    QTest::addRow("/dev/urandom") << "link to /dev/urandom" << int(Status::NotRegular)
                                  << QByteArray();
    // Would block in open() until someone writes, or read whatever a writer sends.
    QTest::addRow("named pipe") << "named pipe" << int(Status::NotRegular) << QByteArray();
    QTest::addRow("named pipe with a writer")
        << "named pipe with a writer" << int(Status::NotRegular) << QByteArray();
}

void TestRegularFile::kinds()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("file.txt");
    const int fd = makeKind(kind, path, dir.path());
    QVERIFY2(fd >= 0, qPrintable(kind));

    const regularfile::Contents read = regularfile::read(path);
    if (fd > 0)
        ::close(fd);
    QCOMPARE(int(read.status), status);
    QCOMPARE(read.bytes, bytes);
}

void TestRegularFile::ceiling()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("file.txt");
    QVERIFY(filetest::writeFile(path, QByteArray(100, 'a')));
    QCOMPARE(regularfile::read(path, 100).status, Status::Read);
    const regularfile::Contents over = regularfile::read(path, 99);
    QCOMPARE(over.status, Status::TooLarge);
    QVERIFY(over.bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regular_file.moc"
