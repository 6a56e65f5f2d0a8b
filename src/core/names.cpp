#include "names.h"

#include <algorithm>

namespace {
// Length in bytes of the character starting at s[i]: a well-formed sequence, or 1 for a byte
// that does not begin one (which then stands for U+FFFD).
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t* cp) {
    char32_t value = 0;
    const std::size_t len = Utf8Sequence(s, i, value);
    if (len == 0) {
        if (cp) *cp = 0xFFFD;
        return 1;
    }
    if (cp) *cp = value;
    return len;
}
} // namespace

std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
    if (i >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    // The table of well-formed byte sequences: the lead byte fixes the length and the range
    // of the second byte, which shuts out overlong forms, surrogates and code points beyond
    // U+10FFFF; every later byte is 80..BF.
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b == 0xE0) { len = 3; lo = 0xA0; }
    else if (b >= 0xE1 && b <= 0xEC) len = 3;
    else if (b == 0xED) { len = 3; hi = 0x9F; }
    else if (b >= 0xEE && b <= 0xEF) len = 3;
    else if (b == 0xF0) { len = 4; lo = 0x90; }
    else if (b >= 0xF1 && b <= 0xF3) len = 4;
    else if (b == 0xF4) { len = 4; hi = 0x8F; }
    else return 0;
    if (s.size() - i < len) return 0;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < lo || second > hi) return 0;
    char32_t value = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        value = (value << 6) | (c & 0x3F);
    }
    cp = value;
    return len;
}

bool IsFormatCharacter(char32_t c) {
    // The format characters (general category Cf) of Unicode 15, and U+2028 and U+2029.
    static constexpr struct {
        char32_t first, last;
    } kRanges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [c](const auto& r) { return c >= r.first && c <= r.last; });
}

std::string WithPlainLetters(std::string_view s) {
    static constexpr struct {
        std::string_view sign, letter;
    } kSigns[] = {
        {"\xE2\x84\xAA", "K"},        // Kelvin sign
        {"\xE2\x84\xA6", "\xCE\xA9"}, // ohm sign: capital omega
        {"\xE2\x84\xAB", "\xC3\x85"}, // angstrom sign: capital A with ring
    };
    std::string out(s);
    // All three signs begin with the same two bytes.
    if (out.find("\xE2\x84") == std::string::npos) return out;
    for (const auto& [sign, letter] : kSigns)
        for (std::size_t at = out.find(sign); at != std::string::npos; at = out.find(sign, at + letter.size()))
            out.replace(at, sign.size(), letter);
    return out;
}

bool IsUtf8(std::string_view s) {
    char32_t cp = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Utf8Sequence(s, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

TString50 ToString50(std::string_view s) {
    // Every character takes at least one byte, so a text of at most 50 bytes fits whole.
    if (s.size() <= static_cast<std::size_t>(NameLimit)) return std::string(s);
    std::size_t i = 0;
    int chars = 0;
    while (i < s.size() && chars < NameLimit) {
        i += SequenceLength(s, i, nullptr);
        ++chars;
    }
    return std::string(s.substr(0, i));
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x == y) continue;
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

std::string Quoted(std::string_view s) {
    std::string r;
    r.reserve(s.size() + 2);
    r += '"';
    r += s;
    r += '"';
    return r;
}

std::string AsciiUpper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return r;
}

std::u16string ToUtf16(std::string_view s) {
    std::u16string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        i += SequenceLength(s, i, &cp);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(cp));
        }
    }
    return r;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) i += SequenceLength(s, i, nullptr);
    return n;
}

namespace {
// The distance when it is at most limit, otherwise something above limit: no row has a value
// below the least of the row before, so a row wholly above limit ends the count.
std::size_t EditDistance(const std::u16string& a, const std::u16string& b, std::size_t limit) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least > limit) return limit + 1;
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names) {
    const std::u16string key = ToUtf16(AsciiUpper(typed));
    const std::size_t tolerance = std::max<std::size_t>(2, key.size() / 3);
    struct Candidate {
        bool prefix;
        std::size_t distance;
        std::size_t position;
    };
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::u16string name = ToUtf16(AsciiUpper(names[i]));
        const bool prefix = !key.empty() && name.compare(0, key.size(), key) == 0;
        // Suggestions are looked for as the user types, among every unit name: what cannot
        // come within the tolerance is not measured in full.
        if (prefix) {
            found.push_back({true, name.size() - key.size(), i});
            continue;
        }
        const std::size_t gap = name.size() > key.size() ? name.size() - key.size() : key.size() - name.size();
        if (gap > tolerance) continue;
        const std::size_t distance = EditDistance(key, name, tolerance);
        if (distance <= tolerance) found.push_back({false, distance, i});
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.prefix != b.prefix) return a.prefix;
        return a.distance < b.distance;
    });
    std::vector<std::string> result;
    for (std::size_t i = 0; i < found.size() && i < 3; ++i) result.push_back(names[found[i].position]);
    return result;
}

std::string DidYouMean(const std::vector<std::string>& close) {
    if (close.empty()) return "";
    std::string s = "; did you mean ";
    for (std::size_t i = 0; i < close.size(); ++i) {
        if (i > 0) s += i + 1 == close.size() ? " or " : ", ";
        s += Quoted(close[i]);
    }
    return s + "?";
}

std::string Unaccented(std::string_view s) {
    // U+00C0 to U+00FF, then the few letters of Latin Extended-A that French uses.
    static constexpr const char* kLatin1[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
        "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t len = Utf8Sequence(s, i, cp);
        const char* plain = nullptr;
        if (cp >= 0xC0 && cp <= 0xFF) plain = kLatin1[cp - 0xC0];
        else if (cp == 0x152) plain = "OE";
        else if (cp == 0x153) plain = "oe";
        else if (cp == 0x178) plain = "Y";
        if (len > 0 && plain) {
            out += plain;
            i += len;
        } else {
            const std::size_t n = len > 0 ? len : 1;
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}
