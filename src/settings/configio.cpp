#include "configio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

#include "catalog.h"
#include "currency.h"
#include "legacyini.h"
#include "names.h"
#include "numbers.h"
#include "store.h"

namespace {

namespace fs = std::filesystem;

const char* const MainSection = "Quantara";
const char* const CategoriesKey = "Categories";
// Retries of a stored custom name that clashes: name + " - User 1" ... " - User 9".
constexpr int SuffixRetries = 9;
// A stored count can be damaged; no table holds more entries than this, so reading further
// would only stall the start.
constexpr int32_t MaxStoredEntries = 4096;

std::string Nnn(int32_t i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.3d", i);
    return buf;
}

std::string UserSuffix(int k) { return " - User " + std::to_string(k); }

// Built-in categories that came after users could make categories of their own: a custom
// category stored under one of these names is the user's, and so is what is stored under it.
constexpr std::string_view LaterBuiltins[] = {"Frequency",  "Electric Current", "Electric Potential",
                                              "Electrical Resistance", "Inductance", "Typography",
                                              "Currency"};

// A custom category renamed at load because a later built-in category has its name: its data
// is still stored under the old name, which the built-in one must not take.
struct TMovedCategory {
    std::string stored;  // the name in the stored settings
    std::string current; // the name it has now
};
using TMovedCategories = std::vector<TMovedCategory>;

const TMovedCategory* MovedFrom(const TMovedCategories& moved, std::string_view stored) {
    for (const TMovedCategory& m : moved)
        if (SameName(m.stored, stored)) return &m;
    return nullptr;
}

// Only a regular file (or a link to one) is read: opening a named pipe would wait forever.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The reads of the load, from the store (under a key) or from the legacy file (in a section).
class TSource {
public:
    TSource(const TSettingsStore& store, const TLegacyIni* ini) : store_(store), ini_(ini) {}

