/*
 * Checks the unit catalog: the category table cats and each category's TUnits table, reached
 * through the fixture in core_fixture.h. The tests cover refusals and their limits (128
 * categories, 256 units), cutting names to 50 UTF-8 characters, folding of ASCII case only,
 * sorting and restoring the added order, renumbering on removal, base-unit rules, and how Refresh
 * and category changes drive a recording view. Positions are 1-based, and allcats and allunits are
 * expected to mirror the names in table order. Repeat, UnitNames, Orders and Refusal are the local
 * helpers.
 */
#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

std::vector<std::string> UnitNames(const TUnits& c) {
    std::vector<std::string> r;
    // Units are numbered 1 to count inclusive, so the loop starts at 1, and the vector holds the
    // names in position order.
    for (int32_t i = 1; i <= c.count; ++i) r.push_back(c.Unit(i).name);
    return r;
}

std::vector<int32_t> Orders(const TUnits& c) {
    std::vector<int32_t> r;
    // order is the number SortMe(false) sorts by, so this vector shows how the added order is
    // remembered after an alphabetical sort.
    for (int32_t i = 1; i <= c.count; ++i) r.push_back(c.Unit(i).order);
    return r;
}

// The message of the refusal f raises; fails the test when it raises none.
std::string Refusal(const std::function<void()>& f) {
    try {
        f();
    } catch (const ECatalogError& e) {
        return e.what();
    }
    // The failure is non-fatal and the empty string makes the caller's EXPECT_EQ fail as well,
    // showing the expected message.
    ADD_FAILURE() << "no ECatalogError";
    return {};
}

} // namespace

using CatalogTest = CoreTest;

TEST_F(CatalogTest, CategoryRefusalsComeInTableOrderAndChangeNothing) {
    UseView();
    AddCategory("Length", {{"meter", 1}});
    // Added with false as the third argument, so Remove refuses it as not custom.
    const int32_t c = AddCategory("Mine", {}, false);
    // "LENGTH" is refused as a duplicate of "Length" because name comparison folds ASCII case.
    EXPECT_EQ(Refusal([&] { cats->Add("LENGTH"); }),
              "The category \"LENGTH\" cannot be added because its name is not unique");
    EXPECT_EQ(Refusal([&] { cats->Remove(c); }),
              "The category \"Mine\" is not a custom category and cannot be removed");
    EXPECT_EQ(cats->count, 2);
    EXPECT_EQ(cats->allcats, (std::vector<std::string>{"Length", "Mine"}));
    EXPECT_EQ(view.tabs, (std::vector<std::string>{"Length", "Mine"}));

    // Adds C3 to C128, 126 names on top of the two already present, reaching the limit of 128.
    for (int i = 3; i <= 128; ++i) cats->Add(std::string("C").append(std::to_string(i)));
    EXPECT_EQ(cats->count, 128);
    // The limit is reported even for a name that is also a duplicate.
    EXPECT_EQ(Refusal([&] { cats->Add("Length"); }),
              "The category \"Length\" cannot be added because Quantara already contains the maximum number of "
              "categories allowed (128)");
    EXPECT_EQ(Refusal([&] { cats->Add("New"); }),
              "The category \"New\" cannot be added because Quantara already contains the maximum number of "
              "categories allowed (128)");
    // After each refusal the count, allcats and tabs are unchanged.
    EXPECT_EQ(cats->count, 128);
    EXPECT_EQ(cats->allcats.size(), 128u);
    EXPECT_EQ(view.tabs.size(), 128u);
}

