/*
 * Reads the euro reference rates from the bank's daily XML file, checks them, and keeps them on
 * disk. ParseReferenceRates scans the tags for Cube elements: the first one with a time attribute
 * dates the set, Cube elements inside it with a currency and a rate become entries, and the
 * closing of the dated one ends the scan. StoreFetchedRates parses a fetched reply and refuses one
 * dated in the future or older than what ReadRatesFile finds at the path. Otherwise it writes the
 * reply to a ".new" file and renames that over the kept one. LatestBusinessDay and RatesOutdated
 * work out from Central European Time, the 16:00 release and the closing days in IsBusinessDay
 * whether newer rates should exist.
 */
#include "rates.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// No daily file lists more; a reply that does is no such file.
constexpr std::size_t MaxCurrencies = 200;
// Digits of a rate; the bank publishes at most six significant ones.
constexpr std::size_t MaxRateChars = 20;

// Stores the reason only where the caller gave a place for it, and always returns false.
bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

// The value of attribute name in the text of a tag ("Cube currency='USD' rate='1.09'"), quoted
// either way; nothing when it is missing or not closed.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // After a rejected hit the search goes on from at + 1. So in "Cube xrate='1' rate='2'" the
    // name "rate" skips the "xrate" hit, because no blank comes before it, and returns "2".
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: a blank before it, "=" after it (blanks allowed around).
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r'))
            continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) ++p;
        // A whole name with "=" but no quote after it ends the search: unquoted values are never
        // read.
        if (p >= tag.size() || (tag[p] != '\'' && tag[p] != '"')) return std::nullopt;
        const char quote = tag[p];
        const std::size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        // The text between the quotes, which may be empty; entities are not decoded.
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<year_month_day> ParseIsoDate(std::string_view s) {
    // Only the exact form YYYY-MM-DD is accepted; d.ok() below rejects a month 13 or a 30th of
    // February.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    // The eight digit positions, skipping the hyphens at 4 and 7.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (!IsDigit(s[i])) return std::nullopt;
    const auto number = [s](std::size_t from, std::size_t n) {
        int v = 0;
        for (std::size_t i = from; i < from + n; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const year_month_day d{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                           day{static_cast<unsigned>(number(8, 2))}};
    // The euro's rates begin in 1999.
    if (!d.ok() || d.year() < year{1999}) return std::nullopt;
    return d;
}

// A plain decimal number ("1.0921", "158"): digits with at most one point, no sign, no
// exponent. Its value is the integer of its digits divided by a power of ten, each exact in
// 80 bits, so the result is the nearest 80-bit value to what the file says.
std::optional<Extended> ParseRate(std::string_view s) {
    // The length limit keeps the digits within unsigned long long for any rate the file can hold.
    if (s.empty() || s.size() > MaxRateChars) return std::nullopt;
    unsigned long long digits = 0;
    int decimals = 0;
    bool point = false, any = false;
    for (const char c : s) {
        // Only the first point is taken; a second one fails the digit test below.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return std::nullopt;
        digits = digits * 10 + static_cast<unsigned>(c - '0');
        any = true;
        if (point) ++decimals;
    }
    // A lone "." has no digits. "1.0921" gives digits 10921 and decimals 4, so 10921 / 10000; ".5"
    // gives 5 / 10; "1." gives 1.
    if (!any) return std::nullopt;
    Extended scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const Extended v = static_cast<Extended>(digits) / scale;
    // Zero is refused, which Rate relies on: there 0 means a currency not listed.
    if (!(v > 0) || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsCurrencyCode(std::string_view s) {
    return s.size() == 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Easter Sunday of the Gregorian calendar (the anonymous algorithm).
year_month_day Easter(int y) {
    // The month comes out as 3 or 4 and the day from the remainder: (h + l - 7m + 114) split by 31
    // into month and day minus one.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mon = (h + l - 7 * m + 114) / 31, dd = ((h + l - 7 * m + 114) % 31) + 1;
    return year_month_day{year{y}, month{static_cast<unsigned>(mon)}, day{static_cast<unsigned>(dd)}};
}

// Closed days are Saturdays, Sundays, 1 January, 1 May, 25 and 26 December, Good Friday (Easter
// minus two days) and Easter Monday (Easter plus one).
bool IsBusinessDay(year_month_day d) {
    const weekday w{sys_days{d}};
    if (w == Saturday || w == Sunday) return false;
    const unsigned m = static_cast<unsigned>(d.month()), dd = static_cast<unsigned>(d.day());
    if ((m == 1 && dd == 1) || (m == 5 && dd == 1) || (m == 12 && (dd == 25 || dd == 26))) return false;
    const sys_days easter{Easter(static_cast<int>(d.year()))};
    const sys_days day{d};
    return day != easter - days{2} && day != easter + days{1};
}

// Central European Time at now: UTC+1, or UTC+2 from the last Sunday of March, 01:00 UTC, to
// the last Sunday of October, 01:00 UTC.
system_clock::time_point CentralEuropean(system_clock::time_point now) {
    // The year is taken from the UTC date. The result is a wall-clock reading shifted by one or
    // two hours, meant for floor<days> and the hour of day, not a true instant.
    const year_month_day today{floor<days>(now)};
    const auto lastSunday = [&](month m) {
        return sys_days{year_month_weekday_last{today.year(), m, weekday_last{Sunday}}} + hours{1};
    };
    // lastSunday gives 01:00 UTC of the month's last Sunday, so both switches fall on that exact
    // hour.
    const bool summer = now >= lastSunday(March) && now < lastSunday(October);
    return now + hours{summer ? 2 : 1};
}

bool WriteWhole(const std::string& path, std::string_view data, std::string& why) {
#ifndef _WIN32
    // The file is truncated first. A failed write therefore leaves it partial, which is why
    // callers write to a temporary name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // write may take fewer bytes than offered, so the loop continues from done; an interrupted
    // call is retried.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // fsync before close, so that the later rename points at data already on disk.
    if (::fsync(fd) != 0) {
        why = path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
#else
    // Built through u8string, so the UTF-8 bytes of path are read as UTF-8 on Windows. This branch
    // checks the stream only after close and does not sync.
    std::ofstream file(fs::path(std::u8string(path.begin(), path.end())), std::ios::binary | std::ios::trunc);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    file.close();
    if (!file) why = path + " could not be written";
    return static_cast<bool>(file);
#endif
}

} // namespace

// EUR is the base and always 1. Any other code is found by a linear scan, and 0 means not listed.
Extended TExchangeRates::Rate(std::string_view code) const {
    if (code == "EUR") return 1;
    for (const auto& [c, r] : rates)
        if (c == code) return r;
    return 0;
}

// A flat scan of tags, not an XML parser: comments, CDATA and entities are not recognised.
std::optional<TExchangeRates> ParseReferenceRates(std::string_view xml, std::string* why) {
    if (xml.size() > MaxRatesBytes) {
        Fail(why, "the answer is too large for a rates file");
        return std::nullopt;
    }
    TExchangeRates result;
    bool dated = false, closed = false;
    // When the dated Cube's own closing tag arrives, depth drops to -1 and the scan ends. For
    // <Cube time='…'><Cube currency='USD' rate='1.09'/></Cube>, the child is empty so depth stays
    // 0, and the one closing tag makes it -1.
    int depth = 0; // Cube elements open inside the dated one
    for (std::size_t at = xml.find('<'); at != std::string_view::npos && !closed; at = xml.find('<', at + 1)) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string_view::npos) break;
        std::string_view tag = xml.substr(at + 1, end - at - 1);
        // "/Cube" is a closing tag and "Cube … /" an element closed on itself; both marks are
        // removed before the name is read.
        const bool closing = !tag.empty() && tag.front() == '/';
        const bool empty = !tag.empty() && tag.back() == '/';
        if (closing) tag.remove_prefix(1);
        if (empty) tag.remove_suffix(1);
        // The element's name ends at a blank; the default namespace is the bank's, a
        // prefixed one is someone else's.
        const std::size_t nameEnd = tag.find_first_of(" \t\r\n");
        // The name must be exactly "Cube", so "gesmes:Cube" or "Cubes" is skipped; at = end
        // resumes after the tag.
        if (tag.substr(0, nameEnd) != "Cube") {
            at = end;
            continue;
        }
        if (closing) {
            // Closing tags seen before the dated Cube, such as an outer undated Cube, are ignored.
            if (dated && --depth < 0) closed = true;
        } else if (!dated) {
            if (const auto time = Attribute(tag, "time")) {
                const std::optional<year_month_day> d = ParseIsoDate(*time);
                if (!d) {
                    Fail(why, "the rates' date \"" + std::string(time->substr(0, 20)) + "\" is not a date");
                    return std::nullopt;
                }
                result.date = *d;
                dated = true;
                // A dated Cube closed on itself holds no rates; the scan ends and the empty-rates
                // check below refuses it.
                if (empty) closed = true;
            }
        } else {
            const auto code = Attribute(tag, "currency");
            const auto rate = Attribute(tag, "rate");
            if (code && rate) {
                // EUR is refused because Rate answers 1 for it, and a listed EUR would never be
                // looked up.
                if (!IsCurrencyCode(*code) || *code == "EUR") {
                    Fail(why, "the answer lists a currency code that is none");
                    return std::nullopt;
                }
                const std::optional<Extended> v = ParseRate(*rate);
                if (!v) {
                    Fail(why, "the rate of " + std::string(*code) + " is not a positive number");
                    return std::nullopt;
                }
                // Duplicates are found through Rate, which is sound only because ParseRate never
                // yields 0.
                if (result.Rate(*code) != 0) {
                    Fail(why, "the answer lists " + std::string(*code) + " twice");
                    return std::nullopt;
                }
                if (result.rates.size() >= MaxCurrencies) {
                    Fail(why, "the answer lists too many currencies");
                    return std::nullopt;
                }
                result.rates.emplace_back(*code, *v);
            }
            // A child Cube that is not closed on itself is counted, so that its own closing tag
            // does not end the dated one.
            if (!empty) ++depth;
        }
        at = end;
    }
    // The checks run in this order, so a reply without a date reports that rather than being
    // incomplete.
    if (!dated) {
        Fail(why, "the answer holds no dated rates");
        return std::nullopt;
    }
    if (!closed) {
        Fail(why, "the answer is incomplete");
        return std::nullopt;
    }
    if (result.rates.empty()) {
        Fail(why, "the answer holds no rates");
        return std::nullopt;
    }
    return result;
}

// Zero-padded, so these strings sort as the dates do.
std::string IsoDate(year_month_day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buf;
}

// Day, short month and year, with "?" for a month outside 1 to 12.
std::string DisplayDate(year_month_day d) {
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const unsigned m = static_cast<unsigned>(d.month());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%u %s %d", static_cast<unsigned>(d.day()), m >= 1 && m <= 12 ? Months[m - 1] : "?",
                  static_cast<int>(d.year()));
    return buf;
}

// Before 16:00 CET the day before counts. From there the walk goes back over closed days: at 10:00
// on a Monday it passes Sunday and Saturday and stops at Friday, unless Friday is closed.
year_month_day LatestBusinessDay(system_clock::time_point now) {
    const system_clock::time_point cet = CentralEuropean(now);
    sys_days day = floor<days>(cet);
    // Today's rates are out from 16:00 on.
    if (cet - day < hours{16}) day -= days{1};
    while (!IsBusinessDay(year_month_day{day})) day -= days{1};
    return year_month_day{day};
}

bool RatesOutdated(year_month_day date, system_clock::time_point now) {
    // Outdated only when strictly older than the latest day that should have rates.
    return sys_days{date} < sys_days{LatestBusinessDay(now)};
}

std::string RatesAgeNote(year_month_day date, system_clock::time_point now) {
    // The age counts UTC days from now. A date ahead of today reads as "today"; age 3 reads "3
    // days old".
    const long age = (floor<days>(now) - sys_days{date}).count();
    std::string note = "exchange rates of " + IsoDate(date) + " (";
    if (age <= 0) note += "today";
    else if (age == 1) note += "1 day old";
    else note += std::to_string(age) + " days old";
    note += ", " + std::string(RatesSource) + ")";
    if (RatesOutdated(date, now)) note += "; newer ones are out";
    return note;
}

std::string SettingsFolder() {
#ifdef _WIN32
    const char* appData = std::getenv("APPDATA");
    return std::string(appData ? appData : ".") + "\\Quantara";
#else
    // XDG_CONFIG_HOME is used only when it is an absolute path; an empty or unset HOME falls back
    // to the current folder.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/Quantara";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.config/Quantara";
#endif
}

std::string RatesFilePath() {
#ifdef _WIN32
    return SettingsFolder() + "\\exchangerates.xml";
#else
    return SettingsFolder() + "/exchangerates.xml";
#endif
}

std::optional<TExchangeRates> ReadRatesFile(const std::string& path, std::string* why) {
    const fs::path p(std::u8string(path.begin(), path.end()));
    std::error_code ec;
    // Only a regular file: a named pipe would hold the reader for ever.
    if (!fs::is_regular_file(p, ec)) {
        Fail(why, "no exchange rates have been fetched yet");
        return std::nullopt;
    }
    // On error file_size returns the largest value, so a failed size check also counts as too
    // large.
    if (fs::file_size(p, ec) > MaxRatesBytes || ec) {
        Fail(why, path + " is no rates file");
        return std::nullopt;
    }
    std::ifstream file(p, std::ios::binary);
    std::ostringstream text;
    // Reads the whole file, which the size check above limits to MaxRatesBytes.
    text << file.rdbuf();
    if (!file) {
        Fail(why, path + " cannot be read");
        return std::nullopt;
    }
    std::string reason;
    std::optional<TExchangeRates> rates = ParseReferenceRates(text.str(), &reason);
    if (!rates) Fail(why, path + ": " + reason);
    return rates;
}

TRatesUpdate StoreFetchedRates(const std::string& path, std::string_view reply, system_clock::time_point now) {
    TRatesUpdate r;
    std::string why;
    std::optional<TExchangeRates> fresh = ParseReferenceRates(reply, &why);
    if (!fresh) {
        r.message = why;
        return r;
    }
    // A date ahead of every time zone's today is a damaged answer; kept, it would make every
    // true answer after it look older.
    if (sys_days{fresh->date} > floor<days>(now) + days{1}) {
        r.message = "the answer is dated " + IsoDate(fresh->date) + ", which has not come yet";
        return r;
    }
    // Read without a reason: a missing or damaged kept file counts as none, so a valid reply
    // replaces it.
    const std::optional<TExchangeRates> stored = ReadRatesFile(path);
    if (stored && sys_days{fresh->date} < sys_days{stored->date}) {
        r.message = "the answer (" + IsoDate(fresh->date) + ") is older than the rates kept (" +
                    IsoDate(stored->date) + ")";
        return r;
    }
    // The same date means nothing new. ok is set with the kept rates, and replaced stays false, so
    // nothing is written.
    if (stored && stored->date == fresh->date) {
        r.ok = true;
        r.rates = stored;
        return r;
    }

    const fs::path target(std::u8string(path.begin(), path.end()));
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            r.message = target.parent_path().string() + ": " + ec.message();
            return r;
        }
    }
    // Writing to ".new" and then renaming means a failure leaves either the old or the new whole
    // file at path, never a partial one.
    const std::string temp = path + ".new";
    if (!WriteWhole(temp, reply, why)) {
        fs::remove(temp, ec);
        r.message = why;
        return r;
    }
    // rename replaces an existing target; on failure the temporary file is removed.
    fs::rename(fs::path(std::u8string(temp.begin(), temp.end())), target, ec);
    if (ec) {
        fs::remove(temp, ec);
        r.message = path + ": " + ec.message();
        return r;
    }
#ifndef _WIN32
    // Makes the rename itself durable.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // Syncs the folder so the rename is durable; failures here are ignored, as the new file is
    // already in place.
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
    r.ok = r.replaced = true;
    r.rates = std::move(fresh);
    return r;
}
