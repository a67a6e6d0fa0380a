#include "net/update_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Qt reports a reply whose HTTP status is 400 or above as an error, yet the server did answer
// with a whole page: these are the error codes that it derives from such a status.
bool isAnsweredByServer(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() < 400)
        return false;
    const int code = reply.error();
    return (code >= QNetworkReply::ContentAccessDenied &&
            code <= QNetworkReply::UnknownContentError &&
            code != QNetworkReply::ContentReSendError) ||
           (code >= QNetworkReply::InternalServerError &&
            code <= QNetworkReply::UnknownServerError) ||
           code == QNetworkReply::ProxyAuthenticationRequiredError ||
           code == QNetworkReply::ProtocolInvalidOperationError;
}

} // namespace

UpdateExchange::UpdateExchange(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

UpdateExchange::~UpdateExchange()
{
    cancel();
}

void UpdateExchange::start(const QUrl &address)
{
    cancel();
    m_reply = m_manager->get(QNetworkRequest(address));
    // Also bounds what a compressed body may expand to before it reaches dataArrived().
    m_reply->setReadBufferSize(maxBodyBytes + 1);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateExchange::dataArrived);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateExchange::replyFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &UpdateExchange::errorOccurred);
}

bool UpdateExchange::isRunning() const
{
    return !m_reply.isNull();
}

void UpdateExchange::cancel()
{
    if (QNetworkReply *reply = takeReply())
        reply->abort(); // disconnected: its finished() reaches no one
}

QNetworkReply *UpdateExchange::takeReply()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return nullptr;
    m_reply = nullptr;
    m_body.clear();
    reply->disconnect(this);
    reply->deleteLater(); // it may be emitting a signal right now
    return reply;
}

void UpdateExchange::dataArrived()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > maxBodyBytes) {
        cancel();
        emit failed(QNetworkReply::UnknownContentError);
    }
}

void UpdateExchange::replyFinished()
{
    if (!m_reply)
        return;
    const QNetworkReply::NetworkError code = m_reply->error();
    if (code == QNetworkReply::NoError || isAnsweredByServer(*m_reply)) {
        m_body += m_reply->readAll();
        if (m_body.size() > maxBodyBytes) {
            cancel();
            emit failed(QNetworkReply::UnknownContentError);
            return;
        }
        const QString content = QString::fromUtf8(m_body);
        takeReply();
        emit documentReceived(content); // last: the receiver may delete this exchange
        return;
    }
    takeReply();
    emit failed(code);
}

void UpdateExchange::errorOccurred()
{
    // Usually finished() follows at once, from events that are already queued. Some failures
    // end the reply without it (Qt 6.4 when a compressed body cannot be decompressed within
    // the read buffer): once those events have run, a reply still pending is ended here.
    QMetaObject::invokeMethod(
        this,
        [this, reply = m_reply] {
            if (!reply || reply.data() != m_reply.data())
                return;
            if (reply->isFinished()) {
                replyFinished();
                return;
            }
            const QNetworkReply::NetworkError code = reply->error();
            cancel();
            emit failed(code);
        },
        Qt::QueuedConnection);
}
