#pragma once
// The expression evaluator of the input field. It computes in double precision; a plain number
// on its own is read to the full 80 bits. MAX and MIN
// separate their two arguments with ";" when the decimal separator is "," and with "," otherwise.
#include <string>
#include <string_view>

#include "extended.h"

class TParser {
public:
    explicit TParser(std::string decimalSeparator = ".") : decimal_(std::move(decimalSeparator)) {}

    // Evaluates text. Returns false, leaving value unchanged, when the text is not a
    // valid expression or its value is not finite. Never throws.
    bool Evaluate(std::string_view text, Extended& value) const noexcept;

    const std::string& DecimalSeparator() const { return decimal_; }
    void SetDecimalSeparator(std::string s) { decimal_ = std::move(s); }

private:
    std::string decimal_;
};

// Evaluates text with the program's decimal separator (NumberSeparators.decimal).
bool EvaluateExpression(std::string_view text, Extended& value) noexcept;
