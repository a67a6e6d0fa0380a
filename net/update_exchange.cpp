#include "net/update_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// How often the connections' byte count is read while a reply runs. Between two looks Qt's
// header reader, which takes a byte per system call, gets through a few hundred kilobytes.
constexpr std::chrono::milliseconds receivedCheckInterval{100};

quint16 portOf(const QUrl &address)
{
    return quint16(address.port(address.scheme() == QLatin1String("https") ? 443 : 80));
}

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
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(QNetworkReply::TimeoutError); });
    m_receivedCheck.setInterval(receivedCheckInterval);
    connect(&m_receivedCheck, &QTimer::timeout, this, &UpdateExchange::checkReceived);
}

UpdateExchange::~UpdateExchange()
{
    cancel();
}

void UpdateExchange::setTimeLimit(std::chrono::milliseconds limit)
{
    m_timeLimit = limit;
}

void UpdateExchange::setReceivedLimit(qint64 bytes)
{
    m_receivedLimit = bytes;
}

void UpdateExchange::start(const QUrl &address)
{
    cancel();
    m_connections.watchPort(portOf(address));
    // Through a proxy, the connection leads to the proxy's port.
    for (const QNetworkProxy &proxy :
         QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(address)))
        if (proxy.type() != QNetworkProxy::NoProxy && proxy.type() != QNetworkProxy::DefaultProxy)
            m_connections.watchPort(proxy.port());
    m_receivedBefore = m_connections.bytesReceived();
    m_reply = m_manager->get(QNetworkRequest(address));
    // Also bounds what a compressed body may expand to before it reaches dataArrived().
    m_reply->setReadBufferSize(maxBodyBytes + 1);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateExchange::dataArrived);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateExchange::replyFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &UpdateExchange::errorOccurred);
    connect(m_reply, &QNetworkReply::redirected, this,
            [this](const QUrl &target) { m_connections.watchPort(portOf(target)); });
    m_deadline.start(m_timeLimit);
    m_receivedCheck.start();
}

bool UpdateExchange::isRunning() const
{
    return !m_reply.isNull();
}

void UpdateExchange::cancel()
{
    QNetworkReply *reply = takeReply();
    if (!reply)
        return;
    reply->abort(); // disconnected: its finished() reaches no one
    // abort() reaches the network thread as an event, which that thread never takes while it
    // reads a connection that keeps sending: the connection's end frees it.
    m_connections.shutDown();
}

void UpdateExchange::fail(int code)
{
    cancel();
    emit failed(code); // last: the receiver may delete this exchange
}

void UpdateExchange::checkReceived()
{
    if (m_connections.bytesReceived() - m_receivedBefore > m_receivedLimit)
        fail(QNetworkReply::UnknownContentError);
}

QNetworkReply *UpdateExchange::takeReply()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return nullptr;
    m_reply = nullptr;
    m_body.clear();
    m_deadline.stop();
    m_receivedCheck.stop();
    reply->disconnect(this);
    reply->deleteLater(); // it may be emitting a signal right now
    return reply;
}

void UpdateExchange::dataArrived()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > maxBodyBytes)
        fail(QNetworkReply::UnknownContentError);
}

void UpdateExchange::replyFinished()
{
    if (!m_reply)
        return;
    const QNetworkReply::NetworkError code = m_reply->error();
    if (code == QNetworkReply::NoError || isAnsweredByServer(*m_reply)) {
        m_body += m_reply->readAll();
        if (m_body.size() > maxBodyBytes) {
            fail(QNetworkReply::UnknownContentError);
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
            fail(reply->error());
        },
        Qt::QueuedConnection);
}
