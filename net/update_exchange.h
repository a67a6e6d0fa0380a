#pragma once
// The HTTP exchange of the update check: one GET of the update document, whose end (a body,
// an error, a reply too large, a reply that the network stack gives up on, the time limit) is
// reported exactly once, as the document's text or as an error code.
#include "net/connection_watch.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

class UpdateExchange : public QObject
{
    Q_OBJECT
public:
    // A body larger than this ends the exchange as QNetworkReply::UnknownContentError; an
    // update document is a few hundred bytes.
    static constexpr qint64 maxBodyBytes = 64 * 1024;
    // Receiving more than this over the wire, headers and framing included, ends the exchange
    // as QNetworkReply::UnknownContentError too. It bounds what the network stack keeps of a
    // reply whose headers never end (see connection_watch.h), or whose framing never ends.
    static constexpr qint64 defaultReceivedLimit = 256 * 1024;
    // An exchange still running after its time limit ends as QNetworkReply::TimeoutError.
    static constexpr std::chrono::milliseconds defaultTimeLimit{30000};

    explicit UpdateExchange(QObject *parent = nullptr);
    ~UpdateExchange() override;

    // For the exchanges started from now on.
    void setTimeLimit(std::chrono::milliseconds limit);
    void setReceivedLimit(qint64 bytes);
    // Starts the GET; a request still running is dropped first.
    void start(const QUrl &address);
    // Drops the request at once, its connection too: nothing more is reported for it.
    void cancel();
    bool isRunning() const;

signals:
    // The body, whatever the HTTP status: a server's error page is a document like any other.
    void documentReceived(const QString &content);
    // A QNetworkReply::NetworkError code.
    void failed(int code);

private:
    void dataArrived();
    void replyFinished();
    void errorOccurred();
    void checkReceived();
    void fail(int code);
    QNetworkReply *takeReply();

    ConnectionWatch m_connections; // before the manager: it has opened none yet
    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;
    qint64 m_receivedLimit = defaultReceivedLimit;
    QTimer m_deadline;
    QTimer m_receivedCheck;      // while a reply runs
    qint64 m_receivedBefore = 0; // by the manager's connections before this exchange
};