    bool Legacy() const { return ini_ != nullptr; }
    void At(std::string key, std::string section) {
        key_ = std::move(key);
        section_ = std::move(section);
    }
    int32_t Integer(const std::string& name, int32_t def) const {
        return ini_ ? ini_->ReadInteger(section_, name, def) : store_.ReadInteger(key_, name, def);
    }
    bool Bool(const std::string& name, bool def) const {
        return ini_ ? ini_->ReadBool(section_, name, def) : store_.ReadBool(key_, name, def);
    }
    std::string String(const std::string& name, const std::string& def) const {
        return ini_ ? ini_->ReadString(section_, name, def) : store_.ReadString(key_, name, def);
    }
    bool Exists(const std::string& name) const {
        return ini_ ? !ini_->ReadString(section_, name, "").empty() : store_.ValueExists(key_, name);
    }

private:
    const TSettingsStore& store_;
    const TLegacyIni* ini_;
    std::string key_;
    std::string section_;
};

// One value of the settings record, read over what the record holds: that is the value
// when nothing is stored, and it stays when the stored number is out of range.
void ReadStoredValue(const TSource& src, const TConfigKey& v, bool& member) { member = src.Bool(v.key, member); }
void ReadStoredValue(const TSource& src, const TConfigKey& v, std::string& member) {
    member = src.String(v.key, member);
}
void ReadStoredValue(const TSource& src, const TConfigKey& v, int32_t& member) {
    const int32_t stored = src.Integer(v.key, member);
    if (stored >= v.least && stored <= v.most) member = stored;
}

int64_t ColorFromStored(int32_t v) { return static_cast<int64_t>(static_cast<uint32_t>(v)); }
int32_t ColorToStored(int64_t c) { return static_cast<int32_t>(static_cast<uint32_t>(c)); }

TFontSpec ReadFont(const TSource& src, const std::string& prefix, TFontSpec font, const TFontSpec& def) {
    const std::string face = src.String(prefix + "Name", def.name);
    if (!face.empty()) font.name = face;
    font.size = src.Integer(prefix + "Size", def.size);
    // A size no one would choose is a damaged value; kept, it would blank the window.
    if (font.size < MinFontPoints || font.size > MaxFontPoints) font.size = def.size;
    font.color = ColorFromStored(src.Integer(prefix + "Color", ColorToStored(def.color)));
    const int32_t charset = src.Integer(prefix + "Charset", def.charset);
    if (charset < 0 || charset > 255) throw std::out_of_range("character set out of range");
    font.charset = charset;
    font.bold = src.Bool(prefix + "Bold", def.bold);
    font.italic = src.Bool(prefix + "Italic", def.italic);
    return font;
}

void WriteFont(TSettingsStore& store, const std::string& prefix, const TFontSpec& f) {
    store.WriteString("", prefix + "Name", f.name);
    store.WriteInteger("", prefix + "Size", f.size);
    store.WriteInteger("", prefix + "Color", ColorToStored(f.color));
    store.WriteInteger("", prefix + "Charset", f.charset);
    store.WriteBool("", prefix + "Bold", f.bold);
    store.WriteBool("", prefix + "Italic", f.italic);
}

// Adds a stored custom category; a name taken already gets the first free suffix. One that a
// later built-in category has taken is noted in moved.
void AddCustomCategory(const std::string& name, TMovedCategories& moved) {
    const TString50 base = ToString50(name);
    const int32_t builtin = Categories->GetCatPos(base);
    const bool later = builtin >= 1 && !Categories->Category(builtin).custom &&
                       std::any_of(std::begin(LaterBuiltins), std::end(LaterBuiltins),
                                   [&base](std::string_view b) { return SameName(b, base); });
    for (int k = 0; k <= SuffixRetries; ++k) {
        try {
            const int32_t pos = Categories->Add(k == 0 ? base : base + UserSuffix(k));
            Categories->Category(pos).custom = true;
            if (k > 0 && later && !MovedFrom(moved, base)) moved.push_back({base, Categories->Category(pos).name});
            break;
        } catch (const std::exception&) {
        }
    }
}

// Reads the numbered entries 1, 2, ... of a list whose stored count is count: up to the count
// and on past it while entries follow, so that a damaged count loses none of them. read(i)
// reads entry i and returns whether anything is stored under its number. A count that
// disagrees with the entries (negative, too small, too large) is damage, told on stderr.
void ReadCounted(int32_t count, const std::string& what, const std::function<bool(int32_t)>& read) {
    const int32_t counted = std::min(count, MaxStoredEntries);
    int32_t stored = 0, last = 0;
    for (int32_t i = 1; i <= MaxStoredEntries; ++i) {
        if (read(i)) {
            ++stored;
            last = i;
        } else if (i > counted) {
            break;
        }
    }
    if (count != last)
        std::fprintf(stderr,
                     "Quantara: the settings are damaged: the stored count of %s (%d) disagrees with the entries "
                     "stored (%d); the entries are kept\n",
                     what.c_str(), static_cast<int>(count), static_cast<int>(stored));
}

TMovedCategories LoadCustomCategories(TSource& src) {
    TMovedCategories moved;
    src.At(KeyPath({CategoriesKey, "Custom"}), "CustomCategories");
    ReadCounted(src.Integer("Count", 0), "custom categories", [&src, &moved](int32_t i) {
        const std::string key = src.Legacy() ? "Custom" + Nnn(i) : Nnn(i);
        if (!src.Exists(key)) return false;
        const std::string name = src.String(key, "");
        if (!name.empty() && Categories->count < TCategories::MaxCategories) AddCustomCategory(name, moved);
        return true;
    });
    return moved;
}

void LoadTabOrder(TSource& src, TMainView& view, const TMovedCategories& renamed) {
    src.At(KeyPath({CategoriesKey, "Order"}), "IndexTabs");
    // The swaps run on a copy of the captions, which the tabs take over once at the end.
    std::vector<std::string> texts;
    const int tabs = view.TabCount();
    texts.reserve(static_cast<std::size_t>(std::max(tabs, 0)));
    for (int t = 0; t < tabs; ++t) texts.push_back(view.TabText(t));
    bool moved = false;
    for (int i = 1; i <= tabs; ++i) {
        std::string name = src.String(Nnn(i), "");
        if (name.empty()) continue;
        // A renamed category of the user's keeps its place.
        if (const TMovedCategory* m = MovedFrom(renamed, name)) name = m->current;
        // A name stored as its tab shows it, as this program writes it, is found without the
        // locale's comparison, which costs far more and may find an earlier tab whose name
        // differs only where that comparison looks past.
        int m = -1;
        for (int t = 0; t < tabs && m < 0; ++t)
            if (texts[static_cast<std::size_t>(t)] == name) m = t;
        for (int t = 0; t < tabs && m < 0; ++t)
            if (view.CompareText(texts[static_cast<std::size_t>(t)], name) == 0) m = t;
        if (m < 0 || m == i - 1) continue;
        std::swap(texts[static_cast<std::size_t>(m)], texts[static_cast<std::size_t>(i - 1)]);
        moved = true;
    }
    if (moved) view.SetTabTexts(texts);
}

void LoadWindow(const TSource& src, TSettingsWindow& window, bool maximized) {
    if (maximized) {
        window.SetMaximized();
        return;
    }
    const TWindowRect screen = window.PrimaryScreen();
    const TWindowRect all = window.AllScreens();
    const auto part = [](double f, int size) { return static_cast<int>(std::trunc(f * size)); };
    // A size below the window's minimum or beyond every screen is a damaged value.
    const auto size = [](int32_t v, int least, int most, int def) { return v < least || v > most ? def : v; };
    TWindowRect r = window.Bounds();
    r.top = src.Integer("FormTop", screen.top + part(0.04, screen.height));
    window.SetBounds(r);
    r = window.Bounds();
    r.left = src.Integer("FormLeft", screen.left + part(0.04, screen.width));
    window.SetBounds(r);
    r = window.Bounds();
    const int defHeight = part(0.8, screen.height);
    r.height = size(src.Integer("FormHeight", defHeight), MinWindowHeight, std::max(all.height, defHeight), defHeight);
    window.SetBounds(r);
    r = window.Bounds();
    const int defWidth = part(0.8, screen.width);
    r.width = size(src.Integer("FormWidth", defWidth), MinWindowWidth, std::max(all.width, defWidth), defWidth);
    window.SetBounds(r);

    r = window.Bounds();
    const TWindowRect m = window.MonitorOf(r);
    // 64-bit sums: stored positions are any 32-bit values.
    if (int64_t{r.left} + r.width > int64_t{m.left} + m.width) r.left = static_cast<int>(int64_t{m.left} + m.width - r.width);
    if (r.left < m.left) r.left = m.left;
    if (int64_t{r.top} + r.height > int64_t{m.top} + m.height) r.top = static_cast<int>(int64_t{m.top} + m.height - r.height);
    if (r.top < m.top) r.top = m.top;
    window.SetBounds(r);
}

void LoadFonts(const TSource& src, TSettingsWindow& window) {
    try {
        window.SetPanelFont(ReadFont(src, "Font1", window.PanelFont(), window.DefaultPanelFont()));
    } catch (const std::exception&) {
        window.SetPanelFont(window.DefaultPanelFont());
    }
    try {
        window.SetTabFont(ReadFont(src, "Font2", window.TabFont(), window.DefaultTabFont()));
    } catch (const std::exception&) {
        window.SetTabFont(window.DefaultTabFont());
    }
}

void LoadCustomUnit(const TSource& src, TUnits& cat, const std::string& p, const std::string& storedDecimal) {
    const std::string& decimal = NumberSeparators.decimal;
    // A custom currency is stored as how many of its base currency it is, not as a factor:
    // its factor follows the rates.
    const bool currency = cat.index == CurrencyCat && CurrencyCat > 0;
    const std::string name = src.String(p + "Name", "");
    std::string text = src.String(p + "Data", "");
    const std::string based = src.String(p + "Based", "");
    if (storedDecimal != decimal) text = ReplaceChar(text, storedDecimal, decimal);
    if (name.empty() || text.empty() || cat.count >= TUnits::MaxUnits) return;
    Extended factor = 0;
    try {
        factor = TextToFactor(text, decimal);
    } catch (const std::exception&) {
        return; // not a number: every retry would fail the same way
    }
    for (int k = 0; k <= SuffixRetries; ++k) {
        try {
            const int32_t pos = cat.Add(k == 0 ? name : name + UserSuffix(k), "", currency ? 0 : factor);
            TUnitRec& u = cat.Unit(pos);
            u.custom = true;
            u.based = ToString50(based);
            if (currency) u.amount = factor;
            break;
        } catch (const std::exception&) {
        }
    }
}

void LoadCustomUnits(TSource& src, TUnits& cat, const std::string& storedDecimal) {
    ReadCounted(src.Integer("CustomCount", 0), "custom units of " + Quoted(cat.name), [&](int32_t j) {
        const std::string p = "Custom" + Nnn(j);
        if (!src.Exists(p + "Name") && !src.Exists(p + "Data") && !src.Exists(p + "Based")) return false;
        LoadCustomUnit(src, cat, p, storedDecimal);
        return true;
    });
}

// The numbered values prefix + "001", "002", ... up to the first one missing.
std::vector<std::string> ReadNumbered(const TSource& src, const std::string& prefix) {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= TUnits::MaxUnits; ++i) {
        const std::string name = src.String(prefix + Nnn(i), "");
        if (name.empty() && !src.Exists(prefix + Nnn(i))) break;
        names.push_back(name);
    }
    return names;
}

