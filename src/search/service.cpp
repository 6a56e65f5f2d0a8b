#include "service.h"

#include <QDBusMetaType>
#include <QFileInfo>

#include "qsettingsstore.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A KRunner match's kind: an answer to what was typed (KRunner's "possible match").
constexpr int PossibleMatch = 30;

} // namespace

TSearchService::TSearchService(QString settingsPath, TSearchActions actions, int idleMs, QObject* parent)
    : QObject(parent),
      answers_(std::make_unique<TSearchAnswers>()),
      settingsPath_(std::move(settingsPath)),
      actions_(std::move(actions)) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs);
    connect(&idle_, &QTimer::timeout, this, &TSearchService::idle);
    idle_.start();
}

TSearchService::~TSearchService() = default;

void TSearchService::Touch() { idle_.start(); }

void TSearchService::ReadSettingsWhenChanged() {
    if (settingsPath_.isEmpty()) return;
    const QFileInfo info(settingsPath_);
    const bool exists = info.exists();
    const QDateTime time = exists ? info.lastModified() : QDateTime();
    const qint64 size = exists ? info.size() : -1;
    if (settingsRead_ && time == settingsTime_ && size == settingsSize_) return;
    settingsRead_ = true;
    settingsTime_ = time;
    settingsSize_ = size;
    // The file store reads the whole file once and writes nothing unless asked to.
    TSettingsFileStore store(settingsPath_.toStdString());
    answers_->LoadSettings(store);
}

std::vector<TSearchAnswer> TSearchService::Answer(const QString& typed) {
    Touch();
    // A text of this length is no conversion: turned away before anything is read.
    if (typed.size() > static_cast<qsizetype>(TSearchAnswers::MaxQueryBytes)) return {};
    ReadSettingsWhenChanged();
    return answers_->Answer(typed.trimmed().toStdString());
}

const TSearchAnswer* TSearchService::Find(const QString& id) const { return answers_->Find(id.toStdString()); }

TShellSearchProvider::TShellSearchProvider(TSearchService& service, QString iconName, QObject* parent)
    : QObject(parent), service_(service), iconName_(std::move(iconName)) {}

QStringList TShellSearchProvider::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    for (const TSearchAnswer& a : service_.Answer(terms.join(QLatin1Char(' ')))) ids << Q(a.id);
    return ids;
}

QStringList TShellSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    // A longer text can read quite differently ("5 m" then "5 mi"): read it afresh.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> TShellSearchProvider::GetResultMetas(const QStringList& identifiers) {
    service_.Touch();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const TSearchAnswer* a = service_.Find(id);
        if (!a) continue;
        metas << QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("name"), Q(a->text)},
                             {QStringLiteral("description"), Q(a->description)},
                             {QStringLiteral("gicon"), iconName_},
                             {QStringLiteral("clipboardText"), Q(a->text)}};
    }
    return metas;
}

void TShellSearchProvider::ActivateResult(const QString& identifier, const QStringList& terms, uint) {
    service_.Touch();
    if (const TSearchAnswer* a = service_.Find(identifier)) {
        service_.Actions().open(Q(a->phrase), Q(a->category));
        return;
    }
    // An answer from before the settings changed: the words still say what was meant.
    service_.Actions().open(terms.join(QLatin1Char(' ')), QString());
}

void TShellSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    service_.Touch();
    service_.Actions().open(terms.join(QLatin1Char(' ')), QString());
}

QDBusArgument& operator<<(QDBusArgument& arg, const TRunnerAction& a) {
    arg.beginStructure();
    arg << a.id << a.text << a.iconName;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, TRunnerAction& a) {
    arg.beginStructure();
    arg >> a.id >> a.text >> a.iconName;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const TRunnerMatch& m) {
    arg.beginStructure();
    arg << m.id << m.text << m.iconName << m.type << m.relevance << m.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, TRunnerMatch& m) {
    arg.beginStructure();
    arg >> m.id >> m.text >> m.iconName >> m.type >> m.relevance >> m.properties;
    arg.endStructure();
    return arg;
}

TRunner::TRunner(TSearchService& service, QString iconName, QObject* parent)
    : QObject(parent), service_(service), iconName_(std::move(iconName)) {}

TRunnerActions TRunner::Actions() {
    service_.Touch();
    return {{QLatin1String(CopyAction), tr("Copy"), QStringLiteral("edit-copy")},
            {QLatin1String(OpenAction), tr("Open in Quantara"), iconName_}};
}

TRunnerMatches TRunner::Match(const QString& query) {
    TRunnerMatches matches;
    const std::vector<TSearchAnswer> answers = service_.Answer(query);
    // The first reading is the one the words field would take; the others follow it.
    double relevance = 1.0;
    for (const TSearchAnswer& a : answers) {
        TRunnerMatch m;
        m.id = Q(a.id);
        m.text = Q(a.text);
        m.iconName = iconName_;
        m.type = PossibleMatch;
        m.relevance = relevance;
        relevance *= 0.9;
        m.properties = {{QStringLiteral("subtext"), Q(a.description)},
                        {QStringLiteral("category"), QStringLiteral("Quantara")},
                        {QStringLiteral("actions"), QStringList{QLatin1String(CopyAction), QLatin1String(OpenAction)}}};
        matches << m;
    }
    return matches;
}

void TRunner::Run(const QString& matchId, const QString& actionId) {
    service_.Touch();
    const TSearchAnswer* a = service_.Find(matchId);
    if (!a) return;
    // Enter on a match (no action) copies the answer, as a calculator's answer is taken.
    if (actionId == QLatin1String(OpenAction)) service_.Actions().open(Q(a->phrase), Q(a->category));
    else service_.Actions().copy(Q(a->text));
}

void RegisterSearchTypes() {
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<TRunnerAction>();
    qDBusRegisterMetaType<TRunnerMatch>();
    qDBusRegisterMetaType<TRunnerActions>();
    qDBusRegisterMetaType<TRunnerMatches>();
}
