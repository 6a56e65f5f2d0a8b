#include "names.h"

namespace {
// Length in bytes of the UTF-8 sequence starting at s[i], or 1 when it is malformed.
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t* cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    char32_t value = b;
    if (b >= 0xF0 && b <= 0xF4) { len = 4; value = b & 0x07; }
    else if (b >= 0xE0) { len = 3; value = b & 0x0F; }
    else if (b >= 0xC2 && b < 0xE0) { len = 2; value = b & 0x1F; }
    else { if (cp) *cp = b < 0x80 ? b : 0xFFFD; return 1; }
    if (i + len > s.size()) { if (cp) *cp = 0xFFFD; return 1; }
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) { if (cp) *cp = 0xFFFD; return 1; }
        value = (value << 6) | (c & 0x3F);
    }
    if (cp) *cp = value;
    return len;
}
} // namespace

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