// The favorites, hidden units and own result format of a category. A name the category no
// longer has is dropped, a format out of range leaves the general one in force.
void LoadListView(const TSource& src, TUnits& cat) {
    for (const std::string& name : ReadNumbered(src, "Fav")) cat.SetFavorite(cat.GetUnitPos(name), true);
    for (const std::string& name : ReadNumbered(src, "Hide")) cat.Hide(cat.GetUnitPos(name));
    const int32_t viewType = src.Integer("ViewType", 0), decimals = src.Integer("Decimals", -1);
    cat.ownFormat = viewType >= 1 && viewType <= 4 && decimals >= 0 && decimals <= 9;
    if (cat.ownFormat) cat.format = TResultFormat{viewType, decimals};
}

void SaveListView(TSettingsStore& store, const std::string& data, const TUnits& cat) {
    int32_t k = 0;
    for (const int32_t pos : cat.Favorites()) store.WriteString(data, "Fav" + Nnn(++k), cat.Unit(pos).name);
    k = 0;
    for (int32_t i = 1; i <= cat.count; ++i)
        if (cat.Unit(i).hidden) store.WriteString(data, "Hide" + Nnn(++k), cat.Unit(i).name);
    if (cat.ownFormat) {
        store.WriteInteger(data, "ViewType", cat.format.ViewType);
        store.WriteInteger(data, "Decimals", cat.format.Decimals);
    }
}

