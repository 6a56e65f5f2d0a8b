#pragma once
// The user's settings record. One instance, Config, lives while the main window does.
#include <cstdint>
#include <string>

class TConfig {
public:
    int32_t Decimals = 0;      // decimal places of results, stored as "Precision"
    int32_t ViewType = 0;      // 1 AutoFormat, 2 Scientific, 3 Fixed, 4 Fixed with thousands separators
    bool SortUnits = false;    // unit lists in alphabetical order
    bool SortCats = false;     // category tabs in alphabetical order
    bool AllResults = false;   // show the value in every unit of the output list
    bool Toolbar = false;      // toolbar visible
    bool Multiline = false;    // category tabs on several rows
    int32_t FindStyle = 0;     // Locate: 1 entire name, 2 start of name only
    std::string CalcProg;      // calculator program; empty means the system calculator
    bool FavoritesOnly = false; // with AllResults: the output list holds only the favorites
    bool CloseToTray = false;  // the close box hides the window while there is a tray icon

    // A new record is blank (every field zero, false or empty) until Init sets the defaults.
    void Init();
};

// The single settings record; null outside the main window's lifetime.
extern TConfig* Config;
