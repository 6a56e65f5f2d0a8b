/*
 * TSession installs its members into the globals Config, MainView and Categories and sets
 * NumberSeparators when it is built. When it is destroyed, it clears those globals and restores
 * the separators. Load and Save pass the session's record, view, window and legacyFiles to
 * LoadSettings and SaveSettings through a TSettingsTarget. TFakeView and TFakeWindow keep what
 * those functions apply, so tests can inspect it afterwards.
 */
#pragma once
// One run of the program without a screen: the built-in catalogue, a window that only holds
// what the real one would show, and the settings record, wired to the globals the catalogue
// uses. Runs of the program follow one another, never overlap.
#include <algorithm>
#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "configio.h"
#include "memoryview.h"
#include "numbers.h"
#include "settingswindow.h"

// Applies the settings the way the main window does (re-sorts the units when needed).
class TFakeView : public TMemoryView {
public:
    std::vector<bool> multilineAtApply; // Config->Multiline at every application of the settings

    // The catalogue is re-sorted only when its order differs from SortUnits, and this happens
    // before the base class applies the rest of the settings.
    void ApplyConfig() override {
        if (Config) multilineAtApply.push_back(Config->Multiline);
        if (Categories && Config && Categories->sorted != Config->SortUnits) Categories->Sort(Config->SortUnits);
        TMemoryView::ApplyConfig();
    }
};

class TFakeWindow : public TSettingsWindow {
public:
    explicit TFakeWindow(TMainView& view) : view_(view) {}

    TWindowRect primary{0, 0, 1366, 768};
    std::vector<TWindowRect> monitors; // besides the primary screen
    TWindowRect bounds{200, 150, 960, 540};
    bool maximized = false;
    TFontSpec defaultPanel{"Verdana", 9, 0x80000008, 1, false, false};
    TFontSpec defaultTab{"Tahoma", 8, 0x80000008, 1, false, false};
    TFontSpec panel = defaultPanel;
    TFontSpec tab = defaultTab;
    // Counts ShowWindow calls. A load, even from an unreadable file, shows the window once.
    int shown = 0;

    TWindowRect PrimaryScreen() const override { return primary; }
    // Returns the extra monitor that contains the rectangle's centre, with right and bottom edges
    // excluded, or else the primary screen. For example, {1400,0,400,300} has its centre at
    // (1600,150), which falls inside a monitor at {1366,0,1280,1024}.
    TWindowRect MonitorOf(const TWindowRect& r) const override {
        const int cx = r.left + r.width / 2, cy = r.top + r.height / 2;
        for (const TWindowRect& m : monitors)
            if (cx >= m.left && cx < m.left + m.width && cy >= m.top && cy < m.top + m.height) return m;
        return primary;
    }
    // Bounding box of the primary screen and every extra monitor. The primary {0,0,1366,768} plus
    // a monitor at {1366,0,1280,1024} gives {0,0,2646,1024}.
    TWindowRect AllScreens() const override {
        int left = primary.left, top = primary.top;
        int right = primary.left + primary.width, bottom = primary.top + primary.height;
        for (const TWindowRect& m : monitors) {
            left = std::min(left, m.left);
            top = std::min(top, m.top);
            right = std::max(right, m.left + m.width);
            bottom = std::max(bottom, m.top + m.height);
        }
        return {left, top, right - left, bottom - top};
    }
    TWindowRect Bounds() const override { return bounds; }
    void SetBounds(const TWindowRect& r) override { bounds = r; }
    bool IsMaximized() const override { return maximized; }
    void SetMaximized() override { maximized = true; }
    TFontSpec PanelFont() const override { return panel; }
    void SetPanelFont(const TFontSpec& f) override { panel = f; }
    TFontSpec TabFont() const override { return tab; }
    void SetTabFont(const TFontSpec& f) override { tab = f; }
    TFontSpec DefaultPanelFont() const override { return defaultPanel; }
    TFontSpec DefaultTabFont() const override { return defaultTab; }
    // Picks the first tab whose text matches under the view's own comparison, or tab 0 when none
    // matches. It then selects that tab and switches the groups to it.
    void ChangeGroupsByName(const std::string& name) override {
        int i = 0;
        for (int t = 0; t < view_.TabCount(); ++t)
            if (view_.CompareText(view_.TabText(t), name) == 0) {
                i = t;
                break;
            }
        view_.SelectTab(i);
        view_.ChangeGroups(i);
    }
    void ShowWindow() override { ++shown; }

private:
    TMainView& view_;
};

inline bool operator==(const TFontSpec& a, const TFontSpec& b) {
    return a.name == b.name && a.size == b.size && a.color == b.color && a.charset == b.charset &&
           a.bold == b.bold && a.italic == b.italic;
}

inline bool operator==(const TWindowRect& a, const TWindowRect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

class TSession {
public:
    TConfig config;
    TFakeView view;
    TFakeWindow window{view};
    std::vector<std::string> legacyFiles;

    // The current separators are copied before the decimal separator is replaced, so the
    // destructor can put them back.
    explicit TSession(std::string decimal = ".") : savedSeparators_(NumberSeparators) {
        NumberSeparators.decimal = std::move(decimal);
        Config = &config;
        MainView = &view;
        // Any catalogue left over from before is freed. The built-in catalogue is then built and
        // config.Init runs, so every session starts from the same defaults.
        delete Categories;
        Categories = nullptr;
        BuildCatalogue();
        config.Init();
    }
    ~TSession() {
        delete Categories;
        Categories = nullptr;
        MainView = nullptr;
        Config = nullptr;
        NumberSeparators = savedSeparators_;
    }
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    void Load(TSettingsStore& store) {
        TSettingsTarget t{config, view, window, legacyFiles};
        LoadSettings(store, t);
    }
    bool Save(TSettingsStore& store) {
        TSettingsTarget t{config, view, window, legacyFiles};
        return SaveSettings(store, t);
    }

    static TUnits* Find(const std::string& name) {
        const int32_t p = Categories->GetCatPos(name);
        // Only a positive position counts as found. Cat dereferences the result without a check,
        // so it needs a name that exists.
        return p > 0 ? &Categories->Category(p) : nullptr;
    }
    static TUnits& Cat(const std::string& name) { return *Find(name); }

    // Matches tab text exactly, unlike ChangeGroupsByName, and returns -1 when no tab has that
    // text.
    int TabOf(const std::string& name) const {
        for (int i = 0; i < view.TabCount(); ++i)
            if (view.TabText(i) == name) return i;
        return -1;
    }

private:
    TNumberSeparators savedSeparators_;
};
