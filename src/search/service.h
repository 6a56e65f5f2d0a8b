#pragma once
// The search service's two faces on the session bus: GNOME Shell's search provider and
// KRunner's D-Bus runner, both answering from one TSearchAnswers.
#include <QDBusArgument>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <future>
#include <memory>

#include "answers.h"

// What the service does besides answering: start the program on a conversion, put a text on
// the clipboard. Tests record these instead.
struct TSearchActions {
    std::function<void(const QString& phrase, const QString& category)> open;
    std::function<void(const QString& text)> copy;
};

// The answers with the user's settings as read at one time, and when the file was read.
struct TPreparedAnswers {
    std::unique_ptr<TSearchAnswers> answers;
    QDateTime settingsTime;
    qint64 settingsSize = -1;
    QDateTime ratesTime; // of the exchange rates' file
    TLanguage language = TLanguage::English;
};

// Builds the catalogue with the user's settings from the file at settingsPath (read only).
TPreparedAnswers PrepareAnswers(const QString& settingsPath, const std::string& decimal, TLanguage language);

// The answers, with the user's settings read again whenever their file changes, and the
// idle timer that ends the service a minute after the last question.
class TSearchService : public QObject {
    Q_OBJECT
public:
    // prepared: the answers being built (on another thread while the service connects to the
    // bus); the first question waits for them.
    TSearchService(QString settingsPath, std::future<TPreparedAnswers> prepared, TSearchActions actions, int idleMs,
                   QObject* parent = nullptr);
    ~TSearchService() override;

    std::vector<TSearchAnswer> Answer(const QString& typed);
    const TSearchAnswer* Find(const QString& id) const;
    // The reading of an answer in the user's language: "Length: mile to kilometer".
    static QString Description(const TSearchAnswer& a);
    TSearchActions& Actions() { return actions_; }
    // Restarts the idle timer.
    void Touch();

signals:
    void idle();

private:
    void ReadSettingsWhenChanged();

    void Ready();

    std::future<TPreparedAnswers> pending_;
    TPreparedAnswers prepared_;
    QString settingsPath_;
    TLanguage language_ = TLanguage::English;
    TSearchActions actions_;
    QTimer idle_;
};

// org.gnome.Shell.SearchProvider2
class TShellSearchProvider : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    TShellSearchProvider(TSearchService& service, QString iconName, QObject* parent = nullptr);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    TSearchService& service_;
    QString iconName_;
};

struct TRunnerAction {
    QString id, text, iconName;
};
struct TRunnerMatch {
    QString id, text, iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using TRunnerActions = QList<TRunnerAction>;
using TRunnerMatches = QList<TRunnerMatch>;
Q_DECLARE_METATYPE(TRunnerAction)
Q_DECLARE_METATYPE(TRunnerMatch)

QDBusArgument& operator<<(QDBusArgument& arg, const TRunnerAction& a);
const QDBusArgument& operator>>(const QDBusArgument& arg, TRunnerAction& a);
QDBusArgument& operator<<(QDBusArgument& arg, const TRunnerMatch& m);
const QDBusArgument& operator>>(const QDBusArgument& arg, TRunnerMatch& m);

// org.kde.krunner1
class TRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    TRunner(TSearchService& service, QString iconName, QObject* parent = nullptr);

    static constexpr const char* CopyAction = "copy";
    static constexpr const char* OpenAction = "open";

public slots:
    TRunnerActions Actions();
    TRunnerMatches Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    TSearchService& service_;
    QString iconName_;
};

// Registers the types both faces send.
void RegisterSearchTypes();
