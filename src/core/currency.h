#pragma once
// The "Currency" category: its units are currencies whose factors are exchange rates (units
// of the currency in one euro), set from the rates file when the category is first needed
// rather than when the catalogue is built. A custom unit there is kept relative to the unit
// it is based on and follows that unit's rate.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "catalog.h"
#include "rates.h"

// The position of "Currency" in Categories, 0 when there is none.
extern int32_t CurrencyCat;

// The rates the category holds, nothing before any were applied.
const std::optional<TExchangeRates>& AppliedRates();

// Sets every currency's factor from rates, and every custom unit's from the unit it is based
// on. Currencies the rates do not list get factor 0: converting with them says so.
void ApplyRates(TUnits& cat, const TExchangeRates& rates);

// Reads the rates file into the category once, the first time the category is needed;
// false when there are no rates (why then holds the reason). Later calls only report.
bool EnsureRatesLoaded(std::string* why = nullptr);

// Forgets the rates applied (tests, and a catalogue built again).
void ResetRates();

// How many of the unit it is based on one custom unit of the category is: from the factors
// when both are known, otherwise as it was loaded.
Extended CurrencyAmount(const TUnits& cat, const TUnitRec& u);

// The "Currency" category's conversion: the linear one once rates are there, a message
// naming the command to fetch them otherwise.
bool CurrencyConvert(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended InConv,
                     Extended OutConv, int32_t InIdx, int32_t OutIdx, std::string& ResultText);

// "Rates of 11 Dec 2026, European Central Bank", or the note that there are none yet.
std::string RatesCaption();
