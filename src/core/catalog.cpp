#include "catalog.h"

#include <algorithm>
#include <utility>

#include "config.h"
#include "currency.h"
#include "view.h"

TCategories* Categories = nullptr;
std::string (*UnitSortName)(const TUnits& category, int32_t pos) = nullptr;
bool Refreshing = false;
int32_t PressureCat = 0;
int32_t NumbersCat = 0;
int32_t FractionsCat = 0;

namespace {

// Alphabetical key of a unit: ASCII letters upper-cased, compared by UTF-16 code unit.
std::u16string SortKey(const std::string& name) { return ToUtf16(AsciiUpper(name)); }

void CheckPosition(int32_t i, int32_t count, const char* what) {
    if (i < 1 || i > count) throw std::out_of_range(std::string(what) + " position out of range");
}

// Keeps Refreshing set for the lifetime of the object, even when a view call throws.
class TRefreshingScope {
public:
    TRefreshingScope() { Refreshing = true; }
    ~TRefreshingScope() { Refreshing = false; }
    TRefreshingScope(const TRefreshingScope&) = delete;
    TRefreshingScope& operator=(const TRefreshingScope&) = delete;
};

} // namespace

TUnitRec* TUnits::NewRecord() {
    constexpr std::size_t kFirstBlock = 4;
    constexpr std::size_t kBlock = 32;
    if (!spare_.empty()) {
        TUnitRec* r = spare_.back();
        spare_.pop_back();
        return r;
    }
    // A block never grows past its reserved size, so the records never move. The blocks
    // double up to kBlock records: most categories hold a handful of units, and a full
    // block for each would be most of the catalogue's memory.
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
        const std::size_t size = blocks_.empty() ? kFirstBlock : std::min(kBlock, 2 * blocks_.back().capacity());
        blocks_.emplace_back();
        blocks_.back().reserve(size);
    }
    return &blocks_.back().emplace_back();
}

int32_t TUnits::Add(std::string_view n, std::string_view a, Extended v) { return Append(n, a, v, false); }

int32_t TUnits::AddBuiltin(std::string_view n, std::string_view a, Extended v) { return Append(n, a, v, true); }

int32_t TUnits::Append(std::string_view n, std::string_view a, Extended v, bool knownUnique) {
    TString50 nm = ToString50(n);
    if (count >= MaxUnits)
        throw ECatalogError("The unit " + Quoted(nm) +
                            " cannot be added because this category already contains the maximum number of units "
                            "allowed (" + std::to_string(MaxUnits) + ")");
    if (readonly)
        throw ECatalogError("The unit " + Quoted(nm) + " cannot be added because the group " + Quoted(name) +
                            " cannot be customized");
    if (!knownUnique && GetUnitPos(nm) > 0)
        throw ECatalogError("The unit " + Quoted(nm) + " cannot be added because its name is not unique");

    // Room for every append first, so that none can fail after another; doubling keeps
    // the build of a category linear in its units.
    if (data_.size() == data_.capacity()) data_.reserve(2 * data_.size() + 8);
    if (allunits.size() == allunits.capacity()) allunits.reserve(2 * allunits.size() + 8);
    TUnitRec* rec = NewRecord();
    rec->abbrev = ToString50(a);
    rec->factor = v;
    rec->order = count + 1;
    allunits.push_back(nm);
    rec->name = std::move(nm);
    const TUnitRec* added = rec;
    data_.push_back(rec);
    ++count;

    if (!(Config && Config->SortUnits)) return count;
    SortMe(true);
    return GetUnitPos(added->name);
}

void TUnits::Remove(int32_t i) {
    CheckPosition(i, count, "unit");
    if (!Unit(i).custom)
        throw ECatalogError("The unit " + Quoted(Unit(i).name) + " is not a custom unit and cannot be removed");

    const auto at = static_cast<std::size_t>(i - 1);
    TUnitRec* removed = data_[at];
    *removed = TUnitRec();
    spare_.push_back(removed);
    data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(at));
    allunits.erase(allunits.begin() + static_cast<std::ptrdiff_t>(at));
    --count;
    // Only the units that moved get a new order key; the others keep theirs.
    for (int32_t k = i; k <= count; ++k) Unit(k).order = k;

    if (count == 1 && Unit(1).custom) {
        Unit(1).factor = 1.0L;
        Unit(1).based.clear();
    }
    // A conversion needs two units to show: with fewer left in sight, the hidden ones return.
    if (ShownCount() < 2)
        for (int32_t k = 1; k <= count; ++k) Unit(k).hidden = false;
}

int32_t TUnits::GetUnitPos(std::string_view n) const {
    // Names are compared as they are now: the dialogs rename units by writing the name
    // fields directly, so nothing derived from a name may be kept beside it.
    for (int32_t i = 1; i <= count; ++i) {
        const std::string& name = Unit(i).name;
        if (name.size() == n.size() && SameName(name, n)) return i;
    }
    return -1;
}

int32_t TUnits::GetBaseUnitPos() const {
    for (int32_t i = 1; i <= count; ++i)
        if (Unit(i).factor == 1.0L) return i;
    return -1;
}

