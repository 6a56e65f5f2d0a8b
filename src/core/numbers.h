#pragma once
// Number services: the separators, result formats, factor text, fraction text.
// Nothing here reads the locale: the front end passes the separators in.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "extended.h"

struct TNumberSeparators {
    std::string decimal = ".";   // one character, UTF-8
    std::string thousands = ","; // one character, UTF-8 (may be a no-break space)
};

// The separators in effect for the program; set by the front end from the user's locale.
extern TNumberSeparators NumberSeparators;

// Raised by FractionText when no fraction is found within 30 steps, or when the fraction
// would need a term beyond 32 bits (which would otherwise wrap into a wrong fraction).
class EDecimalTooPrecise : public std::runtime_error {
public:
    EDecimalTooPrecise() : std::runtime_error("decimal too precise") {}
};

// Raised when a value cannot be formatted (infinite or not a number) or a text is not a number.
class ENumberError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Formats v by a view type (1 "%.10g", 2 "%.*e", 3 "%.*f", 4 "%.*n") and a number of decimals.
// A view type outside 1 to 4 formats as 1; decimals are kept within 0 to 18. Values are
// rounded to 18 significant digits first, then halves away from zero. Throws ENumberError
// for a value that is not finite.
std::string FormatValue(Extended v, int viewType, int decimals, const TNumberSeparators& seps);

// A result format: a view type as TConfig.ViewType (1 to 4) and the decimals (0 to 9).
struct TResultFormat {
    int ViewType = 1;
    int Decimals = 4;
    bool operator==(const TResultFormat&) const = default;
};

// Set while a category with a format of its own converts; FormatResult then uses it instead
// of Config's.
extern std::optional<TResultFormat> ResultFormatOverride;

// Formats a conversion result by Config's ViewType and Decimals (or ResultFormatOverride)
// and NumberSeparators (without a Config: view type 1, 4 decimals).
std::string FormatResult(Extended v);

// The "%.10g" form with the given decimal separator.
std::string FormatGeneral(Extended v, const std::string& decimal);

// The "%g" form (15 significant digits, no thousands separators) used to store a factor.
std::string FactorToText(Extended v, const std::string& decimal);

// Reads a number: optional sign, digits, one decimal separator, optional exponent.
// Throws ENumberError on text that is not such a number.
Extended TextToFactor(std::string_view text, const std::string& decimal);

// Text in the C form ("-1.5E3") made readable by strtod and strtold under the C library's
// current locale, whose decimal point a front end may have changed.
std::string InCLibraryLocale(std::string_view text);

// A copy of text with every occurrence of c1 replaced by c2 (c1 empty: unchanged).
std::string ReplaceChar(std::string_view text, std::string_view c1, std::string_view c2);

// A copy of text without any occurrence of the thousands separator.
std::string StripThousands(std::string_view text, std::string_view thousands);

// The value as a fraction ("5/2") or mixed number ("2+1/2"). Throws EDecimalTooPrecise.
std::string FractionText(bool mixed, Extended v);
