#pragma once
// Loading and saving the settings record, the window state, the tab order, the custom
// categories and units and every category's memory.
#include <string>
#include <vector>

#include "config.h"
#include "settingswindow.h"
#include "view.h"

class TSettingsStore;

// Everything the load and the save need besides the store.
struct TSettingsTarget {
    TConfig& config;
    TMainView& view;           // tabs, pressure selectors, change handler
    TSettingsWindow& window;   // geometry, fonts, category selection, showing the window
    std::vector<std::string> legacyFiles; // the legacy INI files, in the order they are looked for
    // Set by the load: what the user is to be told once, such as a category of theirs renamed
    // because a built-in one now has its name; empty when nothing.
    std::string notice = {};
};

// Reads everything from store (or once from the first existing legacy file when the store
// holds nothing yet) and applies it. Shows the window at the end.
void LoadSettings(TSettingsStore& store, TSettingsTarget& target);

// Writes everything to store and makes it durable, then deletes the legacy files. False when
// the store could not be written; then the legacy files stay, and the store keeps what it
// held before this save.
bool SaveSettings(TSettingsStore& store, TSettingsTarget& target);

// The two places a legacy settings file is looked for, beside the program file.
std::vector<std::string> LegacySettingsFiles(const std::string& programPath);
