#pragma once
// What the catalogue and the engine need from the main window. The Qt window implements
// it; TMemoryView (memoryview.h) stands in for it in the tests and the command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One row of a unit list: the unit's name, its 1-based position in the category, and
// whether it is a favorite (marked in the list).
struct TListRow {
    std::string name;
    int32_t unit = 0;
    bool favorite = false;
};

class TMainView {
public:
    virtual ~TMainView() = default;

    // Category tabs, 0-based, in display order.
    virtual int TabCount() const = 0;
    virtual std::string TabText(int i) const = 0;
    virtual void AppendTab(const std::string& name) = 0;
    virtual void DeleteTab(const std::string& name) = 0;            // the tab with exactly that caption
    virtual void SetTabTexts(const std::vector<std::string>& texts) = 0;
    virtual int SelectedTab() const = 0;
    virtual void SelectTab(int i) = 0;                              // raises no change event
    // Locale-aware comparison that ignores case: <0, 0 or >0. Categories compare by the names
    // the window shows for them.
    virtual int CompareText(const std::string& a, const std::string& b) const = 0;
    // The same comparison of the catalogue's names themselves, whatever the window shows.
    virtual int CompareNames(const std::string& a, const std::string& b) const { return CompareText(a, b); }

    // Main window routines the catalogue calls.
    virtual void FixCatSelectWidth() = 0;
    virtual void FixPanelHeight() = 0;
    virtual void ApplyConfig() = 0;                                 // TConfig.Changed
    virtual void ChangeGroups(int tab) = 0;
    virtual void MainChange() = 0;

    // Conversion panel.
    virtual std::string InputText() const = 0;
    virtual void SetInputText(const std::string& text) = 0;         // runs no change handler
    virtual void SetOutputText(const std::string& text) = 0;
    virtual int InputIndex() const = 0;                             // -1 when nothing is selected
    virtual int OutputIndex() const = 0;
    virtual int PressureInIndex() const = 0;                        // 0 absolute, 1 gauge
    virtual int PressureOutIndex() const = 0;
    virtual void SetPressureIndexes(int in, int out) = 0;
    virtual void SetCategoryCaption(const std::string& name) = 0;   // the toolbar drop-down's caption
    // Refills the input and the output unit list with rows; selects rows inSel and outSel
    // (-1: none) and scrolls to them.
    virtual void SetUnitLists(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel,
                              int outSel) = 0;
    // Which of the fraction hint, the input list and the pressure selectors are visible.
    virtual void SetCategoryKind(bool fractions, bool pressure) = 0;
    // All-results mode: clears the extra columns of output row i and writes its "Value".
    virtual void SetValueCell(int i, const std::string& text) = 0;

    // Asks for the file of the catalogue dump; nothing when the user cancels.
    virtual std::optional<std::string> AskDumpFileName() = 0;
    // Reports an error to the user (message box).
    virtual void ShowError(const std::string& message) = 0;
};

// The window the catalogue talks to; null when there is none.
extern TMainView* MainView;
