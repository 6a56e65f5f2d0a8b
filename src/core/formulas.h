#pragma once
// The conversion functions of the formula-based categories. Each has the TConvertFunc signature.
#include "catalog.h"

#define QUANTARA_CONVERT_FUNC(name)                                                                          \
    bool name(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended InConv, \
              Extended OutConv, int32_t InIdx, int32_t OutIdx, std::string& ResultText)

QUANTARA_CONVERT_FUNC(TemperatureConvert);
QUANTARA_CONVERT_FUNC(TemperatureIntervalConvert);
QUANTARA_CONVERT_FUNC(ThermalExpansionConvert);
QUANTARA_CONVERT_FUNC(AngleConvert);
QUANTARA_CONVERT_FUNC(NumberBaseConvert);
QUANTARA_CONVERT_FUNC(FractionConvert);
QUANTARA_CONVERT_FUNC(FuelEfficiencyConvert);
QUANTARA_CONVERT_FUNC(HvacEfficiencyConvert);
QUANTARA_CONVERT_FUNC(HydrometerConvert);

// Base of the Roman numerals for ConvertBase.
inline constexpr int RomanBase = 0;

// Converts the digits s (upper case, already checked) from one base (2 to 36, or RomanBase)
// to another; writes the text or "result too large" and returns false only on 64-bit overflow.
bool ConvertBase(const std::string& s, int inBase, int outBase, std::string& ResultText);
