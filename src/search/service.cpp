/*
 * Serves the desktop search over the session bus. PrepareAnswers builds a TSearchAnswers from the
 * user's settings and records the settings file's time and size and the rates file's time;
 * TSearchService takes the first result from a future, rebuilds when any of those change, and
 * restarts an idle timer on each call. TShellSearchProvider and TRunner turn Answer into ids and
 * descriptions, then look the ids up again with Find when the shell asks for details or acts on
 * one. The streaming operators and RegisterSearchTypes let the runner's structures cross D-Bus.
 */
#include "service.h"

#include <QCoreApplication>
#include <QDBusMetaType>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include "catalogue_names.h"
#include "currency.h"
#include "numbers.h"
#include "rates.h"
#include "qsettingsstore.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A KRunner match's kind: an answer to what was typed (KRunner's "possible match").
constexpr int PossibleMatch = 30;

} // namespace

TPreparedAnswers PrepareAnswers(const QString& settingsPath, const std::string& decimal, TLanguage language) {
    TPreparedAnswers p;
    p.answers = std::make_unique<TSearchAnswers>(decimal, language);
    p.language = language;
    // The times are taken before the settings are read, so a file changed during the read shows a
    // newer time on the next call and is read again.
    p.ratesTime = QFileInfo(QString::fromStdString(RatesFilePath())).lastModified();
    const QFileInfo info(settingsPath);
    if (!settingsPath.isEmpty() && info.exists()) {
        p.settingsTime = info.lastModified();
        p.settingsSize = info.size();
        // The file store reads the whole file once and writes nothing unless asked to.
        TSettingsFileStore store(settingsPath.toStdString());
        p.answers->LoadSettings(&store);
    } else {
        // Without a settings file the built-in catalogue answers.
        p.answers->LoadSettings(nullptr);
    }
    return p;
}

// The single-shot timer starts at once, so a service that is never asked still emits idle after
// idleMs; every Touch restarts it.
TSearchService::TSearchService(QString settingsPath, std::future<TPreparedAnswers> prepared, TSearchActions actions,
                               int idleMs, QObject* parent)
    : QObject(parent), pending_(std::move(prepared)), settingsPath_(std::move(settingsPath)), actions_(std::move(actions)) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs);
    connect(&idle_, &QTimer::timeout, this, &TSearchService::idle);
    idle_.start();
}

TSearchService::~TSearchService() {
    // Lets the preparing thread finish before the service goes away.
    if (pending_.valid()) pending_.wait();
}

void TSearchService::Touch() { idle_.start(); }

void TSearchService::Ready() {
    if (!pending_.valid()) return;
    // get blocks until preparation is done and rethrows any exception the preparing thread set;
    // afterwards the future is no longer valid, so later calls return at once.
    prepared_ = pending_.get();
    language_ = prepared_.language;
}

void TSearchService::ReadSettingsWhenChanged() {
    Ready();
    const QFileInfo info(settingsPath_);
    const bool exists = !settingsPath_.isEmpty() && info.exists();
    const QDateTime time = exists ? info.lastModified() : QDateTime();
    const qint64 size = exists ? info.size() : -1;
    const QDateTime rates = QFileInfo(QString::fromStdString(RatesFilePath())).lastModified();
    // A rebuild happens only when something differs. A missing settings file reads as an invalid
    // time and size -1; a saved settings file or a newly fetched rates file changes a time and
    // triggers it.
    if (prepared_.answers && time == prepared_.settingsTime && size == prepared_.settingsSize &&
        rates == prepared_.ratesTime)
        return;
    // The decimal separator comes from the global that the running answers set, so rebuilt answers
    // read values the same way.
    const std::string decimal = NumberSeparators.decimal;
    // The old answers must go first: their destructor deletes the global Categories and clears
    // MainView and Config, which would otherwise tear down what the new answers just set up.
    prepared_.answers.reset();
    prepared_ = PrepareAnswers(settingsPath_, decimal, language_);
}

std::vector<TSearchAnswer> TSearchService::Answer(const QString& typed) {
    // Touched before the length check, so even a refused text keeps the service alive.
    Touch();
    // A text of this length is no conversion: turned away before anything is read.
    if (typed.size() > static_cast<qsizetype>(TSearchAnswers::MaxQueryBytes)) return {};
    ReadSettingsWhenChanged();
    // Surrounding spaces are trimmed before the words are read.
    return prepared_.answers->Answer(typed.trimmed().toStdString());
}