void LoadCategoryData(TSource& src, const std::string& storedDecimal, const TMovedCategories& moved) {
    for (int32_t c = 1; c <= Categories->count; ++c) {
        TUnits& cat = Categories->Category(c);
        std::string stored = cat.name;
        if (!cat.custom && MovedFrom(moved, stored)) continue; // what is stored there is the user's
        for (const TMovedCategory& m : moved)
            if (m.current == cat.name) stored = m.stored;
        src.At(KeyPath({CategoriesKey, "Data", KeyName(stored)}), stored);
        if (!cat.readonly) LoadCustomUnits(src, cat, storedDecimal);
        cat.recent.txt1 = src.String("Value", "");
        cat.recent.lst1 = src.String("Left", "");
        cat.recent.lst2 = src.String("Right", "");
        LoadListView(src, cat);
    }
}

void SaveCategories(TSettingsStore& store, const TMainView& view) {
    const std::string order = KeyPath({CategoriesKey, "Order"});
    std::vector<std::string> tabs;
    for (int i = 0; i < view.TabCount(); ++i) tabs.push_back(view.TabText(i));
    // Tabs sorted by name follow the names shown, which differ by language: they are kept in
    // the order of the catalogue's names, the same in every language.
    if (Config && Config->SortCats)
        std::stable_sort(tabs.begin(), tabs.end(),
                         [&view](const std::string& a, const std::string& b) { return view.CompareNames(a, b) < 0; });
    for (std::size_t i = 0; i < tabs.size(); ++i) store.WriteString(order, Nnn(static_cast<int32_t>(i + 1)), tabs[i]);

    const std::string custom = KeyPath({CategoriesKey, "Custom"});
    int32_t c = 0;
    for (int32_t pos = 1; pos <= Categories->count; ++pos) {
        const TUnits& cat = Categories->Category(pos);
        const std::string data = KeyPath({CategoriesKey, "Data", KeyName(cat.name)});
        store.WriteString(data, "Value", cat.recent.txt1);
        if (pos != FractionsCat) store.WriteString(data, "Left", cat.recent.lst1);
        store.WriteString(data, "Right", cat.recent.lst2);
        SaveListView(store, data, cat);
        if (cat.readonly) continue;
        if (cat.custom) store.WriteString(custom, Nnn(++c), cat.name);
        int32_t k = 0;
        for (int32_t i = 1; i <= cat.count; ++i) {
            const TUnitRec& u = cat.Unit(i);
            // A factor that is no number has no text that would load again; it must not
            // cost the rest of the save.
            if (!u.custom || !std::isfinite(u.factor)) continue;
            const std::string p = "Custom" + Nnn(++k);
            store.WriteString(data, p + "Name", u.name);
            const bool currency = pos == CurrencyCat && CurrencyCat > 0;
            const Extended value = currency ? CurrencyAmount(cat, u) : u.factor;
            store.WriteString(data, p + "Data", FactorToText(value, NumberSeparators.decimal));
            store.WriteString(data, p + "Based", u.based);
        }
        if (k >= 1) store.WriteInteger(data, "CustomCount", k);
    }
    if (c >= 1) store.WriteInteger(custom, "Count", c);
}

} // namespace

