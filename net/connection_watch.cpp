#include "net/connection_watch.h"

#ifdef __linux__
#include <dirent.h>
#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#endif

namespace {

#ifdef __linux__

// The inode of the socket that the entry name of /proc/self/fd stands for, or 0.
quint64 socketInode(int fdFolder, const char *name)
{
    char target[64];
    const ssize_t length = readlinkat(fdFolder, name, target, sizeof target - 1);
    if (length <= 0)
        return 0;
    target[length] = '\0';
    unsigned long long inode = 0;
    if (std::sscanf(target, "socket:[%llu]", &inode) != 1)
        return 0;
    return inode;
}

// Calls visit(inode, fd) for every socket of the process. fd is a duplicate, closed after the
// call and checked to be that very socket: another thread may close its own descriptor and
// open something else under the same number at any moment.
template <typename Visit> void forEachSocket(Visit visit)
{
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return;
    const int folderFd = dirfd(folder);
    while (const dirent *entry = readdir(folder)) {
        const quint64 inode = socketInode(folderFd, entry->d_name);
        if (inode == 0)
            continue;
        const int fd = fcntl(std::atoi(entry->d_name), F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            continue;
        struct stat status = {};
        if (fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode) && status.st_ino == inode)
            visit(inode, fd);
        close(fd);
    }
    closedir(folder);
}

enum class Peer { NotTcp, NotConnectedYet, Connected };

// Whether fd is a TCP connection, and the port at its other end.
Peer tcpPeer(int fd, quint16 *port)
{
    int protocol = 0;
    socklen_t size = sizeof protocol;
    if (getsockopt(fd, SOL_SOCKET, SO_PROTOCOL, &protocol, &size) != 0 || protocol != IPPROTO_TCP)
        return Peer::NotTcp;
    sockaddr_storage peer = {};
    socklen_t peerSize = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0)
        return Peer::NotConnectedYet; // still connecting, or a listening socket
    if (peer.ss_family == AF_INET)
        *port = ntohs(reinterpret_cast<const sockaddr_in *>(&peer)->sin_port);
    else if (peer.ss_family == AF_INET6)
        *port = ntohs(reinterpret_cast<const sockaddr_in6 *>(&peer)->sin6_port);
    else
        return Peer::NotTcp;
    return Peer::Connected;
}

// What the kernel has received on a TCP connection, or -1 where it does not tell (before
// Linux 4.1).
qint64 tcpBytesReceived(int fd)
{
    tcp_info info = {};
    socklen_t size = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return -1;
    return qint64(info.tcpi_bytes_received);
}

#endif

} // namespace

ConnectionWatch::ConnectionWatch()
{
#ifdef __linux__
    forEachSocket([this](quint64 inode, int) { m_existing.insert(inode); });
#endif
}

void ConnectionWatch::watchPort(quint16 port)
{
    m_ports.insert(port);
    m_others.clear(); // a socket passed over may lead to this port
}

template <typename Visit> void ConnectionWatch::forEachWatched(Visit visit)
{
#ifdef __linux__
    forEachSocket([&](quint64 inode, int fd) {
        if (m_existing.contains(inode) || m_others.contains(inode))
            return;
        if (!m_received.contains(inode)) {
            quint16 port = 0;
            switch (tcpPeer(fd, &port)) {
            case Peer::NotTcp:
                m_others.insert(inode);
                return;
            case Peer::NotConnectedYet:
                return; // looked at again next time
            case Peer::Connected:
                if (!m_ports.contains(port)) {
                    m_others.insert(inode);
                    return;
                }
                m_received.insert(inode, 0);
            }
        }
        visit(inode, fd);
    });
#else
    Q_UNUSED(visit);
#endif
}

qint64 ConnectionWatch::bytesReceived()
{
#ifdef __linux__
    forEachWatched([this](quint64 inode, int fd) {
        const qint64 received = tcpBytesReceived(fd);
        if (received >= 0)
            m_received[inode] = received;
    });
#endif
    qint64 total = 0;
    for (const qint64 received : std::as_const(m_received))
        total += received;
    return total;
}

void ConnectionWatch::shutDown()
{
#ifdef __linux__
    forEachWatched([](quint64, int fd) { ::shutdown(fd, SHUT_RDWR); });
#endif
}