TEST_F(CatalogTest, UnitRefusalsComeInTableOrderAndChangeNothing) {
    const int32_t p = AddCategory("Length", {{"meter", 1}, {"mile", 1 / 1609.344L}});
    TUnits& c = cats->Category(p);
    EXPECT_EQ(Refusal([&] { c.Add("METER", "", 2); }), "The unit \"METER\" cannot be added because its name is not unique");
    EXPECT_EQ(Refusal([&] { c.Remove(1); }), "The unit \"meter\" is not a custom unit and cannot be removed");

    // With readonly set, even a duplicate name gets the "cannot be customized" message, so
    // readonly is checked before uniqueness.
    c.readonly = true;
    EXPECT_EQ(Refusal([&] { c.Add("meter", "", 2); }),
              "The unit \"meter\" cannot be added because the group \"Length\" cannot be customized");

    c.readonly = false;
    // Adds u3 to u256 with factor i, filling the table to its limit of 256 units.
    for (int i = 3; i <= 256; ++i) c.Add(std::string("u").append(std::to_string(i)), "", i);
    EXPECT_EQ(c.count, 256);
    c.readonly = true;
    // At the limit, the limit message wins over both readonly and the duplicate name.
    EXPECT_EQ(Refusal([&] { c.Add("meter", "", 2); }),
              "The unit \"meter\" cannot be added because this category already contains the maximum number of units "
              "allowed (256)");
    EXPECT_EQ(c.count, 256);
    EXPECT_EQ(c.allunits.size(), 256u);
    // The last unit added still sits at position 256, so the refused Add moved nothing.
    EXPECT_EQ(c.Unit(256).name, "u256");
}

TEST_F(CatalogTest, NamesAreCutToFiftyCharacters) {
    struct Case {
        const char* what;
        std::string unit; // one character, repeated
    } cases[] = {{"ascii", "a"}, {"e acute", "é"}, {"superscript two", "²"}};
    const int32_t p = AddCategory("Mine", {}, true);
    TUnits& c = cats->Category(p);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string fifty = Repeat(k.unit, 50);
        // A 60-character name is stored as its first 50 characters, in the unit and in allunits.
        const int32_t pos = c.Add(Repeat(k.unit, 60), "", 1);
        EXPECT_EQ(c.Unit(pos).name, fifty);
        EXPECT_EQ(c.allunits[static_cast<std::size_t>(pos - 1)], fifty);
        // Uniqueness looks at the first 50 characters only.
        EXPECT_THROW(c.Add(fifty + "something else", "", 1), ECatalogError);
        EXPECT_EQ(c.GetUnitPos(fifty), pos);
        // Lookup does not cut the query, so the 60-character form matches nothing and returns -1.
        EXPECT_EQ(c.GetUnitPos(Repeat(k.unit, 60)), -1);
    }
    // Category names are cut the same way as unit names.
    const int32_t q = cats->Add(Repeat("é", 55));
    EXPECT_EQ(cats->Category(q).name, Repeat("é", 50));
    EXPECT_EQ(cats->GetCatPos(Repeat("é", 50)), q);
}

// A byte that begins no well-formed sequence is one character, and so is each byte after it.
TEST(NameCharacters, MalformedUtf8CountsByteByByte) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t chars;     // characters the bytes count as
        std::size_t firstChar; // bytes of the first of them
    } cases[] = {
        {"euro sign", "\xE2\x82\xAC", 1, 3},
        {"G clef (4 bytes)", "\xF0\x9D\x84\x9E", 1, 4},
        {"last code point U+10FFFF", "\xF4\x8F\xBF\xBF", 1, 4},
        {"U+D7FF below the surrogates", "\xED\x9F\xBF", 1, 3},
        {"U+E000 above the surrogates", "\xEE\x80\x80", 1, 3},
        {"lead byte F5", "\xF5\x80\x80\x80", 4, 1},
        {"byte FF", "\xFF\xBF\xBF", 3, 1},
        {"overlong slash C0 AF", "\xC0\xAF", 2, 1},
        {"overlong E0 80 AF", "\xE0\x80\xAF", 3, 1},
        {"overlong F0 80 80 AF", "\xF0\x80\x80\xAF", 4, 1},
        {"surrogate ED A0 80", "\xED\xA0\x80", 3, 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4, 1},
        {"lone continuation byte", "\x80", 1, 1},
        {"sequence cut short", "\xE2\x82", 2, 1},
    };
    // The 49 'a' bytes leave room for one more character. ToString50 keeps every byte of a
    // well-formed sequence but only the first byte of a malformed one. For example, "\xE2\x82"
    // counts as 2 characters, so the result is the 49 'a' bytes followed by "\xE2".
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Utf8Length(k.bytes), k.chars);
        const std::string head = Repeat("a", 49);
        EXPECT_EQ(ToString50(head + k.bytes + "tail"), head + k.bytes.substr(0, k.firstChar));
    }
}

