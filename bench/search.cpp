// The search service's latency, run by bench/search.sh on a session bus of its own:
//  - a question to the running service (KRunner's Match, GNOME Shell's GetInitialResultSet
//    followed by GetResultMetas), median over many rounds;
//  - the first answer after D-Bus activation, next to the activation of an empty Qt Core D-Bus
//    service (this program with --empty-service), in interleaved rounds.
// Usage: quantara_search_bench BUS_NAME SHELL_PATH EMPTY_BUS_NAME [ROUNDS]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <signal.h>
#include <vector>

namespace {

class TEmpty : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "example.Empty")
public slots:
    QStringList Ask(const QStringList& terms) { return terms.mid(0, 0); }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Ends the service that owns name and waits until the bus has let the name go.
void Stop(const QString& name) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<uint> pid = bus->servicePid(name);
    if (pid.isValid()) ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
    for (int i = 0; i < 2000 && bus->isServiceRegistered(name).value(); ++i) QThread::msleep(1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--empty-service")) {
        TEmpty empty;
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.registerObject(QStringLiteral("/"), &empty, QDBusConnection::ExportAllSlots);
        bus.registerService(args[2]);
        return app.exec();
    }
    if (args.size() < 4) {
        std::fputs("usage: quantara_search_bench BUS_NAME SHELL_PATH EMPTY_BUS_NAME [ROUNDS]\n", stderr);
        return 2;
    }
    qDBusRegisterMetaType<QList<QVariantMap>>();
    const QString name = args[1], shellPath = args[2], emptyName = args[3];
    const int rounds = args.size() > 4 ? args[4].toInt() : 30;
    const QStringList terms{QStringLiteral("5"), QStringLiteral("mi"), QStringLiteral("to"), QStringLiteral("km")};

    std::vector<double> service, empty;
    for (int r = 0; r < rounds; ++r) {
        for (int which = 0; which < 2; ++which) {
            const bool ours = (r + which) % 2 == 0;
            QElapsedTimer t;
            t.start();
            if (ours) {
                QDBusInterface shell(name, shellPath, QStringLiteral("org.gnome.Shell.SearchProvider2"));
                const QDBusReply<QStringList> ids = shell.call(QStringLiteral("GetInitialResultSet"), terms);
                if (!ids.isValid() || ids.value().size() != 1) {
                    std::fprintf(stderr, "no answer from %s\n", qPrintable(name));
                    return 1;
                }
            } else {
                QDBusInterface e(emptyName, QStringLiteral("/"), QStringLiteral("example.Empty"));
                const QDBusReply<QStringList> reply = e.call(QStringLiteral("Ask"), terms);
                if (!reply.isValid()) {
                    std::fprintf(stderr, "no answer from the empty service\n");
                    return 1;
                }
            }
            (ours ? service : empty).push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            Stop(ours ? name : emptyName);
        }
    }

    // The service now runs: questions as the shells ask them at every key.
    QDBusInterface shell(name, shellPath, QStringLiteral("org.gnome.Shell.SearchProvider2"));
    QDBusInterface runner(name, QStringLiteral("/runner"), QStringLiteral("org.kde.krunner1"));
    std::vector<double> match, initial;
    for (int i = 0; i < 2000; ++i) {
        const QString typed = QStringLiteral("%1 mi to km").arg(i);
        QElapsedTimer t;
        t.start();
        const QDBusMessage m = runner.call(QStringLiteral("Match"), typed);
        match.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        t.start();
        const QDBusReply<QStringList> ids = shell.call(QStringLiteral("GetInitialResultSet"), typed.split(QLatin1Char(' ')));
        initial.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (m.type() == QDBusMessage::ErrorMessage || !ids.isValid()) return 1;
    }
    const double s = Median(service), e = Median(empty);
    std::printf("first answer after activation: quantara-search %.2f ms, empty Qt D-Bus service %.2f ms: %.2fx "
                "(goal: at most 1.2), median of %d interleaved rounds\n",
                s, e, s / e, rounds);
    std::printf("Match: %.3f ms, GetInitialResultSet: %.3f ms, median of 2000 (goal: at most 1 ms)\n", Median(match),
                Median(initial));
    Stop(name);
    return 0;
}

#include "search.moc"
