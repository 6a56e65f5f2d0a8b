#pragma once
// The user's settings record. One instance, Config, lives while the main window does.
#include <cstdint>
#include <limits>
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
    bool FetchRates = false;   // exchange rates fetched when "Currency" is shown and they are outdated
    std::string RatesUrl;      // where exchange rates are fetched from; empty means the built-in address

    // A new record is blank (every field zero, false or empty) until Init sets the defaults.
    void Init();
};

// How one value of the record is stored.
struct TConfigKey {
    const char* key; // the stored name
    // A stored number outside [least, most] is not taken; the record keeps what it held.
    int32_t least = std::numeric_limits<int32_t>::min();
    int32_t most = std::numeric_limits<int32_t>::max();
    // Read at the end of the load, once the categories' data is in and a category is on
    // display; until then the value is its default.
    bool late = false;
};

// Every stored value of the record, once, in the order it is saved: how it is stored, its
// member and its default. Init, the load and the save all walk this table; visit is called
// as visit(const TConfigKey&, member, default) with the member an int32_t, bool or
// std::string of record.
template <class Record, class Visit>
void VisitStoredValues(Record& record, Visit&& visit) {
    //     how it is stored                   member                 default
    visit(TConfigKey{"ViewType"},             record.ViewType,       1);
    visit(TConfigKey{"Precision", 0, 9},      record.Decimals,       4);
    visit(TConfigKey{"SortUnits"},            record.SortUnits,      true);
    visit(TConfigKey{"SortCategories"},       record.SortCats,       true);
    visit(TConfigKey{"ShowAllResults"},       record.AllResults,     true);
    visit(TConfigKey{"ShowToolbar"},          record.Toolbar,        true);
    visit(TConfigKey{.key = "MultilineTabs", .late = true}, record.Multiline, false);
    visit(TConfigKey{"FindStyle"},            record.FindStyle,      1);
    visit(TConfigKey{"CalcProgram"},          record.CalcProg,       "");
    visit(TConfigKey{"FavoritesOnly"},        record.FavoritesOnly,  false);
    visit(TConfigKey{"CloseToTray"},          record.CloseToTray,    false);
    visit(TConfigKey{"FetchExchangeRates"},   record.FetchRates,     true);
    visit(TConfigKey{"ExchangeRatesAddress"}, record.RatesUrl,       "");
}

// The single settings record; null outside the main window's lifetime.
extern TConfig* Config;