TEST_F(CatalogTest, OnlyAsciiLettersAreFolded) {
    // Only ASCII letters fold, so "écu" does not clash with "Écu" and is added at 2. "éCU" then
    // finds "écu", "ÉCU" finds "Écu", and "ÉcU" is a duplicate of "Écu".
    const int32_t p = AddCategory("Mine", {{"Écu", 1}}, true);
    TUnits& c = cats->Category(p);
    EXPECT_EQ(c.Add("écu", "", 2), 2);
    EXPECT_EQ(c.GetUnitPos("éCU"), 2);
    EXPECT_EQ(c.GetUnitPos("ÉCU"), 1);
    EXPECT_THROW(c.Add("ÉcU", "", 3), ECatalogError);
    EXPECT_EQ(cats->GetCatPos("MINE"), p);
    // Lookup compares whole names, so the prefix "Min" finds nothing.
    EXPECT_EQ(cats->GetCatPos("Min"), -1);
}

// The custom units dialog renames a unit by writing its name and its allunits entry.
TEST_F(CatalogTest, LookupsSeeAUnitRenamedInPlace) {
    const int32_t p = AddCategory("Mine", {{"alpha", 1}, {"beta", 2}}, true);
    TUnits& c = cats->Category(p);
    // Both fields are written, as a rename needs; lookups then see "gamma", and "alpha" is free to
    // be added again at 3.
    c.Unit(1).name = c.allunits[0] = "gamma";
    EXPECT_EQ(c.GetUnitPos("GAMMA"), 1);
    EXPECT_EQ(c.GetUnitPos("alpha"), -1);
    EXPECT_EQ(Refusal([&] { c.Add("Gamma", "", 3); }), "The unit \"Gamma\" cannot be added because its name is not unique");
    EXPECT_EQ(c.Add("alpha", "", 3), 3);
    // Sorted alphabetically, alpha, beta, gamma puts gamma at 3.
    c.SortMe(true);
    EXPECT_EQ(c.GetUnitPos("gamma"), 3);
}

TEST_F(CatalogTest, SortingAlphabeticallyAndBack) {
    const int32_t p = AddCategory("Mine", {{"meter/second", 1}, {"Zebra", 2}, {"Éclair", 3}, {"apple", 4}, {"meter", 5},
                                           {"ångström", 6}, {"Meter2", 7}});
    TUnits& c = cats->Category(p);
    const std::vector<std::string> added = UnitNames(c);
    c.SortMe(true);
    // Upper-cased ASCII, then UTF-16 code units: É (U+00C9) and å (U+00E5) come after Z.
    const std::vector<std::string> sorted{"apple", "meter", "meter/second", "Meter2", "Zebra", "Éclair", "ångström"};
    EXPECT_EQ(UnitNames(c), sorted);
    EXPECT_EQ(c.allunits, sorted);
    // SortMe(false) restores the order the units were added in, in the units and in allunits
    // alike.
    c.SortMe(false);
    EXPECT_EQ(UnitNames(c), added);
    EXPECT_EQ(c.allunits, added);

    // cats->Sort sorts the units of the categories too, and sets or clears the sorted flag.
    cats->Sort(true);
    EXPECT_TRUE(cats->sorted);
    EXPECT_EQ(c.allunits, sorted);
    cats->Sort(false);
    EXPECT_FALSE(cats->sorted);
    EXPECT_EQ(c.allunits, added);
}

