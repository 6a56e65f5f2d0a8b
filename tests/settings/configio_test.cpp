/*
 * Checks how a session's settings are loaded from a key-value store and saved back to it, and how
 * an old INI file beside the program is imported once and then deleted. Each test fills a
 * TMemoryStore, or a subclass whose flush or writes fail, with root values and numbered entries
 * under keys such as "Categories/Data/Length". It then calls TSession::Load or LoadSettings and
 * checks the session's config, window and view and the shared Categories object. Save tests change
 * a session, write it, and either read the raw keys back or load them into a fresh session.
 * Helpers number list entries, sort tab names, make a per-test temporary folder and move every
 * user setting away from its default.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>

#include "currency.h"
#include "session.h"
#include "store.h"

namespace fs = std::filesystem;

namespace {

// "001", "045": the numbering of stored lists.
std::string Numbered(std::size_t i) {
    // "%.3zu" zero-pads to at least three digits, so 1 gives "001", 45 gives "045" and 1000 gives
    // "1000", matching the key names the stored lists use.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.3zu", i);
    return buf;
}

// Takes the vector by value so the caller's list keeps its order; tests sort a copy of the tabs
// taken before Load to get the order a sorting load must produce.
std::vector<std::string> SortedTabs(std::vector<std::string> tabs) {
    std::sort(tabs.begin(), tabs.end());
    return tabs;
}

struct TTempDir {
    fs::path path;
    TTempDir() {
        // Named after the test and the build it runs from, so that two builds' suites running at
        // once never share a folder, while a death test's child finds its parent's.
        std::error_code ec;
        // The error_code overload reports failure in ec instead of throwing, so the folder name
        // can still be formed when the link cannot be read.
        const std::string build = fs::read_symlink("/proc/self/exe", ec).string();
        // The folder name joins a hash of the executable's path with the current test's name, so
        // two tests never share a folder and a death test's child, running the same test, computes
        // the same name.
        path = fs::temp_directory_path() /
               ("quantara-settings-" + std::to_string(std::hash<std::string>{}(build)) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers from an earlier run that stopped before its destructor ran, so each
        // test starts from an empty folder.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TTempDir() {
        // The error_code form keeps a failing removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Binary mode writes the text byte for byte, keeping "\r\n" line ends as given; the full path
    // is returned for tests to pass on.
    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path p = path / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
};

// Everything a user can change, set to values other than the defaults.
void ChangeEverything(TSession& s) {
    // Every value here differs from what FirstStartTakesTheDefaults expects, so the round-trip
    // test can tell a value that came back from the store from a default.
    s.config.ViewType = 3;
    s.config.Decimals = 7;
    s.config.SortUnits = false;
    s.config.SortCats = false;
    s.config.AllResults = false;
    s.config.Toolbar = false;
    s.config.Multiline = true;
    s.config.FindStyle = 2;
    // A command line with a comma and quotes, to show that such characters come back from the
    // store unaltered.
    s.config.CalcProg = "/usr/bin/gnome-calculator --mode=advanced, \"x\"";
    s.window.bounds = {10, 20, 800, 600};
    s.window.panel = {"DejaVu Sans", 11, 0x00FF00, 0, true, false};
    s.window.tab = {"Liberation Serif", 10, 0x80000008, 255, false, true};
    s.view.SetPressureIndexes(1, 1);

    // Add returns the new category's index; Category(index) returns a reference into the shared
    // Categories object, so changes made through it are what Save later writes.
    const int32_t w = Categories->Add("Widgets");
    TUnits& widgets = Categories->Category(w);
    widgets.custom = true;
    // Added in this order, gizmo then doohickey, so the round-trip test expects them back at
    // positions 1 and 2 in allunits.
    for (const auto& [name, factor] : {std::pair{"gizmo", 1.0L}, std::pair{"doohickey", 12.0L}}) {
        TUnitRec& u = widgets.Unit(widgets.Add(name, "", factor));
        u.custom = true;
    }
    // The three fields are read back as txt1, lst1 and lst2: the typed value and the two units.
    widgets.recent = {"4", "doohickey", "gizmo"};

    TUnits& length = TSession::Cat("Length");
    // One third has no finite decimal form; it is saved as the text "0.333333333333333", so the
    // round trip compares against that text's value rather than against 1/3.
    TUnitRec& third = length.Unit(length.Add("third of a meter", "", 1.0L / 3));
    third.custom = true;
    third.based = "meter";
    // 0.000025 is small enough to be saved in exponent form, "2.5E-005".
    TUnitRec& tiny = length.Unit(length.Add("tiny", "", 0.000025L));
    tiny.custom = true;
    length.recent = {"12.5", "meter", "foot"};
    TSession::Cat("Fractions").recent = {"3/4", "fraction", "decimal number"};
    TSession::Cat("Temperature").recent = {"-40", "Celsius", "Fahrenheit"};

    // Reversed tab order, "Pressure" shown.
    std::vector<std::string> tabs = s.view.tabs;
    // A reversed order is one sorting would not produce, so it shows whether the stored order
    // survives while SortCats is false.
    std::reverse(tabs.begin(), tabs.end());
    s.view.SetTabTexts(tabs);
    // Tabs are selected by index, found here from the name; the save then writes "Pressure" as
    // ActiveCategory.
    s.view.SelectTab(s.TabOf("Pressure"));
}

} // namespace

// An empty store stands for the first start of the program.
TEST(LoadSettings, FirstStartTakesTheDefaults) {
    TMemoryStore store;
    TSession s;
    // Captured before Load, which sorts the tabs, so sorting this copy gives the expected order.
    const std::vector<std::string> builtIn = s.view.tabs;
    s.Load(store);

    // AutoFormat with 4 decimals, sorted units and tabs, all results, the toolbar, one row of
    // tabs, the whole name searched, the system calculator.
    EXPECT_EQ(s.config.ViewType, 1);
    EXPECT_EQ(s.config.Decimals, 4);
    EXPECT_TRUE(s.config.SortUnits);
    EXPECT_TRUE(s.config.SortCats);
    EXPECT_TRUE(s.config.AllResults);
    EXPECT_TRUE(s.config.Toolbar);
    EXPECT_FALSE(s.config.Multiline);
    EXPECT_EQ(s.config.FindStyle, 1);
    EXPECT_EQ(s.config.CalcProg, "");

    // 80 % of 1366 x 768 at 4 % from the edges, truncated.
    EXPECT_EQ(s.window.bounds, (TWindowRect{54, 30, 1092, 614}));
    EXPECT_FALSE(s.window.maximized);
    EXPECT_EQ(s.window.panel, s.window.defaultPanel);
    EXPECT_EQ(s.window.tab, s.window.defaultTab);
    EXPECT_EQ(s.view.pressureIn, 0);
    EXPECT_EQ(s.view.pressureOut, 0);

    // Sorted tabs, the first one shown.
    EXPECT_EQ(s.view.tabs, SortedTabs(builtIn));
    EXPECT_EQ(s.view.selectedTab, 0);
    // The active category must be the one on the first tab, so the selection in the view and the
    // category model agree.
    EXPECT_EQ(Categories->Category(Categories->activecat).name, s.view.tabs[0]);
    EXPECT_EQ(s.window.shown, 1);
    // Loading writes nothing.
    EXPECT_FALSE(store.KeyExists(""));
}

// Session a lives in its own block and is gone before b loads, so b can only get what a wrote to
// the store.
TEST(SaveSettings, EverythingComesBackInTheNextRun) {
    TMemoryStore store;
    std::vector<std::string> savedTabs;
    {
        TSession a;
        a.Load(store);
        ChangeEverything(a);
        savedTabs = a.view.tabs;
        // ASSERT stops the test here, since a failed save would make every check below
        // meaningless.
        ASSERT_TRUE(a.Save(store));
    }

    TSession b;
    b.Load(store);
    EXPECT_EQ(b.config.ViewType, 3);
    EXPECT_EQ(b.config.Decimals, 7);
    EXPECT_FALSE(b.config.SortUnits);
    EXPECT_FALSE(b.config.SortCats);
    EXPECT_FALSE(b.config.AllResults);
    EXPECT_FALSE(b.config.Toolbar);
    EXPECT_TRUE(b.config.Multiline);
    EXPECT_EQ(b.config.FindStyle, 2);
    EXPECT_EQ(b.config.CalcProg, "/usr/bin/gnome-calculator --mode=advanced, \"x\"");
    EXPECT_EQ(b.window.bounds, (TWindowRect{10, 20, 800, 600}));
    EXPECT_EQ(b.window.panel, (TFontSpec{"DejaVu Sans", 11, 0x00FF00, 0, true, false}));
    EXPECT_EQ(b.window.tab, (TFontSpec{"Liberation Serif", 10, 0x80000008, 255, false, true}));
    EXPECT_EQ(b.view.pressureIn, 1);
    EXPECT_EQ(b.view.pressureOut, 1);

    EXPECT_EQ(b.view.tabs, savedTabs);
    EXPECT_EQ(b.view.TabText(b.view.selectedTab), "Pressure");
    // The loaded active category must be the index PressureCat, matching the selected tab.
    EXPECT_EQ(Categories->activecat, PressureCat);

    TUnits* widgets = TSession::Find("Widgets");
    ASSERT_NE(widgets, nullptr);
    EXPECT_TRUE(widgets->custom);
    // allunits keeps insertion order, not sorted order.
    EXPECT_EQ(widgets->allunits, (std::vector<std::string>{"gizmo", "doohickey"}));
    EXPECT_TRUE(widgets->Unit(1).custom && widgets->Unit(2).custom);
    EXPECT_EQ(widgets->Unit(2).factor, 12.0L);
    EXPECT_EQ(widgets->recent.txt1, "4");
    EXPECT_EQ(widgets->recent.lst1, "doohickey");

    TUnits& length = TSession::Cat("Length");
    const TUnitRec& third = length.Unit(length.GetUnitPos("third of a meter"));
    EXPECT_TRUE(third.custom);
    EXPECT_EQ(third.based, "meter");
    // The factor comes back as the value of its 15-digit text, which differs from 1.0L / 3 in the
    // last places of an extended value.
    EXPECT_EQ(third.factor, TextToFactor("0.333333333333333", "."));
    EXPECT_EQ(length.Unit(length.GetUnitPos("tiny")).factor, TextToFactor("2.5E-005", "."));
    EXPECT_FALSE(length.Unit(length.GetUnitPos("meter")).custom);
    EXPECT_EQ(length.recent.txt1, "12.5");
    EXPECT_EQ(length.recent.lst1, "meter");
    EXPECT_EQ(length.recent.lst2, "foot");
    EXPECT_EQ(TSession::Cat("Fractions").recent.txt1, "3/4");
    EXPECT_EQ(TSession::Cat("Fractions").recent.lst2, "decimal number");
    EXPECT_EQ(TSession::Cat("Temperature").recent.lst2, "Fahrenheit");

    // The multi-line tabs come only with the last application of the settings.
    ASSERT_FALSE(b.view.multilineAtApply.empty());
    // Load applies the settings more than once; multilineAtApply records Multiline at each
    // application, and only the final entry may be true.
    EXPECT_TRUE(b.view.multilineAtApply.back());
    EXPECT_EQ(std::count(b.view.multilineAtApply.begin(), b.view.multilineAtApply.end(), true), 1);
}

TEST(SaveSettings, WritesTheLayoutOfTheStoredData) {
    TMemoryStore store;
    std::vector<std::string> tabs;
    {
        TSession a;
        a.Load(store);
        ChangeEverything(a);
        tabs = a.view.tabs;
        ASSERT_TRUE(a.Save(store));
    }
    // A default no stored value uses, so a missing value or one stored as another kind fails the
    // comparison visibly.
    const auto s = [&store](const std::string& key, const std::string& name) {
        return store.ReadString(key, name, "<not a string>");
    };
    EXPECT_EQ(s("", "ActiveCategory"), "Pressure");
    // Values compare with their stored kind, so an integer written as text would fail here.
    EXPECT_EQ(store.Value("", "FormTop"), TStoredValue::Integer(20));
    EXPECT_EQ(store.Value("", "IsMaximized"), TStoredValue::Integer(0));
    EXPECT_EQ(store.Value("", "SortUnits"), TStoredValue::Integer(0));
    EXPECT_EQ(store.Value("", "MultilineTabs"), TStoredValue::Integer(1));
    // 0x80000008 exceeds INT32_MAX, so it is stored as the int32 with the same bits, which is
    // negative.
    EXPECT_EQ(store.Value("", "Font2Color"), TStoredValue::Integer(static_cast<int32_t>(0x80000008u)));
    EXPECT_EQ(s("", "DecimalChar"), ".");

    // Order entries are numbered from "001" in tab order.
    EXPECT_EQ(s("Categories/Order", "001"), tabs[0]);
    // Every built-in category and "Widgets".
    const std::size_t n = BuiltinCategoryNames().size() + 1;
    ASSERT_EQ(tabs.size(), n);
    // With n tabs the last key is Numbered(n) and Numbered(n + 1) must be absent, so no entry is
    // left over.
    EXPECT_EQ(s("Categories/Order", Numbered(n)), tabs[n - 1]);
    EXPECT_FALSE(store.ValueExists("Categories/Order", Numbered(n + 1)));
    EXPECT_EQ(store.Value("Categories/Custom", "Count"), TStoredValue::Integer(1));
    EXPECT_EQ(s("Categories/Custom", "001"), "Widgets");

    // Length has the two custom units added by ChangeEverything, numbered 001 and 002.
    EXPECT_EQ(store.Value("Categories/Data/Length", "CustomCount"), TStoredValue::Integer(2));
    // Numbered in list order; these two were added after the units were last sorted.
    EXPECT_EQ(s("Categories/Data/Length", "Custom001Name"), "third of a meter");
    EXPECT_EQ(s("Categories/Data/Length", "Custom001Data"), "0.333333333333333");
    EXPECT_EQ(s("Categories/Data/Length", "Custom001Based"), "meter");
    // 0.000025 is written as mantissa, "E", sign and three exponent digits: "2.5E-005".
    EXPECT_EQ(s("Categories/Data/Length", "Custom002Data"), "2.5E-005");
    // A unit with no base still gets a Based value, written empty.
    EXPECT_EQ(s("Categories/Data/Length", "Custom002Based"), "");
    EXPECT_FALSE(store.ValueExists("Categories/Data/Length", "Custom003Name"));
    // The memory's typed value is stored under "Value"; its units go under "Left" and "Right".
    EXPECT_EQ(s("Categories/Data/Length", "Value"), "12.5");

    // The test expects no "Left" for Fractions, whose first remembered unit is "fraction", while
    // "Right" is written.
    EXPECT_FALSE(store.ValueExists("Categories/Data/Fractions", "Left"));
    EXPECT_EQ(s("Categories/Data/Fractions", "Right"), "decimal number");
    // Temperature has no custom units and no own format, so only the memory's three values are
    // written.
    EXPECT_EQ(store.ValueNames("Categories/Data/Temperature"), (std::vector<std::string>{"Left", "Right", "Value"}));
    // A built-in category without custom units has no count.
    EXPECT_FALSE(store.ValueExists("Categories/Data/Area", "CustomCount"));
    // One data key per category: every built-in one plus "Widgets".
    EXPECT_EQ(store.SubKeys("Categories/Data").size(), n);
    // The root holds only values and the single "Categories" subkey.
    EXPECT_EQ(store.SubKeys(""), std::vector<std::string>{"Categories"});
}

TEST(SaveSettings, RemovedCustomDataIsGoneAndTheNumberingClosesUp) {
    TMemoryStore store;
    {
        TSession a;
        a.Load(store);
        // Three custom categories, of which only "Two" gets a memory, so its removal also shows
        // that its data key is deleted.
        for (const char* name : {"One", "Two", "Three"}) Categories->Category(Categories->Add(name)).custom = true;
        TSession::Cat("Two").recent.txt1 = "2";
        ASSERT_TRUE(a.Save(store));
    }
    {
        TSession b;
        b.Load(store);
        // GetCatPos finds the index by name; Remove takes that index.
        Categories->Remove(Categories->GetCatPos("Two"));
        ASSERT_TRUE(b.Save(store));
    }
    // With the middle one gone, "Three" moves from "003" to "002" and no stale "003" is left.
    EXPECT_EQ(store.Value("Categories/Custom", "Count"), TStoredValue::Integer(2));
    EXPECT_EQ(store.ReadString("Categories/Custom", "001", ""), "One");
    EXPECT_EQ(store.ReadString("Categories/Custom", "002", ""), "Three");
    EXPECT_FALSE(store.ValueExists("Categories/Custom", "003"));
    EXPECT_FALSE(store.KeyExists("Categories/Data/Two"));
    const std::size_t n = BuiltinCategoryNames().size() + 2;
    // The order list now counts the built-ins plus "One" and "Three".
    EXPECT_TRUE(store.ValueExists("Categories/Order", Numbered(n)));
    EXPECT_FALSE(store.ValueExists("Categories/Order", Numbered(n + 1)));
}

TEST(SaveSettings, AUnitWhoseFactorIsNoNumberIsLeftOutAndTheRestIsSaved) {
    TMemoryStore store;
    {
        TSession a;
        a.Load(store);
        TUnits& length = TSession::Cat("Length");
        // NaN, +∞ and −∞ have no number to write, so those units are left out; "span", added
        // between them, is still saved and numbered 001 because numbering counts only units
        // written.
        for (const auto& [name, factor] : {std::pair{"broken", std::numeric_limits<Extended>::quiet_NaN()},
                                           std::pair{"span", 2.0L},
                                           std::pair{"endless", std::numeric_limits<Extended>::infinity()}})
            length.Unit(length.Add(name, "", factor)).custom = true;
        TUnits& area = TSession::Cat("Area");
        // Area's only custom unit is left out, so Area gets no CustomCount at all.
        area.Unit(area.Add("void", "", -std::numeric_limits<Extended>::infinity())).custom = true;
        length.recent.txt1 = "5";
        ASSERT_TRUE(a.Save(store));
    }
    const std::string d = "Categories/Data/Length";
    EXPECT_EQ(store.Value(d, "CustomCount"), TStoredValue::Integer(1));
    EXPECT_EQ(store.ReadString(d, "Custom001Name", ""), "span");
    EXPECT_FALSE(store.ValueExists(d, "Custom002Name"));
    EXPECT_EQ(store.ReadString(d, "Value", ""), "5");
    // Counts are written only when there is something to count.
    EXPECT_FALSE(store.ValueExists("Categories/Data/Area", "CustomCount"));
    EXPECT_FALSE(store.ValueExists("Categories/Custom", "Count"));
}

TEST(LoadSettings, CustomCategoriesAreAddedWhileCategoriesAreSorted) {
    // Stored categories come back before the stored "SortCategories" is read, so adding
    // one sorts the tabs even when the user turned sorting off.
    for (const bool withCustom : {false, true}) {
        // A fresh store each pass; the pass without custom categories shows that the built-in
        // order stays unsorted when sorting is off.
        TMemoryStore store;
        store.WriteBool("", "SortCategories", false);
        if (withCustom) {
            store.WriteInteger("Categories/Custom", "Count", 1);
            store.WriteString("Categories/Custom", "001", "Widgets");
        }
        TSession s;
        // Tabs before Load; with a custom category the expected order is this list plus "Widgets",
        // sorted.
        std::vector<std::string> expected = s.view.tabs;
        if (withCustom) {
            expected.push_back("Widgets");
            expected = SortedTabs(expected);
        }
        s.Load(store);
        EXPECT_FALSE(s.config.SortCats);
        EXPECT_EQ(s.view.tabs, expected) << withCustom;
    }
}

TEST(LoadSettings, AStringOfAnotherKindReadsAsTheDefaultAndAMissingOneAsEmpty) {
    const struct {
        const char* stored; // nullptr: missing; "#": an integer
        const char* calcProg;
        const char* face;
    } cases[] = {
        {nullptr, "", "Arial"}, // an empty face name leaves the face as it is
        {"#", "calc", "Verdana"},
        {"X", "X", "X"},
    };
    for (const auto& c : cases) {
        TMemoryStore store;
        // Creates the root key, so it exists even in the case where no value is written.
        store.CreateKey("");
        for (const char* name : {"CalcProgram", "Font1Name"}) {
            if (!c.stored) continue;
            // "#" marks the case where both values are the integer 5, the wrong kind for a string.
            if (std::string(c.stored) == "#") store.WriteInteger("", name, 5);
            else store.WriteString("", name, c.stored);
        }
        TSession s;
        // These pre-set values show what each case does: a missing CalcProgram clears it, a
        // missing face keeps "Arial", and integers give "calc" and "Verdana".
        s.config.CalcProg = "calc";
        s.window.panel.name = "Arial";
        s.Load(store);
        EXPECT_EQ(s.config.CalcProg, c.calcProg) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(s.window.panel.name, c.face) << (c.stored ? c.stored : "missing");
    }
}

TEST(LoadSettings, ACustomCategoryWithATakenNameGetsASuffixOrIsDropped) {
    TMemoryStore store;
    // Thirteen entries: nine names with taken suffixes, one whose every suffix is taken, one
    // empty, one clashing only in case and one over-long.
    store.WriteInteger("Categories/Custom", "Count", 13);
    for (int k = 1; k <= 9; ++k)
        store.WriteString("Categories/Custom", "00" + std::to_string(k), "Length - User " + std::to_string(k));
    // "Length" clashes with the built-in one, and " - User 1" to " - User 9" are all taken by the
    // entries above, so no suffix is left and it is dropped.
    store.WriteString("Categories/Custom", "010", "Length");   // every suffix taken: dropped
    store.WriteString("Categories/Custom", "011", "");         // skipped
    // Compared without case, "area" matches the built-in "Area", so it loads as "area - User 1" in
    // its own spelling.
    store.WriteString("Categories/Custom", "012", "area");     // taken under the name comparison
    // A 60-character name is cut to 50 characters.
    store.WriteString("Categories/Custom", "013", std::string(60, 'x'));
    TSession s;
    const int32_t builtIn = Categories->count;
    s.Load(store);

    // Nine suffixed names, "area - User 1" and the shortened name make 11; the dropped "Length"
    // and the empty entry add none.
    EXPECT_EQ(Categories->count, builtIn + 11);
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(TSession::Cat("Length - User " + std::to_string(k)).custom);
    EXPECT_FALSE(TSession::Cat("Length").custom);
    ASSERT_NE(TSession::Find("area - User 1"), nullptr);
    EXPECT_TRUE(TSession::Cat("area - User 1").custom);
    EXPECT_NE(TSession::Find(std::string(50, 'x')), nullptr);
    // Every category, built-in or loaded, gets a tab.
    EXPECT_EQ(s.view.TabCount(), Categories->count);
}

TEST(LoadSettings, OneBuiltInNameClashGivesUserOne) {
    TMemoryStore store;
    store.WriteInteger("Categories/Custom", "Count", 1);
    // A single clash with a built-in name takes the first suffix.
    store.WriteString("Categories/Custom", "001", "Length");
    TSession s;
    s.Load(store);
    ASSERT_NE(TSession::Find("Length - User 1"), nullptr);
    EXPECT_TRUE(TSession::Cat("Length - User 1").custom);
}

TEST(LoadSettings, StoredFactorsFollowTheDecimalSeparator) {
    // The stored "DecimalChar" tells how factor texts were written, and loading converts from it
    // to the current separator: "2,54" under "," loads as 2.54 whether the session uses "." or
    // ",". With no stored separator the text is read as is, so "2,54" is no number under "." and
    // the unit is dropped.
    const struct {
        const char* storedChar; // nullptr: no "DecimalChar" stored
        const char* text;
        const char* current;
        const char* expected; // with a point; nullptr: the unit is dropped
    } cases[] = {
        {",", "2,54", ".", "2.54"},
        {".", "2.54", ",", "2.54"},
        {",", "2,54", ",", "2.54"},
        {",", "2,5E-005", ".", "2.5E-5"},
        {nullptr, "2.54", ".", "2.54"},
        {nullptr, "2,54", ".", nullptr}, // nothing to convert from: not a number here
        {",", "abc", ".", nullptr},
    };
    for (const auto& c : cases) {
        TMemoryStore store;
        if (c.storedChar) store.WriteString("", "DecimalChar", c.storedChar);
        store.WriteInteger("Categories/Data/Length", "CustomCount", 1);
        store.WriteString("Categories/Data/Length", "Custom001Name", "span");
        store.WriteString("Categories/Data/Length", "Custom001Data", c.text);
        // The session is built with the current decimal separator as its argument.
        TSession s(c.current);
        s.Load(store);
        TUnits& length = TSession::Cat("Length");
        const int32_t pos = length.GetUnitPos("span");
        if (!c.expected) {
            EXPECT_EQ(pos, -1) << c.text;
            continue;
        }
        // Unit positions start at 1; GetUnitPos gives -1 for a name it cannot find.
        ASSERT_GT(pos, 0) << c.text;
        EXPECT_EQ(length.Unit(pos).factor, TextToFactor(c.expected, ".")) << c.text;
    }
}

TEST(LoadSettings, CustomUnitsSkipGapsAndRetryTakenNames) {
    TMemoryStore store;
    const std::string d = "Categories/Data/Length";
    // CustomCount 5, but 002 has no name, 004 matches the built-in "meter" ignoring case and 005
    // has no data; 002 and 005 are skipped and 004 loads as "METER - User 1", so three units are
    // added.
    store.WriteInteger(d, "CustomCount", 5);
    store.WriteString(d, "Custom001Name", "one");
    store.WriteString(d, "Custom001Data", "2");
    // A base name is cut to 50 characters, as category names are.
    store.WriteString(d, "Custom001Based", std::string(60, 'b'));
    store.WriteString(d, "Custom002Data", "3"); // no name
    store.WriteString(d, "Custom003Name", "three");
    store.WriteString(d, "Custom003Data", "4");
    store.WriteString(d, "Custom004Name", "METER");
    store.WriteString(d, "Custom004Data", "5");
    store.WriteString(d, "Custom005Name", "no data");
    // A read-only category keeps only its memory.
    store.WriteInteger("Categories/Data/Temperature", "CustomCount", 1);
    store.WriteString("Categories/Data/Temperature", "Custom001Name", "hot");
    store.WriteString("Categories/Data/Temperature", "Custom001Data", "2");
    store.WriteString("Categories/Data/Temperature", "Value", "100");
    TSession s;
    const int32_t units = TSession::Cat("Length").count;
    const int32_t temperatures = TSession::Cat("Temperature").count;
    s.Load(store);

    TUnits& length = TSession::Cat("Length");
    EXPECT_EQ(length.count, units + 3);
    EXPECT_GT(length.GetUnitPos("one"), 0);
    EXPECT_GT(length.GetUnitPos("three"), 0);
    EXPECT_EQ(length.GetUnitPos("no data"), -1);
    const int32_t retried = length.GetUnitPos("METER - User 1");
    ASSERT_GT(retried, 0);
    EXPECT_TRUE(length.Unit(retried).custom);
    EXPECT_EQ(length.Unit(retried).factor, 5.0L);
    EXPECT_EQ(length.Unit(length.GetUnitPos("one")).based, std::string(50, 'b'));
    // Temperature takes no custom units, so its count is unchanged, while its "Value" still loads.
    EXPECT_EQ(TSession::Cat("Temperature").count, temperatures);
    EXPECT_EQ(TSession::Cat("Temperature").recent.txt1, "100");
}

TEST(LoadSettings, ACorruptCountDoesNotStallTheStart) {
    TMemoryStore store;
    // Counts of INT32_MAX with one real entry each; the test passes only if Load returns and still
    // finds the entries at 001.
    store.WriteInteger("Categories/Custom", "Count", 2147483647);
    store.WriteString("Categories/Custom", "001", "Widgets");
    store.WriteInteger("Categories/Data/Length", "CustomCount", 2147483647);
    store.WriteString("Categories/Data/Length", "Custom001Name", "span");
    store.WriteString("Categories/Data/Length", "Custom001Data", "2");
    TSession s;
    s.Load(store);
    EXPECT_NE(TSession::Find("Widgets"), nullptr);
    EXPECT_GT(TSession::Cat("Length").GetUnitPos("span"), 0);
}

// A count that disagrees with the entries it counts is damage: the entries stored are read
// all the same, the damage is told on stderr, and the next save writes them back with their
// true count, so nothing stored vanishes because one number is wrong.
TEST(LoadSettings, ACountThatDisagreesWithItsEntriesLosesNone) {
    const struct {
        const char* what;
        bool ofUnits; // the count of Length's custom units, else that of the custom categories
        std::optional<int32_t> count; // nothing: no count stored
        bool damaged;
    } cases[] = {
        {"right", false, 3, false},
        {"negative", false, -5, true},
        {"minus one", true, -1, true},
        {"zero", false, 0, true},
        {"missing", true, std::nullopt, true},
        {"too small", true, 2, true},
        {"too large", false, 7, true},
        {"far too large", true, 2147483647, true},
        {"right, units", true, 3, false},
    };
    const std::string d = "Categories/Data/Length";
    for (const auto& c : cases) {
        TMemoryStore store;
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            store.WriteString("Categories/Custom", "00" + n, "Widgets " + n);
            store.WriteString(d, "Custom00" + n + "Name", "span " + n);
            store.WriteString(d, "Custom00" + n + "Data", n);
        }
        // Only the count under test takes the case's value or is left out; the other count is
        // written as the correct 3.
        if (c.count) store.WriteInteger(c.ofUnits ? d : "Categories/Custom", c.ofUnits ? "CustomCount" : "Count", *c.count);
        if (!c.ofUnits) store.WriteInteger(d, "CustomCount", 3);
        if (c.ofUnits) store.WriteInteger("Categories/Custom", "Count", 3);
        {
            TSession s;
            ::testing::internal::CaptureStderr();
            // Stderr is captured around Load alone, so the check sees only what loading printed.
            s.Load(store);
            const std::string err = ::testing::internal::GetCapturedStderr();
            for (int i = 1; i <= 3; ++i) {
                EXPECT_NE(TSession::Find("Widgets " + std::to_string(i)), nullptr) << c.what;
                EXPECT_GT(TSession::Cat("Length").GetUnitPos("span " + std::to_string(i)), 0) << c.what;
            }
            // "damaged" must appear exactly when the count disagrees; zero and a missing count
            // also disagree, since three entries are stored.
            EXPECT_EQ(err.find("damaged") != std::string::npos, c.damaged) << c.what << ": " << err;
            if (c.damaged) {
                // The message names which list was damaged: the custom categories or Length's
                // custom units.
                EXPECT_NE(err.find(c.ofUnits ? "custom units of \"Length\"" : "custom categories"), std::string::npos)
                    << c.what << ": " << err;
            }
            // Saving rewrites each count from the entries actually read, so every case ends with
            // both counts at 3.
            ASSERT_TRUE(s.Save(store));
        }
        EXPECT_EQ(store.Value("Categories/Custom", "Count"), TStoredValue::Integer(3)) << c.what;
        EXPECT_EQ(store.Value(d, "CustomCount"), TStoredValue::Integer(3)) << c.what;
        EXPECT_EQ(store.ReadString("Categories/Custom", "003", ""), "Widgets 3") << c.what;
        EXPECT_EQ(store.ReadString(d, "Custom003Name", ""), "span 3") << c.what;
    }
}

// "volume" is found as "Volume" and goes to tab 0; "Gone" names no category; "Length", numbered
// 003, goes to tab 2; the set of tabs is only reordered.
TEST(LoadSettings, StoredOrderMovesEachNameToItsPlace) {
    TMemoryStore store;
    store.WriteBool("", "SortCategories", false);
    store.WriteString("Categories/Order", "001", "volume"); // found ignoring case
    store.WriteString("Categories/Order", "002", "Gone");
    store.WriteString("Categories/Order", "003", "Length");
    TSession s;
    const std::vector<std::string> builtIn = s.view.tabs;
    s.Load(store);
    EXPECT_EQ(s.view.TabText(0), "Volume");
    EXPECT_EQ(s.view.TabText(2), "Length");
    EXPECT_EQ(SortedTabs(s.view.tabs), SortedTabs(builtIn));
}

// No "SortCategories" is stored, so sorting is on and the stored order is ignored.
TEST(LoadSettings, SortedCategoriesOverrideTheStoredOrder) {
    TMemoryStore store;
    store.WriteString("Categories/Order", "001", "Volume");
    TSession s;
    const std::vector<std::string> builtIn = s.view.tabs;
    s.Load(store);
    EXPECT_EQ(s.view.tabs, SortedTabs(builtIn));
}

// Values that would break the window (a damaged or hand-edited store) give way to the
// defaults; the others are loaded as stored.
TEST(LoadSettings, ValuesOutsideTheirRanges) {
    // Precision loads 0 to 9 and falls back to 4; Font1Size loads 4 to 96 and falls back to 9;
    // Font2Size falls back to 8 for 500 and -8; a ViewType of 7 loads as stored.
    const struct {
        const char* name;
        int32_t stored;
        int32_t loaded;
    } cases[] = {
        {"ViewType", 7, 7},
        {"Precision", 0, 0},
        {"Precision", 9, 9},
        {"Precision", -2, 4},
        {"Precision", 10, 4},
        {"Precision", INT32_MAX, 4},
        {"Font1Size", 4, 4},
        {"Font1Size", 96, 96},
        {"Font1Size", 3, 9},
        {"Font1Size", 97, 9},
        {"Font1Size", 0, 9},
        {"Font1Size", INT32_MAX, 9},
        {"Font2Size", 500, 8},
        {"Font2Size", -8, 8},
    };
    for (const auto& c : cases) {
        TMemoryStore store;
        store.WriteInteger("", c.name, c.stored);
        TSession s;
        s.Load(store);
        const std::string name = c.name;
        // Picks the field that Load fills from the stored name.
        const int32_t loaded = name == "ViewType"    ? s.config.ViewType
                               : name == "Precision" ? s.config.Decimals
                               : name == "Font1Size" ? s.window.panel.size
                                                     : s.window.tab.size;
        EXPECT_EQ(loaded, c.loaded) << c.name << " = " << c.stored;
    }
}

TEST(LoadSettings, AWindowSizeOutsideTheScreensIsTheDefault) {
    // Two screens side by side: 3200 x 1280 around both; the defaults are 80 % of the first.
    const struct {
        int width, height;
        int loadedWidth, loadedHeight;
    } cases[] = {
        {350, 250, 350, 250},
        {3200, 1280, 3200, 1280},
        {349, 600, 1536, 600},
        {800, 249, 800, 864},
        {3201, 600, 1536, 600},
        {800, 1281, 800, 864},
        {INT32_MAX, INT32_MAX, 1536, 864},
        {-800, 0, 1536, 864},
    };
    for (const auto& c : cases) {
        TMemoryStore store;
        store.WriteInteger("", "FormWidth", c.width);
        store.WriteInteger("", "FormHeight", c.height);
        TSession s;
        // The screens are set before Load, which judges the stored size against them.
        s.window.primary = {0, 0, 1920, 1080};
        s.window.monitors = {{1920, -200, 1280, 1024}};
        s.Load(store);
        EXPECT_EQ(s.window.bounds.width, c.loadedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(s.window.bounds.height, c.loadedHeight) << c.width << " x " << c.height;
    }
}

TEST(LoadSettings, AnUnknownOrEmptyActiveCategoryShowsTheFirstTab) {
    for (const char* active : {"No Such Category", ""}) {
        TMemoryStore store;
        store.WriteString("", "ActiveCategory", active);
        TSession s;
        s.Load(store);
        EXPECT_EQ(s.view.selectedTab, 0) << active;
        EXPECT_EQ(Categories->Category(Categories->activecat).name, s.view.TabText(0)) << active;
    }
}

TEST(LoadSettings, TheActiveCategoryShowsItsMemory) {
    TMemoryStore store;
    store.WriteString("", "ActiveCategory", "length");
    store.WriteString("Categories/Data/Length", "Value", "3");
    store.WriteString("Categories/Data/Length", "Left", "foot");
    store.WriteString("Categories/Data/Length", "Right", "inch");
    TSession s;
    s.Load(store);
    EXPECT_EQ(s.view.TabText(s.view.selectedTab), "Length");
    EXPECT_EQ(s.view.input, "3");
    ASSERT_GE(s.view.inIndex, 0);
    EXPECT_EQ(s.view.units[static_cast<std::size_t>(s.view.inIndex)], "foot");
    EXPECT_EQ(s.view.outUnits[static_cast<std::size_t>(s.view.outIndex)], "inch");
    EXPECT_EQ(s.view.output, "36");
}

TEST(LoadSettings, WindowPlacement) {
    const TWindowRect screen{0, 0, 1920, 1080};
    const TWindowRect second{1920, -200, 1280, 1024};
    // Worked cases: 1700 + 400 = 2100 passes 1920, so left becomes 1920 − 400 = 1520; 900 + 300 =
    // 1200 passes 1080, so top becomes 780; the second monitor ends at -200 + 1024 = 824, and 500
    // + 600 = 1100 passes it, so top becomes 824 − 600 = 224.
    const struct {
        TWindowRect stored;
        TWindowRect expected;
    } cases[] = {
        {{100, 50, 800, 600}, {100, 50, 800, 600}},
        {{1700, 50, 400, 300}, {1520, 50, 400, 300}},   // right edge beyond: moved left
        {{-30, 900, 400, 300}, {0, 780, 400, 300}},     // left of the monitor, bottom beyond
        {{-100, -100, 2000, 1200}, {0, 0, 2000, 1200}}, // larger than the monitor: left and top win
        {{2000, 500, 800, 600}, {2000, 224, 800, 600}}, // on the second monitor, bottom beyond it
    };
    for (const auto& c : cases) {
        TMemoryStore store;
        store.WriteInteger("", "FormLeft", c.stored.left);
        store.WriteInteger("", "FormTop", c.stored.top);
        store.WriteInteger("", "FormWidth", c.stored.width);
        store.WriteInteger("", "FormHeight", c.stored.height);
        TSession s;
        s.window.primary = screen;
        s.window.monitors = {second};
        s.Load(store);
        EXPECT_EQ(s.window.bounds, c.expected) << c.stored.left << "," << c.stored.top;
    }
}

TEST(LoadSettings, AMaximizedWindowIgnoresTheStoredPosition) {
    TMemoryStore store;
    store.WriteBool("", "IsMaximized", true);
    store.WriteInteger("", "FormLeft", 5000);
    TSession s;
    // Bounds as constructed; a maximized window keeps them whatever position is stored.
    const TWindowRect design = s.window.bounds;
    s.Load(store);
    EXPECT_TRUE(s.window.maximized);
    EXPECT_EQ(s.window.bounds, design);
}

TEST(LoadSettings, FontGroups) {
    {   // An existing key without a face name leaves the face as it is.
        TMemoryStore store;
        store.WriteInteger("", "Font1Size", 12);
        TSession s;
        s.window.panel.name = "Arial";
        s.Load(store);
        EXPECT_EQ(s.window.panel.name, "Arial");
        EXPECT_EQ(s.window.panel.size, 12);
    }
    {   // A character set outside 0 to 255 fails the group: that font becomes the default.
        TMemoryStore store;
        store.WriteString("", "Font1Name", "Arial");
        store.WriteInteger("", "Font1Charset", 300);
        store.WriteString("", "Font2Name", "Courier");
        store.WriteBool("", "Font2Bold", true);
        TSession s;
        s.window.panel = {"Design", 20, 0, 0, true, true};
        s.Load(store);
        EXPECT_EQ(s.window.panel, s.window.defaultPanel);
        // The tab font keeps Courier and bold from the store; its fields that are not stored take
        // the values shown here.
        EXPECT_EQ(s.window.tab, (TFontSpec{"Courier", 8, 0x80000008, 1, true, false}));
    }
}

TEST(SaveSettings, ANameWithSlashesStaysOneCategory) {
    // Stored key names escape the name: "/" becomes "%2F", "\" becomes "%5C" and "%" becomes
    // "%25", so the literal "%2F" is saved as "%252F" and is not read back as a slash.
    const std::string name = "km/h \\ 100%2F";
    TMemoryStore store;
    {
        TSession a;
        a.Load(store);
        TUnits& c = Categories->Category(Categories->Add(name));
        c.custom = true;
        TUnitRec& u = c.Unit(c.Add("a/b", "", 2));
        u.custom = true;
        c.recent.txt1 = "9";
        ASSERT_TRUE(a.Save(store));
    }
    EXPECT_TRUE(store.KeyExists("Categories/Data/km%2Fh %5C 100%252F"));
    EXPECT_FALSE(store.KeyExists("Categories/Data/km"));

    TSession b;
    b.Load(store);
    TUnits* c = TSession::Find(name);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->custom);
    EXPECT_EQ(c->recent.txt1, "9");
    // A unit name is a stored value, not a key, so "a/b" loads unchanged.
    EXPECT_GT(c->GetUnitPos("a/b"), 0);
}

namespace {

// A store whose Flush reports failure, so Save must return false.
class TStoreThatCannotFlush : public TMemoryStore {
public:
    bool Flush() override { return false; }
};

class TStoreThatFailsWrites : public TMemoryStore {
public:
    // The number of writes still allowed; once it drops below zero each further write throws, as
    // if the power failed during the save.
    int allowed = 1000000;

protected:
    // Every value the save writes passes through this override, so the counter sees each one
    // before the base store keeps it.
    void PutValue(const std::string& key, const std::string& name, const TStoredValue& v) override {
        if (--allowed < 0) throw std::runtime_error("power cut");
        TMemoryStore::PutValue(key, name, v);
    }
};

} // namespace

TEST(SaveSettings, AnInterruptedSaveKeepsTheCustomData) {
    TStoreThatFailsWrites store;
    {
        TSession a;
        a.Load(store);
        ChangeEverything(a);
        ASSERT_TRUE(a.Save(store));
    }
    {
        TSession b;
        b.Load(store);
        TSession::Cat("Widgets").recent.txt1 = "changed";
        // Dies inside the rewrite of the categories (after the main values and some data).
        store.allowed = 60;
        EXPECT_THROW(b.Save(store), std::runtime_error);
        // Restores the allowance so that recovery and the next load can write again.
        store.allowed = 1000000;
    }
    // After Recover the custom data of the last complete save is back: "Widgets" memory reads "4",
    // not "changed".
    store.Recover();
    TSession c;
    c.Load(store);
    ASSERT_NE(TSession::Find("Widgets"), nullptr);
    EXPECT_EQ(TSession::Cat("Widgets").recent.txt1, "4");
    EXPECT_GT(TSession::Cat("Length").GetUnitPos("third of a meter"), 0);
}

TEST(LegacyFile, IsLookedForBesideTheProgram) {
    TTempDir dir;
    const std::string program = (dir.path / "qconv").string();
    // The program's own name with ".ini" comes first, then the shared upper-case file name, both
    // in the program's folder.
    EXPECT_EQ(LegacySettingsFiles(program),
              (std::vector<std::string>{(dir.path / "qconv.ini").string(), (dir.path / "QUANTARA.INI").string()}));
    // A program name with an extension has it replaced by ".ini".
    EXPECT_EQ(LegacySettingsFiles((dir.path / "Quantara.exe").string())[0], (dir.path / "Quantara.ini").string());
    dir.Write("Quantara.ini", "");
    // Once a file matching the shared name in another case exists, its real spelling is listed.
    EXPECT_EQ(LegacySettingsFiles(program)[1], (dir.path / "Quantara.ini").string());
    // The program's own name can be that very file: listed once.
    EXPECT_EQ(LegacySettingsFiles((dir.path / "Quantara").string()),
              (std::vector<std::string>{(dir.path / "Quantara.ini").string()}));
}

TEST(LegacyFile, IsImportedOnceAndDeleted) {
    TTempDir dir;
    // The old layout: a main section, [CustomCategories], [IndexTabs] and one section per
    // category, with CRLF line ends.
    const std::string ini = dir.Write("QUANTARA.INI",
                                      "[Quantara]\r\n"
                                      "IniVersion=2\r\n"
                                      "ViewType=2\r\n"
                                      "Precision=0x7\r\n"
                                      "SortUnits=0\r\n"
                                      "SortCategories=0\r\n"
                                      "FormLeft=abc\r\n"
                                      "FormTop=15\r\n"
                                      "CalcProgram=\"C:\\calc.exe\", x\r\n"
                                      "DecimalChar=,\r\n"
                                      "ActiveCategory=Widgets\r\n"
                                      "MultilineTabs=1\r\n"
                                      "[CustomCategories]\r\n"
                                      "Count=1\r\n"
                                      "Custom001=Widgets\r\n"
                                      "[IndexTabs]\r\n"
                                      "001=Widgets\r\n"
                                      "002=Length\r\n"
                                      "[Length]\r\n"
                                      "CustomCount=1\r\n"
                                      "Custom001Name=span\r\n"
                                      "Custom001Data=0,5\r\n"
                                      "Custom001Based=meter\r\n"
                                      "Value=7\r\n"
                                      "[Widgets]\r\n"
                                      "Value=w\r\n");
    TMemoryStore store;
    {
        TSession a;
        // The legacy files are set before Load, which imports them only while the store holds no
        // settings.
        a.legacyFiles = LegacySettingsFiles((dir.path / "qconv").string());
        a.Load(store);
        EXPECT_EQ(a.config.ViewType, 2);
        // "0x7" is read as the hexadecimal 7.
        EXPECT_EQ(a.config.Decimals, 7);
        EXPECT_FALSE(a.config.SortUnits);
        EXPECT_TRUE(a.config.Multiline);
        // CalcProgram keeps its quotes and comma as written.
        EXPECT_EQ(a.config.CalcProg, "\"C:\\calc.exe\", x");
        // "abc" is no number, so left takes the default 54 while top reads 15.
        EXPECT_EQ(a.window.bounds.left, 54); // unparsable: the default
        EXPECT_EQ(a.window.bounds.top, 15);
        EXPECT_EQ(a.view.TabText(0), "Widgets");
        EXPECT_EQ(a.view.TabText(1), "Length");
        EXPECT_EQ(a.view.TabText(a.view.selectedTab), "Widgets");
        EXPECT_EQ(TSession::Cat("Widgets").recent.txt1, "w");
        TUnits& length = TSession::Cat("Length");
        ASSERT_GT(length.GetUnitPos("span"), 0);
        // "0,5" is read with the file's decimal comma and gives 0.5.
        EXPECT_EQ(length.Unit(length.GetUnitPos("span")).factor, 0.5L);
        EXPECT_EQ(length.recent.txt1, "7");
        // The file stays until a save succeeds.
        EXPECT_TRUE(fs::exists(ini));
        ASSERT_TRUE(a.Save(store));
    }
    EXPECT_FALSE(fs::exists(ini));
    EXPECT_EQ(store.ReadInteger("", "ViewType", 0), 2);

    // The next run reads the store; a legacy file that turns up again is not read.
    dir.Write("QUANTARA.INI", "[Quantara]\nViewType=4\n");
    TSession b;
    b.legacyFiles = LegacySettingsFiles((dir.path / "qconv").string());
    b.Load(store);
    EXPECT_EQ(b.config.ViewType, 2);
    EXPECT_NE(TSession::Find("Widgets"), nullptr);
    EXPECT_GT(TSession::Cat("Length").GetUnitPos("span"), 0);
}

TEST(LegacyFile, TheProgramNamedFileWinsAndBothAreDeleted) {
    TTempDir dir;
    const std::string own = dir.Write("qconv.ini", "[Quantara]\nViewType=3\n");
    const std::string shared = dir.Write("QUANTARA.INI", "[Quantara]\nViewType=4\nPrecision=9\n");
    TMemoryStore store;
    TSession s;
    s.legacyFiles = LegacySettingsFiles((dir.path / "qconv").string());
    s.Load(store);
    // The program-named file wins and the files are not merged: Precision 9 from the shared file
    // is ignored, so Decimals stays 4.
    EXPECT_EQ(s.config.ViewType, 3);
    EXPECT_EQ(s.config.Decimals, 4);
    ASSERT_TRUE(s.Save(store));
    EXPECT_FALSE(fs::exists(own));
    EXPECT_FALSE(fs::exists(shared));
}

// A named pipe would hold the start up forever; it is passed over and left alone.
TEST(LegacyFile, OnlyARegularFileIsRead) {
    TTempDir dir;
    const std::string own = (dir.path / "qconv.ini").string();
    // A named pipe under the program-named file's name; opening it for reading would block until
    // some writer opened it.
    ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0);
    const std::string shared = dir.Write("QUANTARA.INI", "[Quantara]\nViewType=4\n");
    TMemoryStore store;
    TSession s;
    s.legacyFiles = LegacySettingsFiles((dir.path / "qconv").string());
    s.Load(store);
    EXPECT_EQ(s.config.ViewType, 4);
    ASSERT_TRUE(s.Save(store));
    // symlink_status looks at the pipe itself, which must still be there untouched, while the
    // regular shared file is deleted.
    EXPECT_EQ(fs::symlink_status(own).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(shared));
}

TEST(LegacyFile, LayoutVersionOneRestoresNoCategoryData) {
    // With no IniVersion or with IniVersion 1, category sections are ignored: no custom unit and
    // no memory come back.
    for (const char* version : {"", "IniVersion=1\n"}) {
        TTempDir dir;
        dir.Write("QUANTARA.INI", std::string("[Quantara]\n") + version +
                                      "[Length]\nValue=7\nCustomCount=1\nCustom001Name=span\nCustom001Data=2\n");
        TMemoryStore store;
        TSession s;
        s.legacyFiles = LegacySettingsFiles((dir.path / "qconv").string());
        s.Load(store);
        EXPECT_EQ(TSession::Cat("Length").GetUnitPos("span"), -1) << version;
        EXPECT_EQ(TSession::Cat("Length").recent.txt1, "") << version;
    }
}

TEST(LegacyFile, StaysWhenTheSaveFails) {
    TTempDir dir;
    const std::string ini = dir.Write("QUANTARA.INI", "[Quantara]\nViewType=3\n");
    TStoreThatCannotFlush store;
    TSession s;
    s.legacyFiles = LegacySettingsFiles((dir.path / "qconv").string());
    s.Load(store);
    // Flush fails, so Save returns false and the legacy file is kept for the next start.
    EXPECT_FALSE(s.Save(store));
    EXPECT_TRUE(fs::exists(ini));
}

// Favorites, hidden units and own formats are read back checked, and each name is its own value.
TEST(LoadSettings, StoredListsAndFormatsAreChecked) {
    TMemoryStore store;
    const std::string length = "Categories/Data/Length";
    const std::string odd = "a \"quoted\", odd unit";
    store.WriteInteger(length, "CustomCount", 1);
    store.WriteString(length, "Custom001Name", odd);
    store.WriteString(length, "Custom001Data", "2");
    // Fav002 names no unit and Fav004 repeats inch, so both are dropped and the favourites read
    // back as inch and the odd name; Hide002 names no unit either.
    for (const auto& [name, unit] : std::vector<std::pair<std::string, std::string>>{
             {"Fav001", "inch"}, {"Fav002", "no such unit"}, {"Fav003", odd}, {"Fav004", "inch"},
             {"Hide001", "league"}, {"Hide002", "gone"}})
        store.WriteString(length, name, unit);
    store.WriteInteger(length, "ViewType", 3);
    store.WriteInteger(length, "Decimals", 2);
    // Numbering ends at the first gap.
    store.WriteString(length, "Fav006", "foot");
    store.WriteString("Categories/Data/Temperature", "Fav001", "Kelvin");
    struct Bad {
        const char* category;
        int32_t viewType, decimals;
    } bad[] = {{"Mass", 5, 2}, {"Area", 2, 10}, {"Volume", 0, 3}, {"Time", 2, -1}};
    for (const Bad& b : bad) {
        store.WriteInteger(std::string("Categories/Data/") + b.category, "ViewType", b.viewType);
        store.WriteInteger(std::string("Categories/Data/") + b.category, "Decimals", b.decimals);
    }
    {
        TSession s;
        s.Load(store);
        const TUnits& l = TSession::Cat("Length");
        std::vector<std::string> favorites;
        for (const int32_t p : l.Favorites()) favorites.push_back(l.Unit(p).name);
        EXPECT_EQ(favorites, (std::vector<std::string>{"inch", odd}));
        EXPECT_TRUE(l.Unit(l.GetUnitPos("league")).hidden);
        EXPECT_TRUE(l.ownFormat);
        EXPECT_EQ(l.format, (TResultFormat{3, 2}));
        EXPECT_EQ(TSession::Cat("Temperature").Favorites().size(), 1u);
        for (const Bad& b : bad) EXPECT_FALSE(TSession::Cat(b.category).ownFormat) << b.category;
        ASSERT_TRUE(s.Save(store));
    }
    // After the save the favourites are renumbered without gaps, the odd name becoming Fav002.
    const auto s = [&store](const std::string& key, const std::string& name) { return store.ReadString(key, name, ""); };
    EXPECT_EQ(s(length, "Fav001"), "inch");
    EXPECT_EQ(s(length, "Fav002"), odd);
    EXPECT_FALSE(store.ValueExists(length, "Fav003"));
    EXPECT_EQ(s(length, "Hide001"), "league");
    EXPECT_FALSE(store.ValueExists(length, "Hide002"));
    EXPECT_EQ(store.Value(length, "ViewType"), TStoredValue::Integer(3));
    EXPECT_EQ(store.Value(length, "Decimals"), TStoredValue::Integer(2));
    EXPECT_EQ(s("Categories/Data/Temperature", "Fav001"), "Kelvin");
    // A rejected format is not written back.
    EXPECT_FALSE(store.ValueExists("Categories/Data/Mass", "ViewType"));
}

// Settings saved before "Currency" was built in, by a user who had a category of that name:
// the category, its units, its memory, its tab place and the active category stay the user's.
TEST(LoadSettings, AUsersCategoryNamedLikeALaterBuiltInOneIsKeptApart) {
    // Shared by the store and the legacy-file runs, so both paths must end in the same state.
    const auto check = [](TSession& s, const std::string& notice, const char* how) {
        SCOPED_TRACE(how);
        ASSERT_NE(TSession::Find("Currency - User 1"), nullptr);
        TUnits& mine = TSession::Cat("Currency - User 1");
        EXPECT_TRUE(mine.custom);
        ASSERT_EQ(mine.count, 2);
        EXPECT_EQ(mine.Unit(1).name, "doubloon");
        EXPECT_EQ(mine.Unit(2).name, "piece of eight");
        EXPECT_EQ(mine.Unit(2).factor, 16.0L);
        EXPECT_EQ(mine.recent.txt1, "3");
        EXPECT_EQ(mine.recent.lst2, "piece of eight");
        EXPECT_EQ(mine.Favorites().size(), 1u);

        TUnits& builtIn = TSession::Cat("Currency");
        EXPECT_FALSE(builtIn.custom);
        // The built-in currency keeps its 31 units; the user's units, memory and favourite go only
        // to the renamed category.
        EXPECT_EQ(builtIn.count, 31);
        EXPECT_EQ(builtIn.recent.txt1, "");
        EXPECT_TRUE(builtIn.Favorites().empty());

        EXPECT_EQ(s.view.TabText(0), "Currency - User 1");
        // ActiveCategory "Currency" follows the user's category to its new name.
        EXPECT_EQ(s.view.TabText(s.view.SelectedTab()), "Currency - User 1");
        EXPECT_NE(notice.find("\"Currency\" is now called \"Currency - User 1\""), std::string::npos) << notice;
    };

    TMemoryStore store;
    store.WriteBool("", "SortCategories", false);
    store.WriteString("", "ActiveCategory", "Currency");
    store.WriteInteger("Categories/Custom", "Count", 1);
    store.WriteString("Categories/Custom", "001", "Currency");
    store.WriteString("Categories/Order", "001", "Currency");
    store.WriteString("Categories/Order", "002", "Length");
    const std::string d = "Categories/Data/Currency";
    store.WriteInteger(d, "CustomCount", 2);
    store.WriteString(d, "Custom001Name", "doubloon");
    store.WriteString(d, "Custom001Data", "1");
    store.WriteString(d, "Custom001Based", "");
    store.WriteString(d, "Custom002Name", "piece of eight");
    store.WriteString(d, "Custom002Data", "16");
    store.WriteString(d, "Custom002Based", "doubloon");
    store.WriteString(d, "Value", "3");
    store.WriteString(d, "Left", "doubloon");
    store.WriteString(d, "Right", "piece of eight");
    store.WriteString(d, "Fav001", "doubloon");
    {
        TSession s;
        // The target binds the session's parts so LoadSettings can be called directly and its
        // notice read afterwards.
        TSettingsTarget t{s.config, s.view, s.window, s.legacyFiles};
        LoadSettings(store, t);
        check(s, t.notice, "first start");
        ASSERT_TRUE(s.Save(store));
    }
    // Saved under its new name, it loads as it is, and the user is not told again.
    {
        TSession s;
        TSettingsTarget t{s.config, s.view, s.window, s.legacyFiles};
        LoadSettings(store, t);
        // The saved name no longer clashes, so the second load gives no notice.
        EXPECT_EQ(t.notice, "");
        EXPECT_EQ(TSession::Cat("Currency - User 1").count, 2);
        EXPECT_EQ(TSession::Cat("Currency").count, 31);
        EXPECT_EQ(TSession::Cat("Currency - User 1").recent.txt1, "3");
    }

    // The same from a legacy file.
    TTempDir dir;
    const std::string ini = dir.Write("QUANTARA.INI",
                                      "[Quantara]\r\n"
                                      "IniVersion=2\r\n"
                                      "SortCategories=0\r\n"
                                      "ActiveCategory=Currency\r\n"
                                      "[CustomCategories]\r\n"
                                      "Count=1\r\n"
                                      "Custom001=Currency\r\n"
                                      "[IndexTabs]\r\n"
                                      "001=Currency\r\n"
                                      "[Currency]\r\n"
                                      "CustomCount=2\r\n"
                                      "Custom001Name=doubloon\r\n"
                                      "Custom001Data=1\r\n"
                                      "Custom002Name=piece of eight\r\n"
                                      "Custom002Data=16\r\n"
                                      "Custom002Based=doubloon\r\n"
                                      "Value=3\r\n"
                                      "Right=piece of eight\r\n"
                                      "Fav001=doubloon\r\n");
    TMemoryStore empty;
    TSession s;
    // The legacy file is given directly; the store is empty, so the file is imported.
    s.legacyFiles = {ini};
    TSettingsTarget t{s.config, s.view, s.window, s.legacyFiles};
    LoadSettings(empty, t);
    check(s, t.notice, "legacy file");
}

// The same for the six physical categories built in later than "Currency": a user's own
// "Frequency" and "typography" (any case) keep their units and memory under a new name, from the
// store and from a legacy file, and the built-in categories start empty.
TEST(LoadSettings, UsersCategoriesNamedLikeTheLaterPhysicalOnesAreKeptApart) {
    const auto check = [](TSession& s, const std::string& notice, const char* how) {
        SCOPED_TRACE(how);
        ASSERT_NE(TSession::Find("Frequency - User 1"), nullptr);
        TUnits& frequency = TSession::Cat("Frequency - User 1");
        EXPECT_TRUE(frequency.custom);
        ASSERT_EQ(frequency.count, 2);
        const int32_t flicker = frequency.GetUnitPos("flicker"), blink = frequency.GetUnitPos("blink");
        ASSERT_GT(flicker, 0);
        ASSERT_GT(blink, 0);
        EXPECT_EQ(frequency.Unit(flicker).factor, 1.0L);
        EXPECT_EQ(frequency.Unit(blink).factor, 4.0L);
        EXPECT_EQ(frequency.Unit(blink).based, "flicker");
        EXPECT_EQ(frequency.recent.txt1, "7");
        EXPECT_EQ(frequency.recent.lst1, "blink");
        EXPECT_EQ(frequency.recent.lst2, "flicker");
        ASSERT_NE(TSession::Find("typography - User 1"), nullptr);
        TUnits& type = TSession::Cat("typography - User 1");
        ASSERT_EQ(type.count, 1);
        EXPECT_EQ(type.Unit(1).name, "em");
        EXPECT_EQ(type.recent.txt1, "2");

        for (const char* name : {"Frequency", "Typography"}) {
            TUnits& builtIn = TSession::Cat(name);
            EXPECT_FALSE(builtIn.custom) << name;
            EXPECT_EQ(builtIn.recent.txt1, "") << name;
            for (int32_t i = 1; i <= builtIn.count; ++i) EXPECT_FALSE(builtIn.Unit(i).custom) << name;
        }
        // The built-in Frequency and Typography keep their own 14 and 11 units, none custom.
        EXPECT_EQ(TSession::Cat("Frequency").count, 14);
        EXPECT_EQ(TSession::Cat("Typography").count, 11);
        EXPECT_EQ(s.view.TabText(0), "Frequency - User 1");
        // The active category "typography" follows the renamed one, keeping its lower-case
        // spelling.
        EXPECT_EQ(s.view.TabText(s.view.SelectedTab()), "typography - User 1");
        EXPECT_NE(notice.find("\"Frequency\" is now called \"Frequency - User 1\""), std::string::npos) << notice;
        EXPECT_NE(notice.find("\"typography\" is now called \"typography - User 1\""), std::string::npos) << notice;
    };

    TMemoryStore store;
    store.WriteBool("", "SortCategories", false);
    store.WriteString("", "ActiveCategory", "typography");
    store.WriteInteger("Categories/Custom", "Count", 2);
    store.WriteString("Categories/Custom", "001", "Frequency");
    store.WriteString("Categories/Custom", "002", "typography");
    store.WriteString("Categories/Order", "001", "Frequency");
    store.WriteString("Categories/Order", "002", "Length");
    const std::string f = "Categories/Data/Frequency";
    store.WriteInteger(f, "CustomCount", 2);
    store.WriteString(f, "Custom001Name", "flicker");
    store.WriteString(f, "Custom001Data", "1");
    store.WriteString(f, "Custom002Name", "blink");
    store.WriteString(f, "Custom002Data", "4");
    store.WriteString(f, "Custom002Based", "flicker");
    store.WriteString(f, "Value", "7");
    store.WriteString(f, "Left", "blink");
    store.WriteString(f, "Right", "flicker");
    const std::string t = "Categories/Data/typography";
    store.WriteInteger(t, "CustomCount", 1);
    store.WriteString(t, "Custom001Name", "em");
    store.WriteString(t, "Custom001Data", "1");
    store.WriteString(t, "Value", "2");
    {
        TSession s;
        TSettingsTarget target{s.config, s.view, s.window, s.legacyFiles};
        LoadSettings(store, target);
        check(s, target.notice, "first start");
        ASSERT_TRUE(s.Save(store));
    }
    {
        TSession s;
        TSettingsTarget target{s.config, s.view, s.window, s.legacyFiles};
        LoadSettings(store, target);
        EXPECT_EQ(target.notice, "");
        EXPECT_EQ(TSession::Cat("Frequency - User 1").count, 2);
        EXPECT_EQ(TSession::Cat("Frequency").count, 14);
        EXPECT_EQ(TSession::Cat("typography - User 1").recent.txt1, "2");
    }

    TTempDir dir;
    const std::string ini = dir.Write("QUANTARA.INI",
                                      "[Quantara]\r\n"
                                      "IniVersion=2\r\n"
                                      "SortCategories=0\r\n"
                                      "ActiveCategory=typography\r\n"
                                      "[CustomCategories]\r\n"
                                      "Count=2\r\n"
                                      "Custom001=Frequency\r\n"
                                      "Custom002=typography\r\n"
                                      "[IndexTabs]\r\n"
                                      "001=Frequency\r\n"
                                      "[Frequency]\r\n"
                                      "CustomCount=2\r\n"
                                      "Custom001Name=flicker\r\n"
                                      "Custom001Data=1\r\n"
                                      "Custom002Name=blink\r\n"
                                      "Custom002Data=4\r\n"
                                      "Custom002Based=flicker\r\n"
                                      "Value=7\r\n"
                                      "Left=blink\r\n"
                                      "Right=flicker\r\n"
                                      "[typography]\r\n"
                                      "CustomCount=1\r\n"
                                      "Custom001Name=em\r\n"
                                      "Custom001Data=1\r\n"
                                      "Value=2\r\n");
    TMemoryStore empty;
    TSession s;
    s.legacyFiles = {ini};
    TSettingsTarget target{s.config, s.view, s.window, s.legacyFiles};
    LoadSettings(empty, target);
    check(s, target.notice, "legacy file");
}

// A custom currency is kept as an amount of the currency it is based on, so that it follows
// that currency's rate instead of the rate of the day it was made.
TEST(SaveSettings, ACustomCurrencyIsStoredRelativeToItsCurrency) {
    TMemoryStore store;
    {
        TSession a;
        a.Load(store);
        TUnits& money = TSession::Cat("Currency");
        // USD gets rate 1.25, and cent's factor is USD's factor divided by 0.01.
        ApplyRates(money, *ParseReferenceRates("<Cube time='2026-12-11'><Cube currency='USD' rate='1.25'/></Cube>"));
        const std::string usd = "USD \u2014 US dollar";
        const int32_t cent = money.Add("cent", "", money.Unit(money.GetUnitPos(usd)).factor / 0.01L);
        money.Unit(cent).custom = true;
        money.Unit(cent).based = usd;
        ASSERT_TRUE(a.Save(store));
    }
    // Saved is the amount of the base currency, 0.01, not the factor of the day.
    EXPECT_EQ(store.ReadString("Categories/Data/Currency", "Custom001Data", ""), "0.01");
    TSession b;
    b.Load(store);
    TUnits& money = TSession::Cat("Currency");
    const int32_t cent = money.GetUnitPos("cent");
    ASSERT_GT(cent, 0);
    EXPECT_EQ(money.Unit(cent).amount, 0.01L);
    // With the new USD rate of 2, cent's factor is worked out again from its amount: 2 / 0.01 =
    // 200.
    ApplyRates(money, *ParseReferenceRates("<Cube time='2026-12-12'><Cube currency='USD' rate='2'/></Cube>"));
    EXPECT_EQ(money.Unit(cent).factor, 200.0L);
}
