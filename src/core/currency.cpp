/*
 * Keeps the Currency category's exchange rates. EnsureRatesLoaded reads the rates file on its
 * first call that finds the category, then hands the result to ApplyRates, which rewrites every
 * unit's factor. Applied, Tried and TriedWhy record the outcome, and ResetRates clears them so the
 * next call reads again. CurrencyConvert loads on demand, refreshes the factors it was given from
 * the category and then defers to LinearConvert.
 */
#include "currency.h"

#include <cmath>

int32_t CurrencyCat = 0;

namespace {

// Applied holds the last rates applied. Tried keeps the file from being read again, even after a
// failed read, until ResetRates. TriedWhy holds the reason a read failed.
std::optional<TExchangeRates> Applied;
bool Tried = false;
std::string TriedWhy;

// The code of a currency unit, the start of its name ("USD — US dollar"); empty for a custom unit.
std::string_view CodeOf(const TUnitRec& u) {
    // A name shorter than three bytes gives a shorter view rather than failing.
    return u.custom ? std::string_view() : std::string_view(u.name).substr(0, 3);
}

} // namespace

const std::optional<TExchangeRates>& AppliedRates() { return Applied; }

// Both factors are units per euro, so the ratio is base units per custom unit. For example, a base
// factor of 1.1 and a custom factor of 0.55 give an amount of 2.
Extended CurrencyAmount(const TUnits& cat, const TUnitRec& u) {
    const int32_t b = cat.GetUnitPos(u.based);
    // A missing base unit, or a custom unit not yet rated (factor 0), keeps the stored amount.
    if (b < 1 || u.factor == 0) return u.amount;
    const Extended base = cat.Unit(b).factor;
    if (base == 0) return u.amount;
    const Extended a = base / u.factor;
    return std::isfinite(a) && a != 0 ? a : u.amount;
}

void ApplyRates(TUnits& cat, const TExchangeRates& rates) {
    // The amounts first, while the factors they come from are still the old ones.
    for (int32_t i = 1; i <= cat.count; ++i)
        if (TUnitRec& u = cat.Unit(i); u.custom) u.amount = CurrencyAmount(cat, u);
    // Custom factors are zeroed so the passes below can tell which still need one; a unit whose
    // chain never reaches a rated currency keeps 0.
    for (int32_t i = 1; i <= cat.count; ++i) {
        TUnitRec& u = cat.Unit(i);
        if (u.custom) u.factor = 0;
        else u.factor = rates.Rate(CodeOf(u));
    }
    // A custom unit may be based on another custom unit: as many passes as it takes.
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t i = 1; i <= cat.count; ++i) {
            TUnitRec& u = cat.Unit(i);
            // The loop ends because every changing pass turns a zero factor nonzero and none goes
            // back. A zero amount is skipped since it would divide by zero. With the example
            // above, 1.1 / 2 gives 0.55 again.
            if (!u.custom || u.factor != 0 || u.amount == 0) continue;
            const int32_t b = cat.GetUnitPos(u.based);
            if (b < 1 || cat.Unit(b).factor == 0) continue;
            const Extended f = cat.Unit(b).factor / u.amount;
            if (!std::isfinite(f) || f == 0) continue;
            u.factor = f;
            changed = true;
        }
    }
    Applied = rates;
    Tried = true;
    TriedWhy.clear();
}

bool EnsureRatesLoaded(std::string* why) {
    if (!Tried && Categories && CurrencyCat >= 1 && CurrencyCat <= Categories->count) {
        // Set before reading, so a failed read is not retried; its reason goes to every later
        // caller that asks.
        Tried = true;
        if (std::optional<TExchangeRates> rates = ReadRatesFile(RatesFilePath(), &TriedWhy))
            ApplyRates(Categories->Category(CurrencyCat), *rates);
    }
    if (!Applied && why) *why = TriedWhy;
    return Applied.has_value();
}

void ResetRates() {
    Applied.reset();
    Tried = false;
    TriedWhy.clear();
}

bool CurrencyConvert(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended InConv,
                     Extended OutConv, int32_t InIdx, int32_t OutIdx, std::string& ResultText) {
    ResultText.clear();
    if (InTxt.empty() || InLIdx < 0 || OutLIdx < 0) return true;
    if (!EnsureRatesLoaded()) {
        ResultText = "no exchange rates yet: use Update Exchange Rates";
        return false;
    }
    // The factors the caller read may predate the rates just loaded.
    const TUnits& cat = Categories->Category(ActiveCat);
    // List indexes are 0-based and units 1-based. An index past the category keeps the caller's
    // factor.
    if (InLIdx < cat.count) InConv = cat.Unit(InLIdx + 1).factor;
    if (OutLIdx < cat.count) OutConv = cat.Unit(OutLIdx + 1).factor;
    if (InConv == 0 || OutConv == 0) {
        ResultText = "no rate for this currency in the rates of " + IsoDate(Applied->date);
        return false;
    }
    return LinearConvert(ActiveCat, InTxt, InLIdx, OutLIdx, InConv, OutConv, InIdx, OutIdx, ResultText);
}

std::string RatesCaption() {
    if (!Applied) return "No exchange rates yet: use Update Exchange Rates";
    return "Rates of " + DisplayDate(Applied->date) + ", " + std::string(RatesSource);
}