void TUnits::SortMe(bool b) {
    const auto n = static_cast<std::size_t>(count);
    // This exchange sort is kept as it is: after removals in alphabetical order the order
    // keys can tie, and which of the tied units comes first depends on this very algorithm.
    if (b) {
        std::vector<std::u16string> keys(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = SortKey(UnitSortName ? UnitSortName(*this, static_cast<int32_t>(i + 1)) : data_[i]->name);
        // The sort compares each key's rank among the keys (equal keys, equal ranks): the
        // same answers as comparing the keys, for a fraction of the cost.
        std::vector<std::size_t> byKey(n);
        for (std::size_t i = 0; i < n; ++i) byKey[i] = i;
        std::sort(byKey.begin(), byKey.end(), [&keys](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
        std::vector<std::size_t> rank(n);
        for (std::size_t r = 0; r < n; ++r)
            rank[byKey[r]] = r > 0 && !(keys[byKey[r - 1]] < keys[byKey[r]]) ? rank[byKey[r - 1]] : r;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (rank[i] < rank[j]) {
                    std::swap(rank[i], rank[j]);
                    std::swap(data_[i], data_[j]);
                }
    } else {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (data_[i]->order < data_[j]->order) std::swap(data_[i], data_[j]);
    }
    for (std::size_t i = 0; i < n; ++i) allunits[i] = data_[i]->name;
}

void TUnits::Refresh() {
    // Exchange rates are read when their category is first shown, not at start-up.
    if (index == CurrencyCat && CurrencyCat > 0) EnsureRatesLoaded();
    {
        TRefreshingScope scope;
        if (Categories) Categories->activecat = index;
        if (MainView) {
            MainView->SetCategoryCaption(name);
            MainView->SetInputText(recent.txt1);
            const bool favoritesOnly = Config && Config->AllResults && Config->FavoritesOnly;
            TListRows lists{index, ListRows(false), ListRows(favoritesOnly)};
            // A remembered unit that is not shown (hidden, or no favorite in a list of
            // favorites) gives way to the first row.
            auto select = [this](const std::vector<int32_t>& rows, const std::string& remembered) -> int {
                for (std::size_t r = 0; r < rows.size(); ++r)
                    if (Unit(rows[r]).name == remembered) return static_cast<int>(r);
                return rows.empty() ? -1 : 0;
            };
            auto named = [this](const std::vector<int32_t>& rows) {
                std::vector<TListRow> named;
                named.reserve(rows.size());
                for (const int32_t pos : rows) named.push_back({Unit(pos).name, pos, Unit(pos).starred > 0});
                return named;
            };
            const int inSel = select(lists.in, recent.lst1), outSel = select(lists.out, recent.lst2);
            if (Categories) Categories->lists = lists;
            MainView->SetUnitLists(named(lists.in), named(lists.out), inSel, outSel);
            MainView->SetCategoryKind(index == FractionsCat, index == PressureCat);
            MainView->FixPanelHeight();
        }
    }
    if (MainView) MainView->MainChange();
}

int32_t TCategories::Add(std::string_view n) {
    const TString50 nm = ToString50(n);
    if (count >= MaxCategories)
        throw ECatalogError("The category " + Quoted(nm) +
                            " cannot be added because Quantara already contains the maximum number of categories "
                            "allowed (" + std::to_string(MaxCategories) + ")");
    for (int32_t i = 1; i <= count; ++i)
        if (SameName(Category(i).name, nm))
            throw ECatalogError("The category " + Quoted(nm) + " cannot be added because its name is not unique");

    auto units = std::make_unique<TUnits>();
    units->name = nm;
    units->index = count + 1;
    if (category_.size() == category_.capacity()) category_.reserve(2 * category_.size() + 8);
    if (allcats.size() == allcats.capacity()) allcats.reserve(2 * allcats.size() + 8);
    category_.push_back(std::move(units));
    allcats.push_back(nm);
    ++count;
    const int32_t pos = count;

    if (MainView) {
        MainView->AppendTab(nm);
        MainView->FixCatSelectWidth();
    }
    if (Config && Config->SortCats) SortCats();
    return pos;
}

void TCategories::Remove(int32_t i) {
    CheckPosition(i, count, "category");
    if (!Category(i).custom)
        throw ECatalogError("The category " + Quoted(Category(i).name) +
                            " is not a custom category and cannot be removed");

    const auto at = static_cast<std::size_t>(i - 1);
    const std::string removed = Category(i).name;
    category_.erase(category_.begin() + static_cast<std::ptrdiff_t>(at));
    allcats.erase(allcats.begin() + static_cast<std::ptrdiff_t>(at));
    --count;
    for (int32_t k = i; k <= count; ++k) Category(k).index = k;

    if (MainView) {
        MainView->DeleteTab(removed);
        MainView->FixCatSelectWidth();
    }
}

int32_t TCategories::GetCatPos(std::string_view n) const {
    for (int32_t i = 1; i <= count; ++i)
        if (SameName(Category(i).name, n)) return i;
    return -1;
}

void TCategories::Sort(bool b) {
    for (int32_t i = 1; i <= count; ++i) Category(i).SortMe(b);
    sorted = b;
}

void TCategories::SortCats() {
    if (!MainView) return;
    std::vector<std::string> texts;
    const int n = MainView->TabCount();
    texts.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) texts.push_back(MainView->TabText(i));
    const TMainView& view = *MainView;
    std::stable_sort(texts.begin(), texts.end(),
                     [&view](const std::string& a, const std::string& b) { return view.CompareText(a, b) < 0; });
    MainView->SetTabTexts(texts);
    MainView->SelectTab(texts.empty() ? -1 : 0);
    MainView->ApplyConfig();
    if (MainView) MainView->MainChange();
}

void TCategories::ClearDataVars() {
    for (int32_t i = 1; i <= count; ++i) Category(i).recent = TRecent{};
    if (MainView) MainView->SetPressureIndexes(0, 0);
}

void TCategories::Refresh() {
    if (MainView) MainView->ChangeGroups(MainView->SelectedTab());
}
