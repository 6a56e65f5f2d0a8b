#pragma once
// Fetching the exchange rates: the bank's daily file, asked for through the network module
// with the update check's bounds (10 s for the whole exchange, a size limit, checked
// redirects, the system proxy, loopback never proxied) and kept in the rates file when it is
// good (rates.h).
#include <QUrl>

#include <chrono>
#include <optional>

#include "rates.h"

struct TRatesFetchOverride {
    // Replaces the 10 s bound of the whole request.
    std::optional<std::chrono::milliseconds> timeout;
};
// Tests set these; the program leaves them empty.
TRatesFetchOverride& RatesFetchOverride();

// The address the program is built with (the build option QUANTARA_RATES_URL).
QUrl DefaultRatesAddress();
// The address to fetch from: the user's setting when it is one, the built-in one otherwise.
QUrl RatesAddress(const std::string& setting);

// Whether a fetch is under way; another one is then refused.
bool RatesFetchRunning();

// Fetches the rates from address and keeps them in the rates file (StoreFetchedRates). The
// wait runs a local event loop that takes every event: the caller holds back the user's input
// (TInputHold) where there are windows.
TRatesUpdate FetchExchangeRates(const QUrl& address);
