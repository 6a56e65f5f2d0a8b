/*
 * Routes each conversion to its category's function. Convert clamps the list indexes and sets a
 * result format for the length of the call. It also turns a special category's factors into
 * integer unit codes, completes a trailing operator, and then calls the category's convfunc or the
 * linear one. LinearConvertIn evaluates the input and scales it through the two factors; between
 * different pressure kinds it also shifts by one atmosphere. DoConversion reads the window's input
 * and writes one result, or one per output row when AllResults is set.
 */
#include <cmath>
#include <cstdint>

#include "catalog.h"
#include "config.h"
#include "currency.h"
#include "numbers.h"
#include "parser.h"
#include "view.h"

namespace {

// A unit code: the factor truncated toward zero, or nothing when it does not fit.
bool TruncateCode(Extended f, int32_t& code) {
    // Infinities, NaN and values beyond int32 are refused so the cast below stays defined; -3.7
    // gives code -3.
    const Extended t = std::trunc(f);
    if (!std::isfinite(t) || t < static_cast<Extended>(INT32_MIN) || t > static_cast<Extended>(INT32_MAX))
        return false;
    code = static_cast<int32_t>(t);
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // An empty tail never matches, so an empty decimal separator completes nothing.
    return !tail.empty() && s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// An input ending in an operator converts as if its operand were already typed, so the
// result follows every key press instead of turning into an error halfway through.
std::string CompleteTrailingOperator(std::string t) {
    // Callers pass only non-empty text.
    const char last = t.back();
    // "12+" reads as 12+0 and "12*" as 12*1, both 12, so a half-typed expression still converts.
    if (last == '+' || last == '-' || last == 'E' || last == '^' || last == 'e' ||
        EndsWith(t, NumberSeparators.decimal))
        t += '0';
    else if (last == '*' || last == '/')
        t += '1';
    return t;
}

TPressureKinds ShownPressureKinds() {
    // With no window, both kinds are value-initialized.
    return MainView ? TPressureKinds{MainView->PressureInIndex(), MainView->PressureOutIndex()} : TPressureKinds{};
}

bool LinearConvertIn(TPressureKinds kinds, int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx,
                     int32_t OutLIdx, Extended InConv, Extended OutConv, std::string& ResultText);

// kinds: the pressure kinds of the conversion, or null for those the window shows.
bool Convert(int32_t c, const std::string& text, int32_t in, int32_t out, const TPressureKinds* kinds,
             std::string& result) {
    result.clear();
    if (!Categories || c < 1 || c > Categories->count) return true;
    const TUnits& cat = Categories->Category(c);
    // A list index beyond the category is treated as no selection.
    if (in >= cat.count) in = -1;
    if (out >= cat.count) out = -1;

    // A category with a format of its own formats its results by it, wherever they go.
    struct TFormatScope {
        // The override holds for every return path of Convert and is reset by the destructor;
        // copying is deleted so no copy can reset it early.
        explicit TFormatScope(const TUnits& c) {
            if (c.ownFormat) ResultFormatOverride = c.format;
            // Money reads in cents unless the user chose otherwise.
            else if (c.index == CurrencyCat && CurrencyCat > 0) ResultFormatOverride = TResultFormat{3, 2};
        }
        ~TFormatScope() { ResultFormatOverride.reset(); }
        TFormatScope(const TFormatScope&) = delete;
        TFormatScope& operator=(const TFormatScope&) = delete;
    } formatScope(cat);

    // No selection gives factor 0; the converters stop at the -1 index before using it.
    const Extended inConv = in >= 0 ? cat.Unit(in + 1).factor : 0;
    const Extended outConv = out >= 0 ? cat.Unit(out + 1).factor : 0;

    int32_t inIdx = 0, outIdx = 0;
    // Codes are taken only in special categories, and only when both factors fit; otherwise both
    // stay 0.
    if (cat.special) {
        int32_t a = 0, b = 0;
        if (TruncateCode(inConv, a) && TruncateCode(outConv, b)) {
            inIdx = a;
            outIdx = b;
        }
    }

    std::string t = text;
    // Numbers text is left alone: there 'E' can be a digit, and appending would change the number.
    if (!t.empty() && c != NumbersCat) t = CompleteTrailingOperator(std::move(t));

    const TConvertFunc f = cat.convfunc ? cat.convfunc : LinearConvert;
    // Explicit kinds go straight to LinearConvertIn, since LinearConvert would read the window's
    // kinds instead.
    if (kinds && f == LinearConvert) return LinearConvertIn(*kinds, c, t, in, out, inConv, outConv, result);
    return f(c, t, in, out, inConv, outConv, inIdx, outIdx, result);
}

} // namespace

bool ConvertOne(int32_t c, const std::string& text, int32_t in, int32_t out, std::string& result) {
    return Convert(c, text, in, out, nullptr, result);
}

bool ConvertOne(int32_t c, const std::string& text, int32_t in, int32_t out, TPressureKinds kinds,
                std::string& result) {
    return Convert(c, text, in, out, &kinds, result);
}

int32_t TCategories::DoConversion() {
    if (!MainView || activecat < 1 || activecat > count) return 0;
    const std::string text = MainView->InputText();
    // The lists' rows stand for units; the conversion works on units (0-based here).
    const int in = InputUnit(MainView->InputIndex()) - 1;
    const int outRow = MainView->OutputIndex();
    std::string result;

    if (!(Config && Config->AllResults)) {
        // Without AllResults, only the selected row is converted; the return is 1 on success, 0 on
        // failure.
        const bool ok = ConvertOne(activecat, text, in, OutputUnit(outRow) - 1, result);
        MainView->SetOutputText(result);
        return ok ? 1 : 0;
    }
    int32_t succeeded = 0;
    // When the lists show the active category, the rows are its output list, which need not hold
    // every unit; otherwise there is one row per unit.
    const int32_t n = lists.category == activecat ? static_cast<int32_t>(lists.out.size()) : Category(activecat).count;
    for (int32_t r = 0; r < n; ++r) {
        // Every row is written even when it fails, so an error text replaces the old value.
        if (ConvertOne(activecat, text, in, OutputUnit(r) - 1, result)) ++succeeded;
        MainView->SetValueCell(r, result);
        // The selected row's result also fills the output box.
        if (r == outRow) MainView->SetOutputText(result);
    }
    return succeeded;
}

bool LinearConvert(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended InConv,
                   Extended OutConv, int32_t, int32_t, std::string& ResultText) {
    // As a category's convfunc, it ignores the unit codes and uses the pressure kinds the window
    // shows.
    return LinearConvertIn(ShownPressureKinds(), ActiveCat, InTxt, InLIdx, OutLIdx, InConv, OutConv, ResultText);
}

namespace {

bool LinearConvertIn(TPressureKinds kinds, int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx,
                     int32_t OutLIdx, Extended InConv, Extended OutConv, std::string& ResultText) {
    ResultText.clear();
    if (InTxt.empty() || InLIdx < 0 || OutLIdx < 0) return true;

    Extended v = 0;
    if (!EvaluateExpression(InTxt, v)) {
        ResultText = "invalid or incomplete expression";
        return false;
    }

    // v / InConv is the amount in base units, and OutConv scales it to the output: 5 with InConv
    // 1000 and OutConv 1 gives 0.005. A zero input factor gives a non-finite result, reported
    // below.
    Extended r = (v / InConv) * OutConv;
    if (!std::isfinite(r)) {
        ResultText = "result too large";
        return false;
    }

    const int pin = kinds.in;
    const int pout = kinds.out;
    // Between the two pressure kinds, the result shifts by one atmosphere expressed in the output
    // unit (1 / atmosphere factor base units times OutConv). Input kind 0 subtracts it; any other
    // input kind adds it.
    if (ActiveCat == PressureCat && pin != pout) {
        const int32_t atm = Categories && PressureCat >= 1 && PressureCat <= Categories->count
                                ? Categories->Category(PressureCat).GetUnitPos("atmosphere")
                                : -1;
        if (atm < 0) {
            ResultText = "error finding atmospheric value";
            return false;
        }
        const Extended a = (1.0L / Categories->Category(PressureCat).Unit(atm).factor) * OutConv;
        if (pin == 0) r = r - a;
        else r = r + a;
        // Checked after the shift, since a non-finite a carries into r.
        if (!std::isfinite(a) || !std::isfinite(r)) {
            ResultText = "result too large";
            return false;
        }
    }

    try {
        // FormatResult can throw; that is reported as a too-large result rather than passed on.
        ResultText = FormatResult(r);
    } catch (const std::exception&) {
        ResultText = "result too large";
        return false;
    }
    return true;
}

} // namespace