void LoadSettings(TSettingsStore& store, TSettingsTarget& target) {
    TConfig& config = target.config;
    TMainView& view = target.view;
    TSettingsWindow& window = target.window;

    if (const std::string why = store.ReadError(); !why.empty())
        std::fprintf(stderr, "Quantara: the settings cannot be read (%s); starting with the defaults\n", why.c_str());

    std::optional<TLegacyIni> legacy;
    if (!store.KeyExists("")) {
        for (const std::string& path : target.legacyFiles) {
            if (!FileExists(path)) continue;
            legacy = TLegacyIni::Load(path);
            if (!legacy) legacy = TLegacyIni{}; // unreadable: it is still the source, with nothing in it
            break;
        }
    }
    TSource src(store, legacy ? &*legacy : nullptr);

    TMovedCategories moved;
    if (Categories) {
        moved = LoadCustomCategories(src);
        LoadTabOrder(src, view, moved);
    }
    for (const TMovedCategory& m : moved) {
        if (!target.notice.empty()) target.notice += '\n';
        target.notice.append("Your category ").append(Quoted(m.stored)).append(" is now called ");
        target.notice.append(Quoted(m.current)).append(": Quantara has a built-in category of that name. ");
        target.notice.append("Its units and its last conversion went along with it.");
    }

    src.At("", MainSection);
    const bool maximized = src.Bool("IsMaximized", false);
    VisitStoredValues(config, [&](const TConfigKey& v, auto& member, const auto& def) {
        if (v.late)
            member = def;
        else
            ReadStoredValue(src, v, member);
    });
    const int32_t layoutVersion = src.Legacy() ? src.Integer("IniVersion", 1) : 2;
    const std::string storedDecimal = src.String("DecimalChar", NumberSeparators.decimal);
    if (config.SortCats && Categories) Categories->SortCats();

    LoadWindow(src, window, maximized);
    LoadFonts(src, window);
    view.SetPressureIndexes(src.Integer("PressureInType", 0), src.Integer("PressureOutType", 0));
    view.ApplyConfig();

    if (Categories && !(src.Legacy() && layoutVersion == 1)) LoadCategoryData(src, storedDecimal, moved);
    if (Categories && CurrencyCat > 0 && AppliedRates()) ApplyRates(Categories->Category(CurrencyCat), *AppliedRates());

    src.At("", MainSection);
    std::string active = src.String("ActiveCategory", "");
    if (const TMovedCategory* m = MovedFrom(moved, active)) active = m->current;
    window.ChangeGroupsByName(active);
    VisitStoredValues(config, [&](const TConfigKey& v, auto& member, const auto&) {
        if (v.late) ReadStoredValue(src, v, member);
    });

    view.ApplyConfig();
    window.ShowWindow();
}

