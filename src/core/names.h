#pragma once
// Names of categories and units: UTF-8 text of at most 50 characters,
// compared with only the ASCII letters folded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


// Names are held as UTF-8; the limit is 50 characters (code points), not bytes.
using TString50 = std::string;
inline constexpr int NameLimit = 50;

// Returns the first 50 characters of s; every byte that is not part of a well-formed UTF-8
// sequence counts as one character.
TString50 ToString50(std::string_view s);

// Returns true when a and b are equal after turning a-z into A-Z; no other character is folded.
bool SameName(std::string_view a, std::string_view b);

// Returns s in double quotation marks, as messages name things.
std::string Quoted(std::string_view s);

// Returns s with the ASCII letters a-z turned into A-Z.
std::string AsciiUpper(std::string_view s);

// Returns s with the accented Latin letters written without their marks ("mètre" "metre",
// "Fuß" "Fuss", "Œ" "OE"); every other character stays.
std::string Unaccented(std::string_view s);

// The one well-formed UTF-8 sequence that starts at s[i]: returns its length in bytes and
// sets cp, or returns 0 when the byte there begins none.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp);

// Returns true when s is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view s);

// Returns the UTF-16 code units of s (invalid bytes become U+FFFD).
std::u16string ToUtf16(std::string_view s);

// Returns true for the characters that change how the text around them reads while showing
// nothing themselves: the format characters (bidirectional controls and marks, zero-width
// joiners and spaces, the byte order mark, tags, ...) and the line and paragraph separators.
bool IsFormatCharacter(char32_t c);

// Returns s with the signs that Unicode holds to be another character written as that
// character: the Kelvin sign (U+212A) as K, the ohm sign (U+2126) as Ω, the angstrom sign
// (U+212B) as Å. They look the same, and are typed and pasted for them.
std::string WithPlainLetters(std::string_view s);

// Returns the number of characters (code points) in s.
std::size_t Utf8Length(std::string_view s);

// Up to three of names close to what was typed: names that start with it first, then the
// names within a few edits of it, nearest first.
std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names);

// "; did you mean "a", "b" or "c"?" for messages, or nothing when there are no names.
std::string DidYouMean(const std::vector<std::string>& names);
