#pragma once
// One running program per user. The first instance holds a lock file in the user's runtime
// folder and listens on a local socket there; a later start finds the lock taken, asks the
// running instance to come to the front and ends. Other users have their own folder and
// socket name, so they neither block nor signal each other.
//
// The socket is a plain Unix domain socket watched by a socket notifier: Qt's local server
// would load the network module, with its Kerberos and proxy libraries, on every start.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // The user's runtime folder and a server name carrying the user id.
    TSingleInstance();
    // Explicit places, for tests.
    TSingleInstance(const QString& folder, const QString& serverName);
    ~TSingleInstance() override;

    // Returns true when this process is the first instance; it then holds the lock and
    // listens for activation requests until it ends. A lock file left by a dead process is
    // taken over.
    bool TryBecomePrimary();

    // What a later start asks of the running instance.
    enum class TRequest { Activate, QuickConvert };

    // Asks the running instance to come to the front (or to show the quick conversion).
    // Returns false when it cannot be reached (for instance while it is still starting); the
    // caller ends either way.
    bool SignalPrimary(TRequest request = TRequest::Activate);
    // Asks the running instance to come to the front on a conversion in words.
    bool SignalConvert(const QString& phrase, const QString& category);

    static QString DefaultFolder();
    static QString DefaultServerName();

signals:
    void activateRequested();
    void quickConvertRequested();
    void convertRequested(const QString& phrase, const QString& category);

private:
    // A connection reads one line within a time-out and is closed after it.
    struct TPeer {
        std::unique_ptr<QSocketNotifier> notifier;
        std::unique_ptr<QTimer> deadline;
        QByteArray pending;
        quint64 serial = 0; // the order of arrival: the oldest goes first when too many wait
    };

    void OnNewConnection();
    void ReadPeer(int fd);
    void ClosePeer(int fd);
    void HandleLine(const QByteArray& line);
    bool Send(const QByteArray& message);
    void PauseListening();

    QString m_folder;
    QString m_serverName;
    int m_lockFd = -1;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_listening;
    std::unique_ptr<QTimer> m_resume; // listening again after the process ran out of files
    std::map<int, TPeer> m_peers;
    quint64 m_serial = 0;
};
