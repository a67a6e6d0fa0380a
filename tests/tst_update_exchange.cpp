// The update check's HTTP exchange without any window, against a local server: every way a
// reply can end is reported exactly once, as the document or as an error code.
#include "net/update_exchange.h"
#include "update_server.h"

#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class TestUpdateExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    void init() { m_server = std::make_unique<UpdateServer>(); }
    void cleanup() { m_server.reset(); }

    void document_data();
    void document();
    void failure_data();
    void failure();
    void endlessAnswer_data();
    void endlessAnswer();
    void cancelEndsTheTransfer_data();
    void cancelEndsTheTransfer();

private:
    // Runs the exchange until it reports, then a little longer to catch a second report.
    bool run(UpdateExchange &exchange, QSignalSpy &documents, QSignalSpy &failures,
             const QUrl &address);

    std::unique_ptr<UpdateServer> m_server;
};

bool TestUpdateExchange::run(UpdateExchange &exchange, QSignalSpy &documents, QSignalSpy &failures,
                             const QUrl &address)
{
    exchange.start(address);
    if (!QTest::qWaitFor([&] { return documents.size() + failures.size() > 0; }, 20000))
        return false;
    QTest::qWait(300);
    return !exchange.isRunning();
}

void TestUpdateExchange::document_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("content");

    auto plain = [](int status, const QByteArray &body) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " Status\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    };
    QTest::addRow("200") << plain(200, "<CurrentVersion>1.2</CurrentVersion>")
                         << "<CurrentVersion>1.2</CurrentVersion>";
    QTest::addRow("empty body") << plain(200, "") << "";
    // The status is not examined: an error page is a document like any other.
    QTest::addRow("404 page") << plain(404, "<h1>Not Found</h1>") << "<h1>Not Found</h1>";
    QTest::addRow("500 page") << plain(500, "oops") << "oops";
    QTest::addRow("UTF-8") << plain(200, "caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9");
    const QByteArray largest(UpdateExchange::maxBodyBytes, 'x');
    QTest::addRow("body at the cap") << plain(200, largest) << QString::fromLatin1(largest);
    const QByteArray zipped = gzipped("<Free>Yes</Free>");
    QTest::addRow("gzip-encoded")
        << "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
               QByteArray::number(zipped.size()) + "\r\nConnection: close\r\n\r\n" + zipped
        << "<Free>Yes</Free>";
    QTest::addRow("no length, ends with the connection")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nbody") << "body";
}

void TestUpdateExchange::document()
{
    QFETCH(QByteArray, response);
    QFETCH(QString, content);

    m_server->answerRaw(response);
    UpdateExchange exchange;
    QSignalSpy documents(&exchange, &UpdateExchange::documentReceived);
    QSignalSpy failures(&exchange, &UpdateExchange::failed);
    QVERIFY(run(exchange, documents, failures, m_server->address()));
    QCOMPARE(failures.size(), 0);
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents.first().first().toString(), content);
}

void TestUpdateExchange::failure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");

    QTest::addRow("closed port") << "closed port" << int(QNetworkReply::ConnectionRefusedError);
    QTest::addRow("connection breaks halfway")
        << "halfway" << int(QNetworkReply::RemoteHostClosedError);
    // Far more than an update document: the exchange stops reading and reports it.
    QTest::addRow("oversized body") << "oversized" << int(QNetworkReply::UnknownContentError);
    // Qt gives up decompressing it before the cap is reached, and then never finishes the
    // reply: the exchange must not wait for that.
    QTest::addRow("compressed bomb") << "bomb" << int(QNetworkReply::UnknownContentError);
    QTest::addRow("redirect loop") << "loop" << int(QNetworkReply::TooManyRedirectsError);
    // The time limit (shortened here) ends an exchange that goes no further.
    QTest::addRow("no answer") << "no answer" << int(QNetworkReply::TimeoutError);
    QTest::addRow("stalls mid-body") << "stall" << int(QNetworkReply::TimeoutError);
}