TEST_F(CatalogTest, AddReturnsThePositionAfterSorting) {
    // With SortUnits set, Add places the unit in sorted position and returns that position: "c"
    // lands between "b" and "d" at 2, and "a" lands at 1.
    config.SortUnits = true;
    const int32_t p = AddCategory("Mine", {{"b", 1}, {"d", 2}});
    TUnits& c = cats->Category(p);
    EXPECT_EQ(c.Add("c", "", 3), 2);
    EXPECT_EQ(c.Add("a", "", 4), 1);
    EXPECT_EQ(c.allunits, (std::vector<std::string>{"a", "b", "c", "d"}));
    // "a" was the fourth unit added, so its order is 4 although it sits first.
    EXPECT_EQ(c.Unit(1).order, 4);
}

TEST_F(CatalogTest, RemoveRenumbersOnlyTheUnitsThatMove) {
    const int32_t p = AddCategory("Mine", {}, true);
    TUnits& c = cats->Category(p);
    for (const char* n : {"c", "a", "b", "d"}) AddCustomUnit(c, n, 2);
    c.SortMe(true);
    // The added order c, a, b, d gives a, b, c, d the orders 2, 3, 1, 4.
    EXPECT_EQ(Orders(c), (std::vector<int32_t>{2, 3, 1, 4}));
    // Removing "b" at position 2 renumbers only the units after it to their new positions: c moves
    // from 3 to 2 and d from 4 to 3. "a" keeps its order 2, which leaves orders 2, 2, 3.
    c.Remove(2);
    EXPECT_EQ(UnitNames(c), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(c.allunits, UnitNames(c));
    EXPECT_EQ(Orders(c), (std::vector<int32_t>{2, 2, 3}));
    // "a" and "c" tie; the exchange sort puts "c" first.
    c.SortMe(false);
    EXPECT_EQ(UnitNames(c), (std::vector<std::string>{"c", "a", "d"}));
}

TEST_F(CatalogTest, LastCustomUnitBecomesTheBaseUnit) {
    struct Case {
        const char* what;
        bool lastCustom;
        Extended factor;
        std::string based;
    } cases[] = {{"custom unit left", true, 1.0L, ""}, {"built-in unit left", false, 2.5L, "x"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const int32_t p = cats->Add(k.what);
        TUnits& c = cats->Category(p);
        AddCustomUnit(c, "x", 1);
        const int32_t y = AddCustomUnit(c, "y", 2.5L, "x");
        // Whether y is custom decides its fate when x, its base, is removed. A custom y becomes
        // the base with factor 1 and an empty based; a built-in y keeps its factor 2.5 and its
        // based value "x".
        c.Unit(y).custom = k.lastCustom;
        c.Remove(1);
        ASSERT_EQ(c.count, 1);
        EXPECT_EQ(c.allunits, std::vector<std::string>{"y"});
        EXPECT_EQ(c.Unit(1).factor, k.factor);
        EXPECT_EQ(c.Unit(1).based, k.based);
    }
}

TEST_F(CatalogTest, BaseUnitIsTheFirstWithFactorOne) {
    const int32_t p = AddCategory("Mine", {{"a", 2}, {"b", 0.5L}}, true);
    TUnits& c = cats->Category(p);
    // GetBaseUnitPos returns the first position whose factor is 1, and -1 when there is none, as
    // here and for an empty category.
    EXPECT_EQ(c.GetBaseUnitPos(), -1);
    AddCustomUnit(c, "c", 1);
    AddCustomUnit(c, "d", 1);
    EXPECT_EQ(c.GetBaseUnitPos(), 3);
    // Removing "c" moves "d" to position 3, so the base is still found at 3.
    c.Remove(3);
    EXPECT_EQ(c.GetBaseUnitPos(), 3);
    EXPECT_EQ(c.Unit(3).name, "d");
    EXPECT_EQ(cats->Category(cats->Add("Empty")).GetBaseUnitPos(), -1);
}

TEST_F(CatalogTest, RemovingACategoryRenumbersTheRest) {
    UseView();
    for (const char* n : {"A", "B", "C", "D", "E"}) AddCategory(n, {{"u", 1}}, true);
    const int widthCalls = view.fixCatSelectWidthCalls;
    // Removing category 3 drops "C". The categories after it get an index equal to their new
    // position, the tabs are rebuilt, and the select width is fixed once.
    cats->Remove(3);
    EXPECT_EQ(cats->count, 4);
    EXPECT_EQ(cats->allcats, (std::vector<std::string>{"A", "B", "D", "E"}));
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(cats->Category(i).index, i);
        EXPECT_EQ(cats->Category(i).name, cats->allcats[static_cast<std::size_t>(i - 1)]);
    }
    EXPECT_EQ(view.tabs, (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(view.fixCatSelectWidthCalls, widthCalls + 1);
}

// No UseView call here, so these calls run with no view attached.
TEST_F(CatalogTest, TablesWorkWithoutAView) {
    config.SortCats = true;
    const int32_t p = AddCategory("B", {{"u", 1}}, true);
    AddCategory("A", {});
    // SortCats does not reorder the table, so "B" stays at position 1.
    EXPECT_EQ(p, 1);
    cats->SortCats();
    cats->Refresh();
    cats->Category(p).Refresh();
    EXPECT_EQ(cats->activecat, p);
    // Refreshing is false again once the refreshes return.
    EXPECT_FALSE(Refreshing);
    cats->ClearDataVars();
    cats->Remove(p);
    EXPECT_EQ(cats->allcats, std::vector<std::string>{"A"});
    // Even with Config null, Add still works; "A" had no units, so "z" lands at 1.
    Config = nullptr;
    EXPECT_EQ(cats->Category(1).Add("z", "", 1), 1);
}

TEST_F(CatalogTest, AddingACategoryShowsItsTabAndSortsTabsWhenAsked) {
    UseView();
    AddCategory("Length", {});
    EXPECT_EQ(view.tabs, std::vector<std::string>{"Length"});
    EXPECT_EQ(view.fixCatSelectWidthCalls, 1);
    EXPECT_EQ(view.applyConfigCalls, 0);

    config.SortCats = true;
    view.selectedTab = 0;
    const int32_t p = cats->Add("area");
    // The tabs sort with case folded, so "area" comes before "Length"; the selected tab stays 0,
    // which is now "area".
    EXPECT_EQ(p, 2); // the table keeps its order; only the tabs are sorted
    EXPECT_EQ(cats->allcats, (std::vector<std::string>{"Length", "area"}));
    EXPECT_EQ(view.tabs, (std::vector<std::string>{"area", "Length"}));
    EXPECT_EQ(view.selectedTab, 0);
    EXPECT_EQ(view.applyConfigCalls, 1);
    EXPECT_GE(view.mainChangeCalls, 1);
}

TEST_F(CatalogTest, SortCatsKeepsTabsThatCompareEqualInTheirOrder) {
    UseView();
    struct TCaseView : TMemoryView {
        // Compares only the first letter, so that ties show whether the sort is stable.
        int CompareText(const std::string& a, const std::string& b) const override {
            return TMemoryView::CompareText(a.substr(0, 1), b.substr(0, 1));
        }
    } v;
    MainView = &v;
    // The expected tab order shows that "b2" and "B1" tie under the base comparison. Each tie
    // keeps insertion order, giving a2, a1, b2, B1.
    for (const char* n : {"b2", "a2", "B1", "a1"}) cats->Add(n);
    v.selectedTab = 3;
    cats->SortCats();
    EXPECT_EQ(v.tabs, (std::vector<std::string>{"a2", "a1", "b2", "B1"}));
    // Sorting resets the selection to tab 0 and applies the settings once.
    EXPECT_EQ(v.selectedTab, 0);
    EXPECT_EQ(v.applyConfigCalls, 1);
    EXPECT_EQ(cats->allcats, (std::vector<std::string>{"b2", "a2", "B1", "a1"}));
    // The settings are applied (showing tab 0), then the change handler runs.
    EXPECT_EQ(cats->activecat, cats->GetCatPos("a2"));
}

TEST_F(CatalogTest, ClearDataVarsForgetsEveryMemory) {
    UseView();
    const int32_t a = AddCategory("A", {{"u", 1}});
    const int32_t b = AddCategory("B", {{"v", 1}});
    cats->Category(a).recent = {"12", "u", "u"};
    cats->Category(b).recent = {"3", "v", ""};
    // The recent values fill txt1, lst1 and lst2, checked below; the pressure indexes are set away
    // from 0 so the reset is visible.
    view.SetPressureIndexes(1, 0);
    cats->ClearDataVars();
    for (int32_t i : {a, b}) {
        EXPECT_EQ(cats->Category(i).recent.txt1, "");
        EXPECT_EQ(cats->Category(i).recent.lst1, "");
        EXPECT_EQ(cats->Category(i).recent.lst2, "");
    }
    EXPECT_EQ(view.pressureIn, 0);
    EXPECT_EQ(view.pressureOut, 0);
}

TEST_F(CatalogTest, RefreshShowsTheCategoryWithItsMemory) {
    struct TRecordingView : TMemoryView {
        std::vector<bool> refreshingSeen;
        void SetUnitLists(const std::vector<TListRow>& inRows, const std::vector<TListRow>& outRows, int in,
                          int out) override {
            // Records Refreshing while the lists are set, so the test can show the flag is on
            // during a refresh and off after it.
            refreshingSeen.push_back(Refreshing);
            TMemoryView::SetUnitLists(inRows, outRows, in, out);
        }
    } v;
    MainView = &v;
    v.onMainChange = [] {};
    const int32_t p = AddCategory("Length", {{"meter", 1}, {"mile", 2}, {"inch", 3}});
    const int32_t empty = AddCategory("Empty", {});
    // Making p the pressure category and empty the fractions category lets each refresh show which
    // kind flag it sets.
    PressureCat = p;
    FractionsCat = empty;

    struct Case {
        const char* what;
        TRecent recent;
        int in, out;
    } cases[] = {
        {"both remembered", {"5", "inch", "mile"}, 2, 1},
        {"output unit gone", {"5", "inch", "furlong"}, 2, 0},
        {"names match case-sensitively", {"5", "MILE", "Inch"}, 0, 0},
        {"nothing remembered", {"", "", ""}, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TUnits& c = cats->Category(p);
        c.recent = k.recent;
        const int calls = v.mainChangeCalls;
        c.Refresh();
        EXPECT_EQ(cats->activecat, p);
        EXPECT_EQ(v.caption, "Length");
        EXPECT_EQ(v.input, k.recent.txt1);
        EXPECT_EQ(v.units, (std::vector<std::string>{"meter", "mile", "inch"}));
        EXPECT_EQ(v.inIndex, k.in);
        EXPECT_EQ(v.outIndex, k.out);
        EXPECT_TRUE(v.pressureKind);
        EXPECT_FALSE(v.fractionsKind);
        EXPECT_EQ(v.mainChangeCalls, calls + 1);
        EXPECT_FALSE(Refreshing);
    }
    EXPECT_TRUE(v.refreshingSeen.back());

    // An empty category has no list rows, so both indexes are -1 whatever is remembered.
    cats->Category(empty).recent = {"1", "meter", "meter"};
    cats->Category(empty).Refresh();
    EXPECT_EQ(cats->activecat, empty);
    EXPECT_TRUE(v.units.empty());
    EXPECT_EQ(v.inIndex, -1);
    EXPECT_EQ(v.outIndex, -1);
    EXPECT_TRUE(v.fractionsKind);
    EXPECT_FALSE(v.pressureKind);
    // After the five Refresh calls in this test, the panel height has been fixed 5 times.
    EXPECT_EQ(v.fixPanelHeightCalls, 5);
}

TEST_F(CatalogTest, RefreshOfTheCategoriesShowsTheSelectedTab) {
    UseView();
    view.onMainChange = [] {};
    AddCategory("A", {{"u", 1}});
    const int32_t b = AddCategory("B", {{"v", 1}});
    // cats->Refresh shows the category of the selected tab, here tab 1, which is "B".
    view.selectedTab = 1;
    cats->Refresh();
    EXPECT_EQ(cats->activecat, b);
    EXPECT_EQ(view.caption, "B");
}
