/*
 * Reads legacy INI text into upper-cased section and key maps and answers typed lookups from them.
 * Load reads a whole file in binary and passes it to Parse, which drops a UTF-8 byte-order mark,
 * converts text that IsUtf8 rejects from Windows-1252 and then splits it into lines. ReadString,
 * ReadInteger and ReadBool all go through Value and fall back to the caller's default.
 */
#include "legacyini.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "names.h"

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// As the Windows profile functions read a value: one pair of matching quotes around it goes.
std::string_view Unquote(std::string_view s) {
    // Quotes must match: 'abc" keeps both, and a value that is a single quote character stays as
    // it is.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Callers pass at most 0xFFFF (a byte or a table entry), so one to three bytes suffice; 0xE9, for
// example, gives C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Each byte becomes one code point: 0x80-0x9F go through the table, and every other byte keeps its
// own value.
std::string FromWindows1252(std::string_view s) {
    // 0x80-0x9F; the five undefined codes keep their own value.
    static const uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c);
    }
    return out;
}

} // namespace

std::optional<int32_t> ParseLegacyInteger(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    // The sign is taken before the 0x prefix, so "-0x10" is accepted; from_chars must then consume
    // all the rest, which rejects inner blanks.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    // Hexadecimal is a 32-bit pattern: 0xFFFFFFFF becomes -1, and a minus negates in unsigned
    // arithmetic, so -0x1 is -1 too.
    if (base == 16) {
        if (v > 0xFFFFFFFFull) return std::nullopt;
        const auto bits = static_cast<int32_t>(static_cast<uint32_t>(v));
        return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(bits)) : bits;
    }
    if (negative) {
        // 2147483648 is accepted only with a minus, giving the smallest int32_t.
        if (v > 2147483648ull) return std::nullopt;
        return static_cast<int32_t>(-static_cast<int64_t>(v));
    }
    if (v > 2147483647ull) return std::nullopt;
    return static_cast<int32_t>(v);
}

TLegacyIni TLegacyIni::Parse(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string converted;
    if (!IsUtf8(text)) {
        converted = FromWindows1252(text);
        text = converted;
    }

    TLegacyIni ini;
    std::map<std::string, std::string>* section = nullptr;
    bool skipSection = false; // a repeated section: its keys are never looked at
    std::size_t pos = 0;
    // The <= makes the final line count even without a newline; a trailing newline then gives one
    // empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header without ']' takes the rest of the line as its name.
            const std::string name = AsciiUpper(Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            // Tested before operator[] adds the entry; a repeated header still sets section, so
            // its keys are read past and ignored.
            skipSection = ini.sections_.count(name) > 0;
            section = &ini.sections_[name];
            continue;
        }
        const std::size_t eq = line.find('=');
        // Lines without '=' and keys before the first header are dropped.
        if (eq == std::string_view::npos || !section || skipSection) continue;
        const std::string key = AsciiUpper(Trim(line.substr(0, eq)));
        if (key.empty()) continue;
        // emplace keeps the first value of a repeated key.
        section->emplace(key, std::string(Unquote(Trim(line.substr(eq + 1)))));
    }
    return ini;
}

std::optional<TLegacyIni> TLegacyIni::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return Parse(text);
}

std::optional<std::string> TLegacyIni::Value(std::string_view section, std::string_view key) const {
    const auto s = sections_.find(AsciiUpper(section));
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.find(AsciiUpper(key));
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

std::string TLegacyIni::ReadString(std::string_view section, std::string_view key, const std::string& def) const {
    return Value(section, key).value_or(def);
}

int32_t TLegacyIni::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    const auto v = Value(section, key);
    if (!v) return def;
    // A present value that does not parse, such as "12abc", also gives def.
    return ParseLegacyInteger(*v).value_or(def);
}

bool TLegacyIni::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // The default goes in as 1 or 0, so an unparsable value returns it unchanged.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}
