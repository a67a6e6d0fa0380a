#pragma once
// The HTTP exchange of the update check: one GET of the update document, whose end (a body,
// an error, a body too large, a reply that the network stack gives up on) is reported exactly
// once, as the document's text or as an error code.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class UpdateExchange : public QObject
{
    Q_OBJECT
public:
    // A body larger than this ends the exchange as QNetworkReply::UnknownContentError; an
    // update document is a few hundred bytes.
    static constexpr qint64 maxBodyBytes = 64 * 1024;

    explicit UpdateExchange(QObject *parent = nullptr);
    ~UpdateExchange() override;

    // Starts the GET; a request still running is dropped first.
    void start(const QUrl &address);
    // Drops the request: nothing more is reported for it.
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
    QNetworkReply *takeReply();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
};
