#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr char ActivateMessage[] = "activate\n";
constexpr char QuickConvertMessage[] = "quick\n";
constexpr char ConvertMessage[] = "convert ";
constexpr int SignalTimeoutMs = 1000;
// A phrase is sent as the words field takes it, at most this many characters, and a category
// name cut where no name reaches.
constexpr qsizetype MaxPhraseChars = 1024;
constexpr qsizetype MaxCategoryChars = 100;
// What a connection may send: one line, the longest request with room to spare.
constexpr qsizetype MaxLineBytes = 8192;
// A connection that sends no whole line within this is closed; a real request arrives at once.
constexpr int PeerTimeoutMs = 2000;
// Connections open at once; a new one closes the oldest.
constexpr std::size_t MaxPeers = 8;
// After the process ran out of file descriptors, listening pauses this long.
constexpr int ResumeListeningMs = 250;

// A name without a folder lives in the temporary folder, as local server names do.
QByteArray SocketPath(const QString& serverName) {
    const QString path = QDir::isAbsolutePath(serverName) ? serverName : QDir::tempPath() + u'/' + serverName;
    return QFile::encodeName(path);
}

// The address of path, or false when the path does not fit into one.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}
} // namespace

TSingleInstance::TSingleInstance() : TSingleInstance(DefaultFolder(), DefaultServerName()) {}

TSingleInstance::TSingleInstance(const QString& folder, const QString& serverName)
    : m_folder(folder), m_serverName(serverName) {}

TSingleInstance::~TSingleInstance() {
    for (const auto& [fd, peer] : m_peers) ::close(fd);
    m_peers.clear();
    m_listening.reset();
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(SocketPath(m_serverName).constData());
    }
    if (m_lockFd >= 0) ::close(m_lockFd);
}

QString TSingleInstance::DefaultFolder() {
    // The runtime folder is private to the user (mode 0700), which keeps the socket and the
    // lock out of other users' reach; the temporary folder is the fallback.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath() + QStringLiteral("/quantara-%1").arg(::getuid());
    QDir().mkpath(dir);
    return dir;
}

QString TSingleInstance::DefaultServerName() {
    return DefaultFolder() + QStringLiteral("/Quantara-%1").arg(::getuid());
}

bool TSingleInstance::TryBecomePrimary() {
    QDir().mkpath(m_folder);
    // The lock is the file's lock, which the system drops when its holder ends, however it
    // ends: a lock left by a dead process is no lock, and nothing need be written or synced.
    const QByteArray lockPath = QFile::encodeName(m_folder + QStringLiteral("/quantara.lock"));
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) return false;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return false;
    }
    m_lockFd = lock;
    // Without the socket the program still runs; a later start then finds nobody to signal.
    const QByteArray path = SocketPath(m_serverName);
    sockaddr_un address;
    if (!AddressOf(path, address)) return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    // A socket file left by a crashed instance would make bind() fail.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return true;
    }
    ::chmod(path.constData(), S_IRUSR | S_IWUSR);
    m_listener = fd;
    m_listening = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_listening.get(), &QSocketNotifier::activated, this, &TSingleInstance::OnNewConnection);
    return true;
}

bool TSingleInstance::SignalPrimary(TRequest request) {
    return Send(request == TRequest::QuickConvert ? QByteArray(QuickConvertMessage) : QByteArray(ActivateMessage));
}

bool TSingleInstance::SignalConvert(const QString& phrase, const QString& category) {
    // Each text in Base64: what was typed can hold neither a line break nor a blank that the
    // running instance would take for the end of the request.
    QByteArray message = ConvertMessage + phrase.left(MaxPhraseChars).toUtf8().toBase64();
    if (!category.isEmpty()) message += ' ' + category.left(MaxCategoryChars).toUtf8().toBase64();
    return Send(message + '\n');
}

