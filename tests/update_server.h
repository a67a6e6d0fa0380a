#pragma once
// A local HTTP server for the update check's tests, serving canned answers.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

// bytes compressed in the gzip format (RFC 1952), as a server sends a body with
// "Content-Encoding: gzip".
inline QByteArray gzipped(const QByteArray &bytes)
{
    // qCompress: a 4-byte length, then a zlib stream (2-byte header, deflate data, Adler-32).
    const QByteArray zlib = qCompress(bytes, 9);
    const QByteArray deflate = zlib.mid(6, zlib.size() - 10);
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    auto littleEndian = [](quint32 value) {
        QByteArray out;
        for (int i = 0; i < 4; ++i)
            out += char((value >> (8 * i)) & 0xFF);
        return out;
    };
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + deflate +
           littleEndian(crc) + littleEndian(quint32(bytes.size()));
}

// 256 MB of blanks in 260 KB: 16 gzip members one after another, which a reader takes as one
// body. Larger than the buffers between server and reader, so the transfer is still under way
// when the reader gives up on it.
inline QByteArray gzipBomb()
{
    const QByteArray member = gzipped(QByteArray(16 * 1024 * 1024, ' '));
    return member.repeated(16);
}

// Serves one canned answer to every request; "never" keeps the connection open unanswered;
// "stall mid-body" sends the headers and a part of the body, then nothing more, keeping the
// connection open.
class UpdateServer : public QObject
{
public:
    enum class Mode { Answer, Never, BreakHalfway, StallMidBody, Endless };

    UpdateServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, &UpdateServer::accept);
    }
    QUrl address() const
    {
        return QUrl(
            QString("http://127.0.0.1:%1/Updates/tilewiseaid.xml").arg(m_server.serverPort()));
    }
    void answer(int status, const QByteArray &body)
    {
        m_mode = Mode::Answer;
        m_response =
            QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " Status\r\n" +
            "Content-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
    }
    // A whole response, headers included, as given.
    void answerRaw(const QByteArray &response)
    {
        m_mode = Mode::Answer;
        m_response = response;
    }
    void setMode(Mode mode) { m_mode = mode; }
    // Answers with start, then unit again and again for as long as the client reads.
    void answerEndlessly(const QByteArray &start, const QByteArray &unit)
    {
        m_mode = Mode::Endless;
        m_response = start;
        m_unit = unit;
    }

    QList<QByteArray> requests;
    int clientsGone = 0;
    qint64 bytesSent = 0; // of endless answers

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                ++clientsGone;
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }
    void read(QTcpSocket *socket)
    {
        QByteArray &request = m_partial[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        requests << request;
        if (m_mode == Mode::Never)
            return;
        if (m_mode == Mode::BreakHalfway) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<CurrentVersion>1.");
            socket->flush();
            socket->abort();
            return;
        }
        if (m_mode == Mode::StallMidBody) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<CurrentVersion>1.");
            return;
        }
        socket->write(m_response);
        if (m_mode == Mode::Endless) {
            // Refilled as the client takes it in, so that the server's own buffer stays small.
            const QByteArray more = m_unit.repeated(qMax(1, 64 * 1024 / int(m_unit.size())));
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, more](qint64 written) {
                bytesSent += written;
                if (socket->state() == QAbstractSocket::ConnectedState &&
                    socket->bytesToWrite() < 64 * 1024)
                    socket->write(more);
            });
            return;
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_partial;
    Mode m_mode = Mode::Answer;
    QByteArray m_response;
    QByteArray m_unit;
};