void TestUpdateExchange::failure()
{
    QFETCH(QString, fault);
    QFETCH(int, code);

    QUrl address = m_server->address();
    QTcpServer closed;
    if (fault == "closed port") {
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address.setPort(closed.serverPort());
        closed.close();
    } else if (fault == "halfway") {
        m_server->setMode(UpdateServer::Mode::BreakHalfway);
    } else if (fault == "oversized") {
        m_server->answer(200, QByteArray(8 * 1024 * 1024, ' '));
    } else if (fault == "bomb") {
        const QByteArray bomb = gzipBomb();
        m_server->answerRaw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                            QByteArray::number(bomb.size()) + "\r\nConnection: close\r\n\r\n" +
                            bomb);
    } else if (fault == "loop") {
        m_server->answerRaw("HTTP/1.1 302 Found\r\nLocation: " + address.toEncoded() +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else {
        m_server->setMode(fault == "stall" ? UpdateServer::Mode::StallMidBody
                                           : UpdateServer::Mode::Never);
    }

    UpdateExchange exchange;
    if (code == QNetworkReply::TimeoutError)
        exchange.setTimeLimit(300ms);
    QSignalSpy documents(&exchange, &UpdateExchange::documentReceived);
    QSignalSpy failures(&exchange, &UpdateExchange::failed);
    QVERIFY(run(exchange, documents, failures, address));
    QCOMPARE(documents.size(), 0);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().first().toInt(), code);
    if (fault == "oversized" || fault == "bomb" || fault == "no answer" || fault == "stall")
        QTRY_COMPARE(m_server->clientsGone, 1); // the transfer was abandoned
}

void TestUpdateExchange::endlessAnswer_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<bool>("proxy"); // the server is the proxy to another address

    const QByteArray headerLine = "HTTP/1.1 200 OK\r\nX-Notes: ";
    QTest::addRow("status line") << QByteArray("HTTP/1.1 200 ") << QByteArray("O") << false;
    QTest::addRow("header line") << headerLine << QByteArray("a") << false;
    QTest::addRow("headers") << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-Note: a\r\n")
                             << false;
    QTest::addRow("chunk-size line")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") << QByteArray("f")
        << false;
    QTest::addRow("header line through a proxy") << headerLine << QByteArray("a") << true;
}

// The network stack keeps all of a reply's headers until they end, and reports nothing before:
// the exchange ends a reply whose connection has brought more than any update document needs,
// well before its time limit, and while the memory held is small.
void TestUpdateExchange::endlessAnswer()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, unit);
    QFETCH(bool, proxy);

    m_server->answerEndlessly(start, unit);
    QUrl address = m_server->address();
    if (proxy) {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", address.port()));
        address = QUrl("http://update.example:8080/Updates/tilewiseaid.xml");
    }
    const auto noProxy =
        qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
    UpdateExchange exchange; // with the default time limit, longer than run() waits
    QSignalSpy documents(&exchange, &UpdateExchange::documentReceived);
    QSignalSpy failures(&exchange, &UpdateExchange::failed);
    const qint64 before = residentKiB();
    qint64 grown = -1;
    connect(&exchange, &UpdateExchange::failed, this, [&] { grown = residentKiB() - before; });
    QVERIFY(run(exchange, documents, failures, address));
    if (proxy)
        QVERIFY(m_server->requests.first().startsWith("GET http://update.example:8080/"));
    QCOMPARE(documents.size(), 0);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().first().toInt(), int(QNetworkReply::UnknownContentError));
    QVERIFY2(grown >= 0 && grown < 16 * 1024, qPrintable(QString("%1 KiB").arg(grown)));
    QTRY_COMPARE(m_server->clientsGone, 1);
}

void TestUpdateExchange::cancelEndsTheTransfer_data()
{
    QTest::addColumn<bool>("endless");
    QTest::addRow("before any answer") << false;
    // The network thread is busy reading the headers as fast as they come; an abort handed to
    // it as an event would wait for the headers to end.
    QTest::addRow("amid an endless header line") << true;
}

void TestUpdateExchange::cancelEndsTheTransfer()
{
    QFETCH(bool, endless);

    if (endless)
        m_server->answerEndlessly("HTTP/1.1 200 OK\r\nX-Notes: ", "a");
    else
        m_server->setMode(UpdateServer::Mode::Never);
    auto *exchange = new UpdateExchange;
    exchange->setReceivedLimit(std::numeric_limits<qint64>::max()); // only Cancel ends it
    QSignalSpy documents(exchange, &UpdateExchange::documentReceived);
    QSignalSpy failures(exchange, &UpdateExchange::failed);
    auto startAndWait = [&](int request) {
        exchange->start(m_server->address());
        QTRY_COMPARE(m_server->requests.size(), request);
        if (endless) {
            const qint64 sent = m_server->bytesSent;
            QTRY_VERIFY(m_server->bytesSent > sent + 1024 * 1024);
        }
    };
    startAndWait(1);
    exchange->cancel();
    QVERIFY(!exchange->isRunning());
    QTRY_COMPARE(m_server->clientsGone, 1);

    // Deleted while running: the request goes with it.
    startAndWait(2);
    delete exchange;
    QTRY_COMPARE(m_server->clientsGone, 2);
    QTest::qWait(200);
    QCOMPARE(documents.size() + failures.size(), 0);
}

QTEST_GUILESS_MAIN(TestUpdateExchange)
#include "tst_update_exchange.moc"