bool SaveSettings(TSettingsStore& store, TSettingsTarget& target) {
    const TConfig& config = target.config;
    const TMainView& view = target.view;
    const TSettingsWindow& window = target.window;

    const int sel = view.SelectedTab();
    store.CreateKey("");
    store.WriteString("", "ActiveCategory", sel >= 0 && sel < view.TabCount() ? view.TabText(sel) : std::string());
    const TWindowRect r = window.Bounds();
    store.WriteInteger("", "FormTop", r.top);
    store.WriteInteger("", "FormLeft", r.left);
    store.WriteInteger("", "FormWidth", r.width);
    store.WriteInteger("", "FormHeight", r.height);
    store.WriteBool("", "IsMaximized", window.IsMaximized());

    VisitStoredValues(config, [&](const TConfigKey& v, const auto& member, const auto&) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, bool>)
            store.WriteBool("", v.key, member);
        else if constexpr (std::is_same_v<T, int32_t>)
            store.WriteInteger("", v.key, member);
        else
            store.WriteString("", v.key, member);
    });

    store.WriteString("", "DecimalChar", NumberSeparators.decimal);

    WriteFont(store, "Font1", window.PanelFont());
    WriteFont(store, "Font2", window.TabFont());

    store.WriteInteger("", "PressureInType", view.PressureInIndex());
    store.WriteInteger("", "PressureOutType", view.PressureOutIndex());

    // Without a catalogue there is nothing to write, and the stored subtree stays as it is.
    if (Categories) {
        store.BeginReplace(CategoriesKey);
        SaveCategories(store, view);
        store.CommitReplace();
    }

    // The legacy file goes only once its content is safely in the store.
    if (!store.Flush()) return false;
    for (const std::string& path : target.legacyFiles) {
        std::error_code ec;
        if (FileExists(path)) fs::remove(path, ec);
    }
    return true;
}

std::vector<std::string> LegacySettingsFiles(const std::string& programPath) {
    const fs::path program(programPath);
    fs::path own = program;
    own.replace_extension(".ini");
    const fs::path folder = program.parent_path();
    fs::path shared = folder / "QUANTARA.INI";

#ifndef _WIN32
    // File names are case-sensitive here, and a copied-over file may be spelt quantara.ini.
    if (!FileExists(shared.string())) {
        std::error_code ec;
        for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (SameName(name, "QUANTARA.INI") && !it->is_directory(ec)) {
                shared = folder / name;
                break;
            }
        }
    }
#endif

    std::vector<std::string> files{own.string()};
    if (shared != own) files.push_back(shared.string());
    return files;
}
