#pragma once
// The legacy settings file: Windows INI text, read only. Section and key names match without
// regard to ASCII case; the first occurrence of a section or key counts. A value is the text
// after the first "=", blanks around it removed, and one pair of matching quotes (' or ")
// around it removed; nothing else is interpreted: no escapes, no inline comments, no
// continuation lines, no lists. Lines starting with ";" are comments. Text that is not
// UTF-8 is taken as Windows-1252.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class TLegacyIni {
public:
    static TLegacyIni Parse(std::string_view text);
    // Nothing when the file cannot be opened or read.
    static std::optional<TLegacyIni> Load(const std::string& path);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key, const std::string& def) const;
    // Decimal, or hexadecimal after "0x", with an optional sign; anything else, or a
    // decimal number outside 32 bits, reads as the default. Hexadecimal takes 32 bits, so
    // 0xFFFFFFFF is -1.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    // An integer: 0 is false, anything else true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_; // upper-cased names
};

// Parses an integer the way the legacy file writes them; nothing when the text is not one.
std::optional<int32_t> ParseLegacyInteger(std::string_view text);