const TSearchAnswer* TSearchService::Find(const QString& id) const {
    // Gives nullptr until Answer has taken the prepared answers, since Find does not wait for
    // them.
    return prepared_.answers ? prepared_.answers->Find(id.toStdString()) : nullptr;
}

// The rates' date and source as the window shows them, in the language in use: "Rates of
// 11 Dec 2026, European Central Bank", "Kurse vom 11. Dez. 2026, Europäische Zentralbank".
QString RatesShown() {
    // No applied rates gives an empty text, and Description then adds no parenthesis.
    const std::optional<TExchangeRates>& rates = AppliedRates();
    if (!rates) return {};
    static constexpr const char* kLocales[] = {"en", "de", "fr", "es"};
    const QLocale locale(QString::fromLatin1(kLocales[static_cast<std::size_t>(ShownLanguage())]));
    const QDate day(static_cast<int>(rates->date.year()), static_cast<int>(static_cast<unsigned>(rates->date.month())),
                    static_cast<int>(static_cast<unsigned>(rates->date.day())));
    // The date pattern is itself translated, so each language orders the day its own way, while
    // the locale supplies the month's name.
    const QString format = QCoreApplication::translate("Messages", "d MMM yyyy", "the day of exchange rates");
    return QCoreApplication::translate("Messages", "Rates of %1, %2")
        .arg(locale.toString(day, format), QCoreApplication::translate("Messages", "European Central Bank"));
}

QString TSearchService::Description(const TSearchAnswer& a) {
    // Gives "Length: mile to kilometer", or "Category: target" when no source unit was read; only
    // an answer that carries rates gets the rates appended in parentheses.
    const QString shown = a.rates.empty() ? QString() : RatesShown();
    const QString rates = shown.isEmpty() ? QString() : QStringLiteral(" (") + shown + QLatin1Char(')');
    if (a.fromName.empty()) return tr("%1: %2").arg(Q(a.categoryName), Q(a.toName)) + rates;
    return tr("%1: %2 to %3").arg(Q(a.categoryName), Q(a.fromName), Q(a.toName)) + rates;
}

TShellSearchProvider::TShellSearchProvider(TSearchService& service, QString iconName, QObject* parent)
    : QObject(parent), service_(service), iconName_(std::move(iconName)) {}

QStringList TShellSearchProvider::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    // Shell terms are joined with spaces into one phrase; only ids go back, and the texts follow
    // in GetResultMetas.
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
        // An id that Find no longer knows, from before a rebuild or dropped from the kept answers,
        // is skipped, so fewer metas than ids may return.
        if (!a) continue;
        metas << QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("name"), Q(a->text)},
                             {QStringLiteral("description"), TSearchService::Description(*a)},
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
    // The fields go out in the same order operator>> reads them back; changing one without the
    // other breaks the exchange.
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
    // These ids are the ones each match lists under "actions" and the ones Run compares against.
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
        // Each later reading ranks lower: 1.0, then 0.9, then 0.81 for the third.
        relevance *= 0.9;
        m.properties = {{QStringLiteral("subtext"), TSearchService::Description(a)},
                        {QStringLiteral("category"), QStringLiteral("Quantara")},
                        {QStringLiteral("actions"), QStringList{QLatin1String(CopyAction), QLatin1String(OpenAction)}}};
        matches << m;
    }
    return matches;
}

void TRunner::Run(const QString& matchId, const QString& actionId) {
    service_.Touch();
    const TSearchAnswer* a = service_.Find(matchId);
    // Unlike ActivateResult, an unknown match does nothing here.
    if (!a) return;
    // Enter on a match (no action) copies the answer, as a calculator's answer is taken.
    if (actionId == QLatin1String(OpenAction)) service_.Actions().open(Q(a->phrase), Q(a->category));
    else service_.Actions().copy(Q(a->text));
}

void RegisterSearchTypes() {
    // Registers the types that cross the bus so QDBus can marshal them; main calls this before
    // exporting the shell provider and the runner.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<TRunnerAction>();
    qDBusRegisterMetaType<TRunnerMatch>();
    qDBusRegisterMetaType<TRunnerActions>();
    qDBusRegisterMetaType<TRunnerMatches>();
}
