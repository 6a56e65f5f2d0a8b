/*
 * Checks how TLegacyIni reads old INI text: Parse builds it from a string and Load from a path,
 * then ReadInteger, ReadBool and ReadString look a key up by section and fall back to the caller's
 * default when the key is missing or its text does not fit.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "legacyini.h"

// Each text goes into a one-key file, so 99 marks a rejected value. Hexadecimal is read as 32 bits
// and wrapped, so 0xFFFFFFFF gives -1, while decimal 2147483648 is out of range; trailing text, as
// in 12abc or 1 2, rejects the whole value rather than reading a prefix.
TEST(LegacyIni, IntegersAreDecimalOrHexAndAnythingElseIsTheDefault) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12", 12},        {"-3", -3},          {"+4", 4},           {" 7 ", 7},
        {"0x1F", 31},      {"0X1f", 31},        {"$10", 99},         {"0xFFFFFFFF", -1},
        {"0x80000008", static_cast<int32_t>(0x80000008u)},          {"-0x10", -16},
        {"2147483647", 2147483647},             {"-2147483648", INT32_MIN},
        {"2147483648", 99}, {"0x100000000", 99}, {"", 99},           {"abc", 99},
        {"1.5", 99},       {"12abc", 99},       {"0x", 99},          {"1 2", 99},
        {"--1", 99},
    };
    for (const auto& c : cases) {
        const TLegacyIni ini = TLegacyIni::Parse(std::string("[Quantara]\nV=") + c.text + "\n");
        EXPECT_EQ(ini.ReadInteger("Quantara", "V", 99), c.expected) << '"' << c.text << '"';
    }
}

// ReadBool reads an integer: any nonzero value, such as 2, is true, zero in any base is false, and
// text that is no integer gives the default.
TEST(LegacyIni, BooleansAreIntegers) {
    const TLegacyIni ini = TLegacyIni::Parse("[S]\nZero=0\nOne=1\nTwo=2\nHex=0x0\nWord=true\n");
    EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
    EXPECT_TRUE(ini.ReadBool("S", "One", false));
    EXPECT_TRUE(ini.ReadBool("S", "Two", false));
    EXPECT_FALSE(ini.ReadBool("S", "Hex", true));
    // "true" is no integer: the default.
    EXPECT_FALSE(ini.ReadBool("S", "Word", false));
    EXPECT_TRUE(ini.ReadBool("S", "Word", true));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
}

// Only ';' starts a comment line, while '#' begins an ordinary key. A trailing backslash joins
// nothing, so the next line is its own key. A repeated key keeps its first value, and spaces
// around a value are trimmed while ';' inside it stays.
TEST(LegacyIni, ValuesAreTakenAsWritten) {
    const TLegacyIni ini = TLegacyIni::Parse(
        "; a comment\r\n"
        "[Quantara]\r\n"
        "CalcProgram =  C:\\Tools\\calc, the \"best\" one ; really \r\n"
        "Empty=\r\n"
        "Equals=a=b\r\n"
        "Continued=first \\\r\n"
        "second=line\r\n"
        "#Hash=kept\r\n"
        "Dup=first\r\n"
        "Dup=second\r\n"
        "no equals sign\r\n");
    EXPECT_EQ(ini.ReadString("Quantara", "CalcProgram", "d"), "C:\\Tools\\calc, the \"best\" one ; really");
    EXPECT_EQ(ini.ReadString("Quantara", "Empty", "d"), "");
    EXPECT_EQ(ini.ReadString("Quantara", "Equals", "d"), "a=b");
    EXPECT_EQ(ini.ReadString("Quantara", "Continued", "d"), "first \\");
    EXPECT_EQ(ini.ReadString("Quantara", "second", "d"), "line");
    EXPECT_EQ(ini.ReadString("Quantara", "#Hash", "d"), "kept");
    EXPECT_EQ(ini.ReadString("Quantara", "Dup", "d"), "first");
    EXPECT_EQ(ini.ReadString("Quantara", "Missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Nowhere", "CalcProgram", "d"), "d");
}

// One pair of matching quotes around the value goes, as the Windows profile functions read it.
TEST(LegacyIni, OneMatchingPairOfQuotesIsStripped) {
    // After trimming, quotes go only when both ends hold the same quote character. A lone quote,
    // mismatched ends or quotes inside the text stay, and spaces inside the quotes are kept.
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"\"C:\\calc.exe\"", "C:\\calc.exe"},
        {"'C:\\calc.exe'", "C:\\calc.exe"},
        {"  \"  padded  \"  ", "  padded  "},
        {"\"\"", ""},
        {"\"\"twice\"\"", "\"twice\""},
        {"\"", "\""},
        {"'", "'"},
        {"\"mixed'", "\"mixed'"},
        {"\"open only", "\"open only"},
        {"the \"best\" one", "the \"best\" one"},
    };
    for (const auto& c : cases) {
        const TLegacyIni ini = TLegacyIni::Parse(std::string("[Quantara]\nCalcProgram=") + c.written + "\n");
        EXPECT_EQ(ini.ReadString("Quantara", "CalcProgram", "d"), c.read) << c.written;
    }
    // Quotes are stripped before the integer is parsed, so the quoted 3 is read instead of the
    // default 1.
    EXPECT_EQ(TLegacyIni::Parse("[Quantara]\nViewType=\"3\"\n").ReadInteger("Quantara", "ViewType", 1), 3);
}

// A section met again later is not merged, so ViewType=4 and Precision=2 stay unseen. A key before
// any section cannot be reached, not even under the empty name.
TEST(LegacyIni, NamesIgnoreAsciiCaseAndTheFirstSectionCounts) {
    const TLegacyIni ini = TLegacyIni::Parse(
        "TopLevel=ignored\n"
        "[ quantara ]\nviewtype=3\n"
        "[Length]\nValue=1\n"
        "[QUANTARA]\nViewType=4\nPrecision=2\n");
    EXPECT_EQ(ini.ReadInteger("Quantara", "ViewType", 0), 3);
    EXPECT_EQ(ini.ReadInteger("Quantara", "Precision", 0), 0);
    EXPECT_EQ(ini.ReadString("LENGTH", "value", ""), "1");
    EXPECT_FALSE(ini.Value("", "TopLevel"));
}

// Text that is not valid UTF-8 is read as Windows-1252 and returned as UTF-8. A leading UTF-8
// byte-order mark is dropped, so the first section is still found.
TEST(LegacyIni, TextIsUtf8OrWindows1252) {
    const TLegacyIni ansi = TLegacyIni::Parse("[Area]\nCustom001Name=m\xB2 \x80\n");
    EXPECT_EQ(ansi.ReadString("Area", "Custom001Name", ""), "m\xC2\xB2 \xE2\x82\xAC");
    const TLegacyIni utf8 = TLegacyIni::Parse("\xEF\xBB\xBF[Area]\nCustom001Name=m\xC2\xB2\n");
    EXPECT_EQ(utf8.ReadString("Area", "Custom001Name", ""), "m\xC2\xB2");
}

TEST(LegacyIni, AMissingFileIsNotLoaded) { EXPECT_FALSE(TLegacyIni::Load("/nonexistent/dir/QUANTARA.INI")); }
