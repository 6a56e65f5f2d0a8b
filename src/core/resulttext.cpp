/*
 * Recognises the error texts a conversion writes instead of a value: first by exact match against
 * ten fixed texts, then by the pattern "invalid base-N number", where N is one or more decimal
 * digits.
 */
#include "resulttext.h"

#include <array>
#include <string_view>

bool IsConversionErrorText(const std::string& text) {
    static constexpr std::array<std::string_view, 10> fixed{
        "invalid or incomplete expression",
        "result too large",
        "error finding atmospheric value",
        "source value must be >= 0 and <= 100 percent",
        "source value must be >= 0 and < 90 degrees",
        "invalid binary number",
        "invalid octal number",
        "invalid decimal number",
        "invalid hexadecimal number",
        "invalid Roman numeral",
    };
    for (const std::string_view e : fixed)
        if (text == e) return true;
    // "invalid base-N number" for the other bases of "Numbers".
    constexpr std::string_view head = "invalid base-", tail = " number";
    const std::string_view t = text;
    // Needs at least one character between head and tail, so "invalid base- number" is refused.
    if (t.size() <= head.size() + tail.size() || t.substr(0, head.size()) != head ||
        t.substr(t.size() - tail.size()) != tail)
        return false;
    const std::string_view digits = t.substr(head.size(), t.size() - head.size() - tail.size());
    // Only the characters are checked, not the base they spell: "invalid base-36 number" and
    // "invalid base-007 number" both count.
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}
