#include "singleinstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr char ActivateMessage[] = "activate\n";
constexpr char QuickConvertMessage[] = "quick\n";
constexpr int SignalTimeoutMs = 1000;
}

TSingleInstance::TSingleInstance() : TSingleInstance(DefaultFolder(), DefaultServerName()) {}

TSingleInstance::TSingleInstance(const QString& folder, const QString& serverName)
    : m_folder(folder), m_serverName(serverName) {
    connect(&m_server, &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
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
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/quantara.lock"));
    // Only a lock whose process is gone counts as stale, however long the program runs.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    // A socket file left by a crashed instance would make listen() fail.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_serverName);
    return true;
}

bool TSingleInstance::SignalPrimary(TRequest request) {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(SignalTimeoutMs)) return false;
    socket.write(request == TRequest::QuickConvert ? QuickConvertMessage : ActivateMessage);
    const bool written = socket.waitForBytesWritten(SignalTimeoutMs);
    socket.disconnectFromServer();
    return written;
}

void TSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // The request may arrive, and its sender be gone, before this socket is looked at.
        auto read = [this, socket] {
            while (socket->canReadLine())
                if (const QByteArray line = socket->readLine().trimmed(); line == "activate")
                    emit activateRequested();
                else if (line == "quick")
                    emit quickConvertRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
            read();
            socket->deleteLater();
        });
        read();
    }
}