bool TSingleInstance::Send(const QByteArray& message) {
    sockaddr_un address;
    if (!AddressOf(SocketPath(m_serverName), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Both the connection (when the listener's queue is full) and the write wait at most this.
    const timeval bound{SignalTimeoutMs / 1000, (SignalTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    bool written = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const auto size = static_cast<std::size_t>(message.size());
        written = ::send(fd, message.constData(), size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
    }
    ::close(fd);
    return written;
}

void TSingleInstance::OnNewConnection() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of file descriptors, the connection stays queued and the listener ready:
            // listening on would only spin. Listening pauses, and the queue waits.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) PauseListening();
            return;
        }
        if (m_peers.size() >= MaxPeers) {
            const auto oldest = std::min_element(m_peers.begin(), m_peers.end(), [](const auto& a, const auto& b) {
                return a.second.serial < b.second.serial;
            });
            ClosePeer(oldest->first);
        }
        TPeer& peer = m_peers[fd];
        peer.serial = ++m_serial;
        peer.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(peer.notifier.get(), &QSocketNotifier::activated, this, [this, fd] { ReadPeer(fd); });
        peer.deadline = std::make_unique<QTimer>();
        peer.deadline->setSingleShot(true);
        connect(peer.deadline.get(), &QTimer::timeout, this, [this, fd] { ClosePeer(fd); });
        peer.deadline->start(PeerTimeoutMs);
        // The request may arrive, and its sender be gone, before this socket is looked at.
        ReadPeer(fd);
    }
}

void TSingleInstance::PauseListening() {
    if (!m_listening) return;
    m_listening->setEnabled(false);
    if (!m_resume) {
        m_resume = std::make_unique<QTimer>();
        m_resume->setSingleShot(true);
        connect(m_resume.get(), &QTimer::timeout, this, [this] {
            if (m_listening) m_listening->setEnabled(true);
        });
    }
    m_resume->start(ResumeListeningMs);
}

void TSingleInstance::ReadPeer(int fd) {
    const auto it = m_peers.find(fd);
    if (it == m_peers.end()) return;
    QByteArray& pending = it->second.pending;
    char buffer[1024];
    for (;;) {
        // Never more than the one line may hold: an endless line costs neither memory nor time.
        const auto room = static_cast<std::size_t>(std::min<qsizetype>(MaxLineBytes - pending.size(), sizeof buffer));
        const ssize_t n = ::read(fd, buffer, room);
        if (n > 0) {
            pending.append(buffer, n);
            const qsizetype end = pending.indexOf('\n');
            if (end >= 0) {
                const QByteArray line = pending.left(end).trimmed();
                ClosePeer(fd);
                HandleLine(line);
                return;
            }
            if (pending.size() >= MaxLineBytes) return ClosePeer(fd);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // The sender has gone (or the socket failed): an unfinished line is no request.
        ClosePeer(fd);
        return;
    }
}

void TSingleInstance::ClosePeer(int fd) {
    const auto it = m_peers.find(fd);
    if (it == m_peers.end()) return;
    it->second.notifier->setEnabled(false);
    // The notifier or the timer may be the sender of the signal being handled.
    it->second.notifier.release()->deleteLater();
    it->second.deadline->stop();
    it->second.deadline.release()->deleteLater();
    m_peers.erase(it);
    ::close(fd);
}

void TSingleInstance::HandleLine(const QByteArray& line) {
    if (line == "activate") emit activateRequested();
    else if (line == "quick") emit quickConvertRequested();
    else if (line.startsWith(ConvertMessage)) {
        const QList<QByteArray> parts = line.mid(qsizetype(sizeof ConvertMessage - 1)).split(' ');
        const auto text = [&parts](qsizetype i) {
            if (i >= parts.size()) return QString();
            const auto decoded = QByteArray::fromBase64Encoding(parts[i], QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? QString::fromUtf8(*decoded) : QString();
        };
        if (const QString phrase = text(0); !phrase.isEmpty()) emit convertRequested(phrase, text(1));
    }
}
