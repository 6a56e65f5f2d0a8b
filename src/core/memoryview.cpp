/*
 * Records in plain fields what a window would show, and counts the catalogue's calls. The
 * catalogue fills it through the setters. MainChange then runs a test's handler if one is set, or
 * StoreMemoryAndConvert, which saves the active category's text and unit names before converting.
 */
#include "memoryview.h"

#include <algorithm>

#include "catalog.h"
#include "config.h"
#include "names.h"


void TMemoryView::AppendTab(const std::string& name) { tabs.push_back(name); }

void TMemoryView::DeleteTab(const std::string& name) {
    auto it = std::find(tabs.begin(), tabs.end(), name);
    if (it == tabs.end()) return;
    // Removing a tab before the selected one moves the selection down by one (tabs A,B,C with 2
    // selected; delete A gives 1). An index past the new end is clamped to the last tab, or to -1
    // when none remain.
    const int i = static_cast<int>(it - tabs.begin());
    tabs.erase(it);
    if (selectedTab >= static_cast<int>(tabs.size())) selectedTab = static_cast<int>(tabs.size()) - 1;
    else if (selectedTab > i) --selectedTab;
}

int TMemoryView::CompareText(const std::string& a, const std::string& b) const {
    // Only a-z are folded; the texts are then compared as UTF-16 code units, so characters beyond
    // U+FFFF sort before U+E000 to U+FFFF.
    const std::u16string x = ToUtf16(AsciiUpper(a)), y = ToUtf16(AsciiUpper(b));
    return x < y ? -1 : (y < x ? 1 : 0);
}

void TMemoryView::ApplyConfig() {
    ++applyConfigCalls;
    if (!Categories) return;
    if (Config && Categories->sorted != Config->SortUnits) Categories->Sort(Config->SortUnits);
    Categories->Refresh();
    FixPanelHeight();
}

void TMemoryView::ChangeGroups(int tab) {
    if (!Categories || tab < 0 || tab >= TabCount()) return;
    const int32_t pos = Categories->GetCatPos(tabs[static_cast<std::size_t>(tab)]);
    // Only a positive position is refreshed.
    if (pos > 0) Categories->Category(pos).Refresh();
}

void TMemoryView::MainChange() {
    ++mainChangeCalls;
    if (onMainChange) onMainChange();
    else StoreMemoryAndConvert();
}

void TMemoryView::StoreMemoryAndConvert() {
    // Does nothing while Refreshing is set or when activecat lies outside 1..count.
    if (Refreshing || !Categories || Categories->activecat < 1 || Categories->activecat > Categories->count) return;
    TUnits& c = Categories->Category(Categories->activecat);
    c.recent.txt1 = input;
    c.recent.lst1 = inIndex >= 0 && inIndex < static_cast<int>(units.size()) ? units[static_cast<std::size_t>(inIndex)] : "";
    c.recent.lst2 = outIndex >= 0 && outIndex < static_cast<int>(outUnits.size()) ? outUnits[static_cast<std::size_t>(outIndex)] : "";
    // Fractions converts without an input unit; otherwise both lists need a selection, or the
    // output is cleared.
    if (outIndex >= 0 && (inIndex >= 0 || Categories->activecat == FractionsCat)) Categories->DoConversion();
    else output.clear();
}

void TMemoryView::SetUnitLists(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel,
                               int outSel) {
    units.clear();
    for (const TListRow& r : in) units.push_back(r.name);
    outUnits.clear();
    outFavorites.clear();
    for (const TListRow& r : out) {
        outUnits.push_back(r.name);
        outFavorites.push_back(r.favorite);
    }
    values.assign(out.size(), std::string());
    inIndex = inSel;
    outIndex = outSel;
}

void TMemoryView::SetValueCell(int i, const std::string& text) {
    if (i < 0) return;
    if (static_cast<std::size_t>(i) >= values.size()) values.resize(static_cast<std::size_t>(i) + 1);
    values[static_cast<std::size_t>(i)] = text;
}
