#pragma once
// A window without a screen: holds what the real window would show. Serves the tests and
// the command line, which run the same engine path as the program.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "view.h"

class TMemoryView : public TMainView {
public:
    std::vector<std::string> tabs;
    int selectedTab = -1;
    std::string input;
    std::string output;
    std::vector<std::string> units;       // the unit names of the input list
    std::vector<std::string> outUnits;    // the unit names of the output list
    std::vector<bool> outFavorites;       // which rows of the output list are marked as favorites
    std::vector<std::string> values;      // the "Value" column of the output list
    int inIndex = -1;
    int outIndex = -1;
    int pressureIn = 0;
    int pressureOut = 0;
    std::string caption;
    bool fractionsKind = false;
    bool pressureKind = false;
    std::optional<std::string> dumpFileName;
    std::vector<std::string> errors;
    // Counters of the calls the catalogue makes, for tests.
    int fixCatSelectWidthCalls = 0, fixPanelHeightCalls = 0, applyConfigCalls = 0, mainChangeCalls = 0;
    // What MainChange does; by default it stores the memory and converts like the window.
    std::function<void()> onMainChange;

    int TabCount() const override { return static_cast<int>(tabs.size()); }
    std::string TabText(int i) const override { return tabs.at(static_cast<std::size_t>(i)); }
    void AppendTab(const std::string& name) override;
    void DeleteTab(const std::string& name) override;
    void SetTabTexts(const std::vector<std::string>& texts) override { tabs = texts; }
    int SelectedTab() const override { return selectedTab; }
    void SelectTab(int i) override { selectedTab = i; }
    int CompareText(const std::string& a, const std::string& b) const override;

    void FixCatSelectWidth() override { ++fixCatSelectWidthCalls; }
    void FixPanelHeight() override { ++fixPanelHeightCalls; }
    void ApplyConfig() override;
    void ChangeGroups(int tab) override;
    void MainChange() override;

    std::string InputText() const override { return input; }
    void SetInputText(const std::string& text) override { input = text; }
    void SetOutputText(const std::string& text) override { output = text; }
    int InputIndex() const override { return inIndex; }
    int OutputIndex() const override { return outIndex; }
    int PressureInIndex() const override { return pressureIn; }
    int PressureOutIndex() const override { return pressureOut; }
    void SetPressureIndexes(int in, int out) override { pressureIn = in; pressureOut = out; }
    void SetCategoryCaption(const std::string& name) override { caption = name; }
    void SetUnitLists(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel,
                      int outSel) override;
    void SetCategoryKind(bool fractions, bool pressure) override { fractionsKind = fractions; pressureKind = pressure; }
    void SetValueCell(int i, const std::string& text) override;

    std::optional<std::string> AskDumpFileName() override { return dumpFileName; }
    void ShowError(const std::string& message) override { errors.push_back(message); }

    // The window's change handler: stores the active category's memory, then converts
    // when an output unit (and an input unit, outside "Fractions") is selected.
    void StoreMemoryAndConvert();
};
