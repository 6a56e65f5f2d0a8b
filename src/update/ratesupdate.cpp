/*
 * Fetches the exchange rates file through the network module's QuantaraFetchFile and hands its
 * bytes to StoreFetchedRates with the current time. Each refusal or failure before that returns a
 * TRatesUpdate whose message says why. A file-scope flag, set and cleared by a guard object around
 * the fetch, makes a second call return at once while one is still waiting.
 */
#include "ratesupdate.h"

#include <QByteArray>
#include <QFunctionPointer>

#include "versionquery.h"

namespace {

constexpr std::chrono::milliseconds DefaultTimeout{10000};
// Set only for the span of one fetch; the fetch waits in a local event loop, so code run from it
// could ask again, and that call is refused.
bool Running = false;

} // namespace

TRatesFetchOverride& RatesFetchOverride() {
    static TRatesFetchOverride value;
    return value;
}

QUrl DefaultRatesAddress() { return QUrl(QStringLiteral(QUANTARA_RATES_URL)); }

QUrl RatesAddress(const std::string& setting) {
    const QUrl url(QString::fromStdString(setting).trimmed());
    if (!setting.empty() && url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    return DefaultRatesAddress();
}

bool RatesFetchRunning() { return Running; }

TRatesUpdate FetchExchangeRates(const QUrl& address) {
    TRatesUpdate r;
    if (Running) {
        r.message = "exchange rates are being fetched already";
        return r;
    }
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        r.message = "the rates' address " + address.toString().toStdString() + " is no web address";
        return r;
    }
    using TFetch = bool (*)(const QUrl&, qint64, bool (*)(const QUrl&, const QUrl&), qint64, QByteArray*, QString*);
    // The pointer type must match the exported QuantaraFetchFile exactly; null means the module
    // did not load or lacks the function.
    const auto fetch = reinterpret_cast<TFetch>(NetworkModuleFunction("QuantaraFetchFile"));
    if (!fetch) {
        r.message = "the network module is missing";
        return r;
    }
    // Its destructor clears Running on every return below, the failed fetch included.
    struct TRunning {
        TRunning() { Running = true; }
        ~TRunning() { Running = false; }
    } running;
    const std::chrono::milliseconds timeout = RatesFetchOverride().timeout.value_or(DefaultTimeout);
    QByteArray body;
    QString why;
    // The message starts with the host, then the fetch's reason, such as "no answer within 10 s"
    // for the default 10000 ms rounded up to whole seconds.
    if (!fetch(address, timeout.count(), IsAllowedRedirect, static_cast<qint64>(MaxRatesBytes), &body, &why)) {
        r.message = address.host().toStdString() + ": " + why.toStdString();
        return r;
    }
    return StoreFetchedRates(RatesFilePath(), std::string_view(body.constData(), static_cast<std::size_t>(body.size())),
                             std::chrono::system_clock::now());
}
