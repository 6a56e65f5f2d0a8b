#pragma once
// The category and unit tables. Positions are 1-based; failed lookups return -1.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "extended.h"
#include "names.h"
#include "numbers.h"

// The per-category conversion memory.
struct TRecent {
    std::string txt1; // last input text
    std::string lst1; // last selected input unit, empty when none
    std::string lst2; // last selected output unit, empty when none
};

// A category's conversion function; returns false when it reports an error.
using TConvertFunc = bool (*)(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx,
                              Extended InConv, Extended OutConv, int32_t InIdx, int32_t OutIdx,
                              std::string& ResultText);

struct TUnitRec {
    TString50 name;
    TString50 abbrev;
    Extended factor = 0; // units of this kind in one base unit, or a unit code
    int32_t order = 0;   // insertion position; sorting by it restores the built-in order
    TString50 based;     // custom unit: the unit it was defined from
    bool custom = false;
    // A custom unit of "Currency": how many of the unit it is based on one of it is; its
    // factor follows that unit's rate.
    Extended amount = 0;
    // The lists of the main window only: a favorite carries the rank in which it was starred
    // (1 first), 0 otherwise; a hidden unit is left out of them. Both live on the record so
    // that they follow renames and go with a removed unit.
    int32_t starred = 0;
    bool hidden = false;
};


// A refused table operation; what() is the message for the user.
class ECatalogError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool LinearConvert(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended InConv,
                   Extended OutConv, int32_t InIdx, int32_t OutIdx, std::string& ResultText);

class TUnits {
public:
    static constexpr int32_t MaxUnits = 256;

    TString50 name;
    std::vector<std::string> allunits; // names in the current order; entry i-1 is position i
    TRecent recent;
    int32_t count = 0;
    int32_t index = 0; // own position in Categories
    bool readonly = false;
    bool custom = false;
    TConvertFunc convfunc = LinearConvert;
    bool special = false;
    bool ownFormat = false; // results use format instead of Config's
    TResultFormat format;

    TUnits() = default;
    TUnits(const TUnits&) = delete;
    TUnits& operator=(const TUnits&) = delete;

    // The unit at position i (1 to count).
    TUnitRec& Unit(int32_t i) { return *data_[static_cast<std::size_t>(i - 1)]; }
    const TUnitRec& Unit(int32_t i) const { return *data_[static_cast<std::size_t>(i - 1)]; }

    int32_t Add(std::string_view n, std::string_view a, Extended v);
    // A built-in unit, added as Add adds one but without looking for its name among the
    // category's units first: the catalogue's tests keep the built-in names apart, and a
    // start-up adds a thousand of them.
    int32_t AddBuiltin(std::string_view n, std::string_view a, Extended v);
    // Removes a custom unit; when fewer than two units remain shown, the hidden ones are
    // shown again.
    void Remove(int32_t i);
    int32_t GetUnitPos(std::string_view n) const;
    int32_t GetBaseUnitPos() const;
    void SortMe(bool b);
    void Refresh();

    // The rows of a unit list: the 1-based positions of the units shown, favorites first in
    // the order starred, then the other shown units in list order. With favoritesOnly, only
    // the favorites, unless there are none.
    std::vector<int32_t> ListRows(bool favoritesOnly) const;
    // The favorites' positions in the order starred.
    std::vector<int32_t> Favorites() const;
    int32_t ShownCount() const;
    // Stars the unit at position i as the last favorite, or takes its star away.
    void SetFavorite(int32_t i, bool favorite);
    // Hides the unit at position i; false (and nothing changes) when fewer than two units
    // would remain shown. A hidden unit loses its star.
    bool Hide(int32_t i);

private:
    // A fresh record from the pool; records come in blocks, so a catalogue of hundreds of
    // units costs a few dozen allocations instead of one per unit.
    TUnitRec* NewRecord();
    int32_t Append(std::string_view n, std::string_view a, Extended v, bool knownUnique);

    std::vector<TUnitRec*> data_;                       // positions 1..count
    std::vector<std::vector<TUnitRec>> blocks_;         // owns every record
    std::vector<TUnitRec*> spare_;                      // records of removed units, for reuse
};

// What the unit lists on display stand for: row r of the input list shows the unit at
// position in[r], row r of the output list the one at out[r].
struct TListRows {
    int32_t category = 0; // 0: no lists filled
    std::vector<int32_t> in, out;
};

class TCategories {
public:
    static constexpr int32_t MaxCategories = 128;

    std::vector<std::string> allcats; // names in position order
    int32_t count = 0;
    int32_t activecat = 0;
    bool sorted = false;
    bool dirty = false;
    TListRows lists; // set whenever a category is shown

    // The unit position a row of the input or output list stands for, -1 for none. Rows
    // count as positions (row 0 is position 1) while the lists hold no category on display,
    // as for a view that was never refreshed.
    int32_t InputUnit(int row) const;
    int32_t OutputUnit(int row) const;
    // The row of the input or output list that shows the unit at position pos, -1 for none.
    int InputRow(int32_t pos) const;
    int OutputRow(int32_t pos) const;

    TCategories() = default;
    TCategories(const TCategories&) = delete;
    TCategories& operator=(const TCategories&) = delete;

    // The category at position i (1 to count).
    TUnits& Category(int32_t i) { return *category_[static_cast<std::size_t>(i - 1)]; }
    const TUnits& Category(int32_t i) const { return *category_[static_cast<std::size_t>(i - 1)]; }

    int32_t Add(std::string_view n);
    void Remove(int32_t i);
    int32_t GetCatPos(std::string_view n) const;
    void Sort(bool b);
    void SortCats();
    void ClearDataVars();
    void Refresh();
    // Converts the input of the view into its output (and every value cell in all-results
    // mode); returns how many of the conversions succeeded.
    int32_t DoConversion();
    // Asks the window for a file and writes the catalogue dump to it.
    void Dump(bool factors);

private:
    std::vector<std::unique_ptr<TUnits>> category_; // positions 1..count
};

extern TCategories* Categories;
// The name a unit of a category is sorted by in a list sorted by name (position pos): its
// own, unless the window shows units by other names (those of the display language); null
// for the own.
extern std::string (*UnitSortName)(const TUnits& category, int32_t pos);
extern bool Refreshing;
extern int32_t PressureCat;
extern int32_t NumbersCat;
extern int32_t FractionsCat;

// The pressure kinds of a conversion's two units: 0 absolute, 1 gauge.
struct TPressureKinds {
    int in = 0;
    int out = 0;
};

// One conversion of the category at position c (the engine's worker), pressures in the kinds
// the window shows.
bool ConvertOne(int32_t c, const std::string& text, int32_t in, int32_t out, std::string& result);
// The same in the pressure kinds given, whatever the window shows: a conversion typed in words
// names its own.
bool ConvertOne(int32_t c, const std::string& text, int32_t in, int32_t out, TPressureKinds kinds,
                std::string& result);
