#pragma once
// Exchange rates: the euro reference rates that the European Central Bank publishes each
// business day, read from its daily XML file, and the file in the settings folder that keeps
// the last good ones. Standard C++ only: the command line reads them too.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "extended.h"

// Where the rates come from, as the window names it beside a result.
inline constexpr std::string_view RatesSource = "European Central Bank";

// A reply larger than this is no daily rates file (one is under 2 KB): it is refused unread.
inline constexpr std::size_t MaxRatesBytes = 64 * 1024;

struct TExchangeRates {
    std::chrono::year_month_day date{};                  // the business day they are of
    std::vector<std::pair<std::string, Extended>> rates; // ISO 4217 code, units of it in one euro

    // Units of the currency in one euro: 1 for "EUR", 0 for a currency not listed.
    Extended Rate(std::string_view code) const;
};

// The rates of a daily reference file, or nothing with the reason in why. Only a complete
// file counts: a dated set of rates closed by its end tag, each code three capital letters
// listed once, each rate a plain positive decimal number. Anything else in the text is
// passed over; nothing in it is trusted further than that.
std::optional<TExchangeRates> ParseReferenceRates(std::string_view xml, std::string* why = nullptr);

// "2026-12-11".
std::string IsoDate(std::chrono::year_month_day d);
// "11 Dec 2026".
std::string DisplayDate(std::chrono::year_month_day d);

// The bank's business day whose rates are the latest published at now: a weekday that is no
// TARGET holiday (1 January, Good Friday, Easter Monday, 1 May, 25 and 26 December), counting
// today only from 16:00 Central European Time on, when that day's rates are out.
std::chrono::year_month_day LatestBusinessDay(std::chrono::system_clock::time_point now);

// Whether rates of date are older than the bank's latest business day at now.
bool RatesOutdated(std::chrono::year_month_day date, std::chrono::system_clock::time_point now);

// "exchange rates of 2026-12-11 (2 days old)", for the command line.
std::string RatesAgeNote(std::chrono::year_month_day date, std::chrono::system_clock::time_point now);

// The settings folder the window keeps its files in ($XDG_CONFIG_HOME/Quantara, else
// ~/.config/Quantara; %APPDATA%\Quantara on Windows), and the rates file in it.
std::string SettingsFolder();
std::string RatesFilePath();

// The rates kept in the file at path; nothing with the reason when there is none or it is
// unreadable.
std::optional<TExchangeRates> ReadRatesFile(const std::string& path, std::string* why = nullptr);

struct TRatesUpdate {
    bool ok = false;
    bool replaced = false;          // the file now holds the new rates; false also when ok and
                                    // the answer had the stored date
    std::optional<TExchangeRates> rates; // when ok: the rates the file holds now
    std::string message;            // when not ok: why, for the user
};

// Takes a fetched reply for the rates file at path. A reply that does not parse, that is dated
// after tomorrow or before the stored rates, is refused and the file stays as it was; one with
// the stored date is no failure and leaves the file alone. New rates replace the file as a
// whole (written beside it, synced, renamed over it), so it always holds the old or the new.
TRatesUpdate StoreFetchedRates(const std::string& path, std::string_view reply,
                               std::chrono::system_clock::time_point now);
