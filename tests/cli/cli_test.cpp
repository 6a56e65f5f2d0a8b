// quantara-cli run as a separate process, as a user or a script would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "names.h"

namespace {

// What one run of the program gave back: its standard output, the standard error read from a file,
// and its exit status. The code stays -1 when popen failed or the process did not exit normally.
struct TRun {
    std::string out;
    std::string err;
    int code = -1;
};

// Wraps a word in single quotes for /bin/sh. Each quote inside becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'. Every other byte passes through literally, including control
// characters the tests send on purpose.
std::string ShellQuote(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += "'\\''";
        else r += c;
    }
    return r + "'";
}

// Reads in binary mode so the dump's "\r\n" line ends are compared exactly. A file that cannot be
// opened yields an empty string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The catalogue dump with factors, checked in beside the catalogue's tests.
std::filesystem::path GoldenDump() {
    // Found from this source file's own path, tests/cli/ up to tests/ and then into
    // catalogue/golden. The source tree must therefore still be at that path when the tests run.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "catalogue" / "golden" / "dump_factors.txt";
}

class CliTest : public ::testing::Test {
protected:
    // Tests are skipped, not failed, when QUANTARA_CLI does not name the program. Otherwise each
    // test gets its own temporary directory named from the test name and the process id, so runs
    // in parallel do not share files.
    void SetUp() override {
        const char* cli = std::getenv("QUANTARA_CLI");
        if (!cli || !*cli) GTEST_SKIP() << "QUANTARA_CLI is not set (run the tests through ctest)";
        cli_ = cli;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("quantara_cli_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    // A skipped test never set dir_, so only directories this fixture made are removed, with
    // everything written into them.
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // Runs the program through the shell with every argument quoted. Standard output is read
    // through the pipe. Standard error goes to a file in dir_, because popen gives only one
    // stream, and that file is read after pclose so it is complete.
    TRun Run(const std::vector<std::string>& args) const {
        // In English, whatever language the shell running the tests speaks.
        std::string command = "LANGUAGE= LC_ALL=C " + ShellQuote(cli_);
        for (const std::string& a : args) {
            command += ' ';
            command += ShellQuote(a);
        }
        const std::filesystem::path errFile = dir_ / "stderr.txt";
        command += " 2>";
        command += ShellQuote(errFile.string());
        TRun r;
        // If the shell cannot be started, the TRun goes back as it was made: empty texts and code
        // -1.
        FILE* p = ::popen(command.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        const int status = ::pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = ReadFile(errFile);
        return r;
    }

    std::string cli_;
    std::filesystem::path dir_;
};

// Turns a brace list of literals into the vector<string> that the rows and Run take.
std::vector<std::string> Args(std::initializer_list<const char*> words) {
    return std::vector<std::string>(words.begin(), words.end());
}

// One conversion per category with the default format. Each expected value follows from the
// unit factors by hand: e.g. "acre" is foot² / (9 × 30.25 × 16 × 2.5 × 4), so 1 acre is
// 43560 foot²; 0 psi absolute is minus one atmosphere, 101325 Pa × 0.00014503773773 psi/Pa.
TEST_F(CliTest, ConvertsInEveryCategory) {
    struct Row {
        const char *category, *value, *from, *to, *expected;
    };
    const Row rows[] = {
        {"Length", "1", "mile", "meter", "1609.344"},
        {"Area", "1", "acre", "foot²", "43560"},
        {"Volume", "1", "gallon", "inch³", "231"},
        {"Volume - Dry", "1", "bushel", "pint", "64"},
        {"Time", "1", "week", "hour", "168"},
        {"Speed", "36", "kilometer/hour", "meter/second", "10"},
        {"Mass", "1", "pound", "kilogram", "0.45359237"},
        {"Density", "1", "gram/centimeter³", "kilogram/meter³", "1000"},
        {"Force", "1", "newton", "dyne", "100000"},
        {"Energy", "1", "kilowatt-hour", "kilojoule", "3600"},
        {"Power", "1", "calorie/second (thermochemical)", "watt", "4.184"},
        {"Pressure", "1", "bar", "pascal", "100000"},
        {"Flow", "1", "gallon/second", "gallon/minute", "60"},
        {"Temperature", "100", "Celsius", "Fahrenheit", "212"},
        {"Temperature Interval", "9", "Fahrenheit", "Celsius", "5"},
        {"Thermal Expansion", "9", "length/length/Celsius", "length/length/Fahrenheit", "5"},
        {"Acceleration", "1", "gravitational", "meter/second²", "9.80665"},
        {"Angle", "100", "percent grade", "degree", "45"},
        {"Angular Velocity", "1", "revolution/minute", "degree/second", "6"},
        {"Luminance", "1", "stilb", "candela/meter²", "10000"},
        {"Illumination", "1", "flame", "foot-candle", "4"},
        {"Numbers", "FF", "hexadecimal", "binary", "11111111"},
        {"Fractions", "0.75", "-", "fraction", "3/4"},
        {"Data Storage", "1", "kilobyte", "byte", "1024"},
        {"Data Transfer", "1", "kilobyte/second", "byte/second", "1000"},
        {"Dynamic Viscosity", "1", "poise", "centipoise", "100"},
        {"Kinematic Viscosity", "1", "stoke", "centistoke", "100"},
        {"Conductance", "1", "siemens", "millisiemens", "1000"},
        {"Capacitance", "1", "farad", "abfarad", "1E-009"},
        {"Charge", "1", "ampere-hour", "coulomb", "3600"},
        {"Thermal Conductivity", "1", "BTU/hour-foot-°F", "BTU-inch/hour-foot²-°F", "12"},
        {"Radiation - Activity", "1", "curie", "becquerel", "3.7E010"},
        {"Radiation - Exposure", "1", "sievert", "rem", "100"},
        {"Radiation - Absorbed Dose", "1", "gray", "rad", "100"},
        {"Fuel Efficiency", "10", "liters/100 kilometers", "miles/gallon", "23.52145833"},
        {"Specific Heat", "1", "BTU/pound °F", "kilojoule/kilogram °K", "4.1868"},
        {"Latent Heat", "1", "BTU/pound", "kilojoule/kilogram", "2.326"},
        {"HVAC Efficiency", "1", "kilowatt/ton", "energy efficiency ratio", "12"},
        {"Hydrometer", "10", "°API", "specific gravity (60°F/60°F)", "1"},
        {"Magnetomotive Force", "1", "kiloampere turn", "ampere turn", "1000"},
        {"Magnetic Field Strength", "1", "kiloampere/meter", "ampere/meter", "1000"},
        {"Magnetic Flux", "1", "weber", "maxwell", "100000000"},
        {"Magnetic Flux Density", "1", "tesla", "gauss", "10000"},
        {"Frequency", "90", "revolution/minute", "hertz", "1.5"},
        {"Electric Current", "1", "ampere", "statampere", "2997924580"},
        {"Electric Potential", "1", "statvolt", "volt", "299.792458"},
        {"Electrical Resistance", "4.7", "kiloohm", "ohm", "4700"},
        {"Inductance", "1", "abhenry", "nanohenry", "1"},
        {"Typography", "12", "point", "pixel", "16"},
    };
    // Lines of "list" are split on '\n'. A last line without a newline would be dropped and so
    // never found missing.
    std::set<std::string> listed;
    const std::string list = Run({"list"}).out;
    for (std::size_t at = 0, end; (end = list.find('\n', at)) != std::string::npos; at = end + 1)
        listed.insert(list.substr(at, end - at));
    for (const Row& r : rows) listed.erase(r.category);
    // Currency is left out because its result depends on a stored rates file, which
    // CurrencyAtTheStoredRates sets up.
    listed.erase("Currency"); // converts at the stored rates: CurrencyAtTheStoredRates
    EXPECT_TRUE(listed.empty()) << "no conversion for " << ::testing::PrintToString(listed);
    for (const Row& r : rows) {
        const TRun run = Run({"convert", r.category, r.value, r.from, r.to});
        // Standard output must be exactly the result and one newline, with the exit code 0.
        // Standard error is shown only to explain a failure.
        EXPECT_EQ(run.out, std::string(r.expected) + "\n") << r.category << ": " << run.err;
        EXPECT_EQ(run.code, 0) << r.category;
    }
}

// Options, the absolute/gauge shift, name matching and negative values.
TEST_F(CliTest, OptionsAndValues) {
    struct Row {
        std::vector<std::string> args;
        const char* expected;
    };
    // Each row holds only what follows "convert". The loop adds that word, so a row reads as the
    // user's own arguments.
    const Row rows[] = {
        {Args({"--format", "scientific", "Length", "1", "mile", "meter"}), "1.609E+003"},
        {Args({"--format", "scientific", "--decimals", "0", "Length", "1", "mile", "meter"}), "1.6E+003"},
        {Args({"--format", "fixed", "--decimals", "2", "Length", "1", "mile", "meter"}), "1609.34"},
        {Args({"--format=fixed", "--decimals=0", "Length", "1", "mile", "meter"}), "1609"},
        {Args({"--format", "thousands", "--decimals", "2", "Length", "1", "mile", "meter"}), "1,609.34"},
        {Args({"--format", "thousands", "--decimals", "1", "--decimal-separator", ",", "--thousands-separator", ".",
               "Length", "1,5", "mile", "meter"}),
         "2.414,0"},
        // Without a thousands separator of its own, a decimal comma groups with the full stop.
        {Args({"--format", "thousands", "--decimals", "1", "--decimal-separator", ",", "Length", "1,5", "mile",
               "meter"}),
         "2.414,0"},
        {Args({"--decimals", "2", "Length", "1", "mile", "meter"}), "1609.344"}, // auto ignores the decimals
        // 0 psi absolute is one atmosphere below 0 psi gauge; 0 Pa gauge is 101325 Pa absolute.
        {Args({"--pressure-out", "gauge", "Pressure", "0", "psi", "psi"}), "-14.69594878"},
        {Args({"--pressure-in", "gauge", "Pressure", "0", "pascal", "pascal"}), "101325"},
        {Args({"--pressure-in", "gauge", "--pressure-out", "gauge", "Pressure", "0", "psi", "psi"}), "0"},
        // The shift belongs to "Pressure" alone.
        {Args({"--pressure-out", "gauge", "Length", "0", "meter", "meter"}), "0"},
        {Args({"LENGTH", "1", "MILE", "Meter"}), "1609.344"},
        {Args({"Length", "-5", "mile", "meter"}), "-8046.72"},
        {Args({"Length", "-.5", "mile", "meter"}), "-804.672"},
        {Args({"--", "Length", "-(2+3)", "mile", "meter"}), "-8046.72"},
        {Args({"Length", "2*", "mile", "meter"}), "3218.688"}, // completed as 2*1
        {Args({"Length", "", "mile", "meter"}), ""},
        {Args({"Fractions", "2.5", "-", "mixed number"}), "2+1/2"},
        {Args({"Fractions", "3/4", "-", "decimal number"}), "0.75"},
        {Args({"Numbers", "1E", "hexadecimal", "decimal"}), "30"}, // no completion of the "E"
    };
    for (const Row& r : rows) {
        std::vector<std::string> args = {"convert"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const TRun run = Run(args);
        EXPECT_EQ(run.out, std::string(r.expected) + "\n") << ::testing::PrintToString(r.args) << " " << run.err;
        EXPECT_EQ(run.code, 0) << ::testing::PrintToString(r.args);
    }
}

// A conversion that fails still prints its message on standard output and exits 1. This is unlike
// wrong usage, which prints nothing there and exits 2.
TEST_F(CliTest, ErrorsOfTheConversionPrintTheTextAndExitOne) {
    struct Row {
        std::vector<std::string> args;
        const char* expected;
    };
    const Row rows[] = {
        {Args({"Length", "1x", "mile", "meter"}), "invalid or incomplete expression"},
        {Args({"Length", "1 2", "mile", "meter"}), "invalid or incomplete expression"},
        {Args({"Numbers", "12", "binary", "decimal"}), "invalid binary number"},
        {Args({"Numbers", "8000000000000000", "hexadecimal", "decimal"}), "result too large"},
        {Args({"Angle", "2", "sine", "degree"}), "result too large"},
        {Args({"Angle", "90", "degree", "percent grade"}), "source value must be >= 0 and < 90 degrees"},
    };
    for (const Row& r : rows) {
        std::vector<std::string> args = {"convert"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const TRun run = Run(args);
        EXPECT_EQ(run.out, std::string(r.expected) + "\n") << ::testing::PrintToString(r.args);
        EXPECT_EQ(run.code, 1) << ::testing::PrintToString(r.args);
    }
}

// With --all each line is a unit name, a tab and the result, in the order "list" shows the units.
TEST_F(CliTest, AllResultsListsEveryUnitInListOrder) {
    const TRun t = Run({"convert", "--all", "Temperature", "100", "Celsius"});
    EXPECT_EQ(t.out, "Celsius\t100\nFahrenheit\t212\nKelvin\t373.15\nRankine\t671.67\nRéaumur\t80\n");
    EXPECT_EQ(t.code, 0);

    const TRun f = Run({"convert", "--all", "Fractions", "0.75", "-"});
    // For 0.75 "mixed number" prints "3/4", the same as "fraction", because there is no whole part
    // to put before it.
    EXPECT_EQ(f.out, "fraction\t3/4\nmixed number\t3/4\ndecimal number\t0.75\n");

    // One unit failing is not a failure of the command...
    const TRun a = Run({"convert", "--all", "Angle", "90", "degree"});
    EXPECT_NE(a.out.find("\nright angle\t1\n"), std::string::npos);
    EXPECT_NE(a.out.find("\npercent grade\tsource value must be >= 0 and < 90 degrees\n"), std::string::npos);
    EXPECT_EQ(a.code, 0);
    // ...every unit failing is.
    const TRun bad = Run({"convert", "--all", "Angle", "101", "percent grade"});
    EXPECT_NE(bad.out.find("degree\tsource value must be >= 0 and <= 100 percent\n"), std::string::npos);
    // The status is 1 only because every line is an error. The degree line above checks one of
    // them by its text.
    EXPECT_EQ(bad.code, 1);

    const TRun d = Run({"convert", "--all", "Data Transfer", "1", "byte/second"});
    // One line per unit, so the count of newlines pins the number of units in Data Transfer. rfind
    // at position 0 checks that the output begins with these two lines.
    EXPECT_EQ(std::count(d.out.begin(), d.out.end(), '\n'), 145);
    EXPECT_EQ(d.out.rfind("bit/second\t8\nbyte/second\t1\n", 0), 0u);
}

// A misspelt category or unit ends with exit code 2 and nothing on standard output, and the
// suggestion goes to standard error.
TEST_F(CliTest, UnknownNamesAreNamedWithCloseSuggestions) {
    const TRun c = Run({"convert", "Lenght", "1", "mile", "meter"});
    EXPECT_EQ(c.code, 2);
    EXPECT_EQ(c.out, "");
    EXPECT_NE(c.err.find("unknown category \"Lenght\"; did you mean \"Length\""), std::string::npos) << c.err;

    const TRun u = Run({"convert", "Length", "1", "mlie", "meter"});
    EXPECT_EQ(u.code, 2);
    EXPECT_NE(u.err.find("unknown unit \"mlie\" in category \"Length\"; did you mean \"mile\""), std::string::npos)
        << u.err;

    // A prefix finds long names that are many edits away, the shortest first.
    const TRun p = Run({"convert", "Data Transfer", "1", "ethernet", "byte/second"});
    EXPECT_EQ(p.code, 2);
    EXPECT_NE(p.err.find("\"ethernet (gigabit)\", \"ethernet (10 megabit)\" or \"ethernet (10 gigabit)\""),
              std::string::npos)
        << p.err;

    const TRun l = Run({"list", "Presure"});
    EXPECT_EQ(l.code, 2);
    EXPECT_NE(l.err.find("did you mean \"Pressure\""), std::string::npos) << l.err;

    // A name close to nothing still gets the "unknown unit" message, but with no "did you mean"
    // part.
    const TRun none = Run({"convert", "Length", "1", "mile", "qqqqqqqqqqqq"});
    EXPECT_EQ(none.code, 2);
    EXPECT_NE(none.err.find("unknown unit \"qqqqqqqqqqqq\""), std::string::npos);
    EXPECT_EQ(none.err.find("did you mean"), std::string::npos);
}

// The status must tell about the text printed: a value with RND fails half the time, so a
// second evaluation for the status would disagree with the first about as often.
TEST_F(CliTest, StatusFollowsThePrintedResult) {
    // 24 runs make it likely that both an error and a number are seen. Each time, the exit code
    // must match the text that was actually printed.
    for (int i = 0; i < 24; ++i) {
        const TRun run = Run({"convert", "Length", "SQRT(RND-0.5)", "meter", "meter"});
        // The two texts that mean a failed conversion are recognised by exact match. Any other
        // output counts as a result and must exit 0.
        const bool error = run.out == "invalid or incomplete expression\n" || run.out == "result too large\n";
        EXPECT_EQ(run.code, error ? 1 : 0) << run.out;
    }
}

// Names and values typed by the user come back in messages without anything a terminal
// would act on, and at most 60 characters of them.
TEST_F(CliTest, TypedTextInMessagesIsEscapedAndCut) {
    // Exactly 60 characters are shown whole, and 61 get cut with "…". The cases show that escapes
    // count toward the 60. For example, 58 x's and ESC would need 58 + 4 = 62, so the escape is
    // dropped whole, not split. "--" and 58 y's fill the 60 in the option message.
    const std::string sixty(60, 'x');
    const struct {
        std::vector<std::string> args;
        std::string shown;
    } cases[] = {
        {{"convert", "Len\x1B[2Jgth", "1", "mile", "meter"}, "unknown category \"Len\\x1B[2Jgth\""},
        {{"convert", "Length", "1", "mi\nle\t\x7F", "meter"}, "unknown unit \"mi\\nle\\t\\x7F\""},
        {{"convert", "Length", "1", "mile", "\xC2\x9B" "31m"}, "unknown unit \"\\u009B31m\""},
        {{"convert", "Length", "1", "mile", "\x9B" "31m\xFF"}, "unknown unit \"\\x9B31m\\xFF\""},
        {{"convert", "Length", "1", "mile", "back\\slash"}, "unknown unit \"back\\\\slash\""},
        {{"convert", "Length", "1", "mile", "grün"}, "unknown unit \"grün\""},
        {{"convert", sixty, "1", "mile", "meter"}, "unknown category \"" + sixty + "\""},
        {{"convert", sixty + "y", "1", "mile", "meter"}, "unknown category \"" + sixty + "…\""},
        {{"convert", std::string(100000, 'x'), "1", "mile", "meter"}, "unknown category \"" + sixty + "…\""},
        {{"convert", std::string(58, 'x') + "\x1B", "1", "mile", "meter"},
         "unknown category \"" + std::string(58, 'x') + "…\""},
        {{"list", "--" + std::string(100000, 'y')}, "unknown option --" + std::string(58, 'y') + "…"},
        {{"convert", "--format", "\x1B]0;title\x07", "Length", "1", "mile", "meter"},
         "not \"\\x1B]0;title\\x07\""},
        // Format characters could turn the message around or hide part of it.
        {{"convert", "Length", "1", "mile", "\xE2\x80\xAE" "tf"}, "unknown unit \"\\u202Etf\""},
        {{"convert", "Len\xE2\x80\x8Bgth", "1", "mile", "meter"}, "unknown category \"Len\\u200Bgth\""},
        {{"convert", "Length", "1", "mile", "\xE2\x81\xA6" "met\xE2\x81\xA9" "er\xEF\xBB\xBF"},
         "unknown unit \"\\u2066met\\u2069er\\uFEFF\""},
        {{"convert", "Length", "1", "mi\xE2\x80\xA8le", "meter"}, "unknown unit \"mi\\u2028le\""},
        {{"convert", "Length", "1", "mile", "met\xC2\xAD" "er"}, "unknown unit \"met\\u00ADer\""},
        {{"convert", "Length", "1", "mile", "m\xF3\xA0\x81\x81"}, "unknown unit \"m\\U000E0041\""},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.args);
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err.substr(0, 300);
        // Even for an argument of 100000 bytes, standard error must stay under 2000 bytes. This
        // shows the cut happens before the text is written.
        EXPECT_LT(run.err.size(), 2000u);
        EXPECT_TRUE(IsUtf8(run.err)) << run.err.substr(0, 300);
        // Checks every byte of standard error. There must be no C0 control but newline, no DEL,
        // and no C1 control in its two-byte UTF-8 form (C2 followed by 80 to 9F).
        for (std::size_t i = 0; i < run.err.size(); ++i) {
            const auto b = static_cast<unsigned char>(run.err[i]);
            const bool c1 = b == 0xC2 && i + 1 < run.err.size() && static_cast<unsigned char>(run.err[i + 1]) < 0xA0;
            EXPECT_FALSE((b < 0x20 && b != '\n') || b == 0x7F || c1) << "byte " << i << " of " << run.err;
            char32_t cp = 0;
            // Only multibyte sequences are decoded and checked against IsFormatCharacter. The
            // single-byte controls are already covered by the test just above.
            if (Utf8Sequence(run.err, i, cp) > 1) {
                EXPECT_FALSE(IsFormatCharacter(cp)) << "byte " << i << " of " << run.err;
            }
        }
    }
}

// A conversion in words prints the result and the target unit's name, formatted as convert
// formats; the words may come as one argument or several.
TEST_F(CliTest, ConvertsPhrases) {
    struct Row {
        std::vector<std::string> args;
        const char* out;
        int code;
    };
    const Row rows[] = {
        {Args({"5 mi to km"}), "8.04672 kilometer\n", 0},
        {Args({"5", "mi", "to", "km"}), "8.04672 kilometer\n", 0},
        {Args({"100 °F in °C"}), "37.77777778 Celsius\n", 0},
        {Args({"1 GiB to MB"}), "1073.741824 megabyte (10^6 bytes)\n", 0},
        {Args({"3 pt to L"}), "1.419529419 liter\n", 0},
        {Args({"-40", "°F", "to", "°C"}), "-40 Celsius\n", 0},
        {Args({"0 psig to kPa"}), "101.325 kilopascal\n", 0},
        {Args({"FF hex to bin"}), "11111111 binary\n", 0},
        {Args({"--format", "fixed", "--decimals", "2", "5 mi to km"}), "8.05 kilometer\n", 0},
        {Args({"--decimal-separator", ",", "1,5 km to m"}), "1500 meter\n", 0},
        // no separator asked for: a comma the full stop cannot read is a decimal comma
        {Args({"0,375 km to m"}), "375 meter\n", 0},
        {Args({"0,375 as fraction"}), "3/8 fraction\n", 0},
        {Args({"1,500 m to km"}), "1.5 kilometer\n", 0},
        {Args({"1/0 m to km"}), "invalid or incomplete expression\n", 1},
        {Args({"12 pt to px"}), "16 pixel\n", 0},
        {Args({"60 rpm to Hz"}), "1 hertz\n", 0},
        {Args({"60rpm", "in", "hz"}), "1 hertz\n", 0},
        {Args({"5 kilohm to ohm"}), "5000 ohm\n", 0},
        {Args({"3 megohm in ohms"}), "3000000 ohm\n", 0},
        {Args({"4.7 kOhm to \xCE\xA9"}), "4700 ohm\n", 0},
        {Args({"250 mA to A"}), "0.25 ampere\n", 0},
        {Args({"2.4 GHz to MHz"}), "2400 megahertz\n", 0},
    };
    // Each row gives exact standard output and exit code. Standard error is only shown, because
    // some phrases also write which reading was chosen.
    for (const Row& r : rows) {
        const TRun run = Run(r.args);
        EXPECT_EQ(run.out, r.out) << ::testing::PrintToString(r.args) << run.err;
        EXPECT_EQ(run.code, r.code) << ::testing::PrintToString(r.args);
    }
    // The same number as the command that names the category.
    EXPECT_EQ(Run({"convert", "Temperature", "100", "Fahrenheit", "Celsius"}).out, "37.77777778\n");
    // The reading the preference chose is named on stderr, with the other one.
    EXPECT_NE(Run({"100 °F in °C"}).err.find("\"100 delta °F in °C\""), std::string::npos);
    EXPECT_NE(Run({"60 rpm to rps"}).err.find("\"60 frequency rpm to rps\""), std::string::npos);
    EXPECT_NE(Run({"3 picas to points"}).err.find("\"3 typographic picas to points\""), std::string::npos);
}

// The Kelvin sign looks exactly like K and is pasted for it; the angstrom sign is the same
// with its letter. Names and phrases read them as those letters.
TEST_F(CliTest, LetterlikeSignsReadAsTheirLetters) {
    // Bytes of the Kelvin sign and the angstrom sign in UTF-8. They are placed inside names,
    // within phrases and as separate words.
    const std::string kelvin = "\xE2\x84\xAA", angstrom = "\xE2\x84\xAB";
    const struct {
        std::vector<std::string> args;
        const char* out;
    } rows[] = {
        {{"convert", "Temperature", "0", "Celsius", kelvin + "elvin"}, "273.15\n"},
        {{"convert", "Temperature", "0", "Celsius", kelvin + "ELVIN"}, "273.15\n"},
        {{"convert", "Specific Heat", "1", "BTU/pound °F", "kilojoule/kilogram °" + kelvin}, "4.1868\n"},
        {{"0 °C to " + kelvin}, "273.15 Kelvin\n"},
        {{"300", kelvin, "to", "°C"}, "26.85 Celsius\n"},
        {{"10 " + angstrom + " to nm"}, "1 nanometer\n"},
    };
    for (const auto& r : rows) {
        const TRun run = Run(r.args);
        EXPECT_EQ(run.out, r.out) << ::testing::PrintToString(r.args) << run.err;
        EXPECT_EQ(run.code, 0) << ::testing::PrintToString(r.args);
    }
}

TEST_F(CliTest, PhraseWithOneUnitListsEveryUnit) {
    // The phrase names one unit and no target, so every unit of that category is listed, one per
    // line. The count pins that number, and 12 inches shows as foot 1.
    const TRun run = Run({"12 inches"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 37);
    EXPECT_NE(run.out.find("\nfoot\t1\n"), std::string::npos);
}

TEST_F(CliTest, AmbiguousAndUnknownPhrasesExitTwo) {
    // "pt" matches units in more than one category. The phrase exits 2 with nothing on standard
    // output and names each candidate with its category.
    const TRun pt = Run({"3 pt"});
    EXPECT_EQ(pt.code, 2);
    EXPECT_EQ(pt.out, "");
    EXPECT_NE(pt.err.find("point (Length)"), std::string::npos) << pt.err;
    EXPECT_NE(pt.err.find("pint (Volume)"), std::string::npos) << pt.err;

    const TRun typo = Run({"5 milez to km"});
    EXPECT_EQ(typo.code, 2);
    EXPECT_EQ(typo.out, "");
    EXPECT_NE(typo.err.find("unknown unit \"milez\"; did you mean"), std::string::npos) << typo.err;
    EXPECT_NE(typo.err.find("\"mile\""), std::string::npos) << typo.err;

    // What was typed comes back escaped, as in every other message.
    const TRun escape = Run({"5 mi to k\x1B[2Jm"});
    EXPECT_EQ(escape.code, 2);
    EXPECT_NE(escape.err.find("\"k\\x1B[2Jm\""), std::string::npos) << escape.err;
    EXPECT_EQ(escape.err.find('\x1B'), std::string::npos);
}

TEST_F(CliTest, WrongUsageExitsTwoWithUsage) {
    // Each of these must exit 2, print nothing on standard output and give the usage text on
    // standard error. This holds for missing or extra words, bad option values, a decimal
    // separator the evaluator would read as part of the number, and a value of 1025 characters.
    const std::vector<std::string> cases[] = {
        Args({"convert", "Length", "1", "mile"}),
        Args({"convert", "Length", "1", "mile", "meter", "extra"}),
        Args({"convert", "--all", "Length", "1", "mile", "meter"}),
        Args({"convert", "--format", "engineering", "Length", "1", "mile", "meter"}),
        Args({"convert", "--decimals", "10", "Length", "1", "mile", "meter"}),
        Args({"convert", "--decimals"}),
        Args({"convert", "--pressure-in", "relative", "Pressure", "1", "psi", "psi"}),
        Args({"convert", "--decimal-separator", "ab", "Length", "1", "mile", "meter"}),
        Args({"convert", "--decimal-separator", ",", "--thousands-separator", ",", "Length", "1", "mile", "meter"}),
        Args({"convert", "--decimal-separator", "e", "Length", "1", "mile", "meter"}), // the evaluator reads it
        Args({"convert", "Length", "-x", "mile", "meter"}),                              // an option, unknown
        Args({"convert", "Length", "1", "-", "meter"}),                                  // "-" only in "Fractions"
        {"convert", "Length", std::string(1025, '1'), "mile", "meter"},
        Args({"list", "Length", "Area"}),
        Args({"list", "--units"}),
        Args({"dump"}),
        Args({"dump", "--verbose", "-"}),
        Args({"frobnicate"}),
    };
    for (const auto& args : cases) {
        const TRun run = Run(args);
        EXPECT_EQ(run.code, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "") << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << ::testing::PrintToString(args);
    }
}

// The expected list is built from the golden dump. CR is stripped from each line, reading stops at
// the "Total " line, and an empty line starts a new category. In "Length", each unit line is cut
// at " = " to leave its name.
TEST_F(CliTest, ListsCategoriesAndUnitsInBuiltInOrder) {
    // The golden dump holds each category as an empty line, its name and a line per unit.
    std::string categories, length;
    std::istringstream golden(ReadFile(GoldenDump()));
    std::string current;
    for (std::string line; std::getline(golden, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("Total ")) break;
        if (line.empty()) {
            current.clear();
        } else if (current.empty()) {
            current = line;
            categories += line + "\n";
        } else if (current == "Length") {
            length += line.substr(0, line.find(" = ")) + "\n";
        }
    }
    const TRun cats = Run({"list"});
    EXPECT_EQ(cats.code, 0);
    // The dump leaves "Currency" out; the list has it last.
    EXPECT_EQ(cats.out, categories + "Currency\n");
    EXPECT_EQ(Run({"list", "Length"}).out, length);
    // Category names are matched without regard to case, so "temperature" lists the same units as
    // "Temperature".
    EXPECT_EQ(Run({"list", "temperature"}).out, "Celsius\nFahrenheit\nKelvin\nRankine\nRéaumur\n");
    EXPECT_EQ(Run({"list", "typography"}).out,
              "point\npica\ntwip\npixel\nDidot point\ncicero\nTeX point\ninch\nmillimeter\ncentimeter\nQ\n");
}

// "Currency" converts at the rates the window last fetched, and says on stderr how old they are.
TEST_F(CliTest, CurrencyAtTheStoredRates) {
    // XDG_CONFIG_HOME points at the test's own directory, so the rates come only from the file
    // written below. The previous value is put back at the end. Only EXPECTs sit in between, so
    // that code always runs.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);

    // Before any rates file exists, the conversion exits 1. The stored message goes to standard
    // output and the command that fetches rates is named on standard error.
    const TRun none = Run({"convert", "Currency", "10", "USD \u2014 US dollar", "EUR \u2014 euro"});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.out, "no exchange rates yet: use Update Exchange Rates\n");
    EXPECT_NE(none.err.find("quantara --update-rates"), std::string::npos) << none.err;

    std::filesystem::create_directories(dir_ / "Quantara");
    // The rates are per euro. So 10 USD is 10 / 1.0921 = 9.1567, shown as 9.16, and 100 USD in GBP
    // is 100 × 0.86053 / 1.0921 = 78.796, shown as 78.80. The default shows two decimals for
    // currency here.
    std::ofstream(dir_ / "Quantara" / "exchangerates.xml")
        << "<gesmes:Envelope><Cube><Cube time='2026-12-11'><Cube currency='USD' rate='1.0921'/>"
           "<Cube currency='GBP' rate='0.86053'/></Cube></Cube></gesmes:Envelope>";
    const struct {
        std::vector<std::string> args;
        const char* out;
    } rows[] = {
        {Args({"10 USD to EUR"}), "9.16 EUR \u2014 euro\n"},
        {Args({"100", "dollars", "in", "£"}), "78.80 GBP \u2014 pound sterling\n"},
        {Args({"convert", "currency", "100", "eur \u2014 euro", "USD \u2014 US dollar"}), "109.21\n"},
        {Args({"--format", "fixed", "--decimals", "4", "10 USD to GBP"}), "7.8796 GBP \u2014 pound sterling\n"},
    };
    for (const auto& r : rows) {
        const TRun run = Run(r.args);
        EXPECT_EQ(run.out, r.out) << ::testing::PrintToString(r.args) << ": " << run.err;
        EXPECT_EQ(run.code, 0);
        // Every currency result starts standard error with the date of the stored rates and names
        // their source.
        EXPECT_EQ(run.err.rfind("exchange rates of 2026-12-11 (", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("European Central Bank"), std::string::npos) << run.err;
    }
    // Other categories say nothing of rates.
    EXPECT_EQ(Run({"5 mi to km"}).err, "");

    // Puts back the variable exactly as it was, or removes it if it was not set before the test.
    if (saved) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(CliTest, DumpWritesTheFileOrStandardOutput) {
    // With "-" the dump goes to standard output, byte for byte equal to the golden file, CRLF line
    // ends included. The first line is empty.
    const TRun out = Run({"dump", "--factors", "-"});
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.out.rfind("\r\nLength\r\nkilometer = 1000 meter\r\n", 0), 0u);
    EXPECT_NE(out.out.find("\r\nmile = 1609.344 meter\r\n"), std::string::npos);
    EXPECT_EQ(out.out, ReadFile(GoldenDump()));

    const std::filesystem::path file = dir_ / "dump.txt";
    // Given a path, the dump writes the same bytes there and prints nothing on standard output.
    const TRun toFile = Run({"dump", "--factors", file.string()});
    EXPECT_EQ(toFile.code, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadFile(file), out.out);

    // "--" ends the options, so "-" is still read as standard output. Without --factors only the
    // unit names are written.
    const TRun names = Run({"dump", "--", "-"});
    EXPECT_EQ(names.out.rfind("\r\nLength\r\nkilometer\r\nhectometer\r\n", 0), 0u);

    // A directory that does not exist makes the write fail with exit 1, and the message names the
    // path.
    const TRun bad = Run({"dump", (dir_ / "missing" / "dump.txt").string()});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("missing"), std::string::npos) << bad.err;
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure) {
    // Writing to /dev/full always fails. Each command must notice that its output was not written
    // and exit 1, not 0. Standard error is sent to /dev/null through std::system instead of Run.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const char* args : {"convert Length 1 mile meter", "convert --all Length 1 mile", "list", "dump -"}) {
        const std::string command = ShellQuote(cli_) + " " + args + " >/dev/full 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args;
    }
}

} // namespace
