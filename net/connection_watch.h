#pragma once
// The TCP connections of one HTTP client, seen through the kernel instead of through Qt.
//
// Qt 6.4 reads a plain-HTTP reply's status line and headers one byte per read() on an
// unbuffered socket, in a thread of its own, keeping every byte until the headers end: there
// is no bound, and the thread goes back to its event loop only once the kernel has no byte
// left. Against a server that keeps sending, nothing reaches the client's thread until the
// headers are complete, and QNetworkReply::abort(), handed to that thread as an event, never
// runs. From outside, the kernel still tells how many bytes a connection has received
// (TCP_INFO), and shutting the connection down makes Qt's read loop see its end and return.
//
// Linux only (/proc/self/fd and TCP_INFO); elsewhere the watch sees no connection.
#include <QHash>
#include <QSet>
#include <QtGlobal>

class ConnectionWatch
{
public:
    // The process's connections at this moment are never watched.
    ConnectionWatch();

    // Watches the TCP connections to this port on any host that open from now on.
    void watchPort(quint16 port);
    // The bytes that the watched connections have received in all, those already closed
    // included: an upper bound of what their client has read.
    qint64 bytesReceived();
    // Shuts down both directions of every watched connection still open: its reader sees the
    // end of the stream, its peer a closed connection.
    void shutDown();

private:
    // Calls visit with a descriptor of each watched connection still open (a duplicate that
    // stays valid during the call, whatever the client does with its own) and its identity.
    template <typename Visit> void forEachWatched(Visit visit);

    QSet<quint64> m_existing;          // sockets present when the watch began
    QSet<quint64> m_others;            // sockets since then that lead elsewhere
    QSet<quint16> m_ports;             // the ports watched
    QHash<quint64, qint64> m_received; // per connection watched, the last count read
};
