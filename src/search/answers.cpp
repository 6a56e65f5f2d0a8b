#include "answers.h"

#include <map>
#include <optional>

#include "catalog.h"
#include "catalogue.h"
#include "catalogue_names.h"
#include "config.h"
#include "configio.h"
#include "currency.h"
#include "memoryview.h"
#include "numbers.h"
#include "phrase.h"
#include "settingswindow.h"
#include "store.h"
#include "symbols.h"

namespace {

// The settings' window part, for a service that has no window: geometry and fonts are read
// and forgotten.
class TNoWindow : public TSettingsWindow {
public:
    explicit TNoWindow(TMainView& view) : view_(view) {}

    TWindowRect PrimaryScreen() const override { return {0, 0, 1920, 1080}; }
    TWindowRect MonitorOf(const TWindowRect&) const override { return PrimaryScreen(); }
    TWindowRect AllScreens() const override { return PrimaryScreen(); }
    TWindowRect Bounds() const override { return bounds_; }
    void SetBounds(const TWindowRect& r) override { bounds_ = r; }
    bool IsMaximized() const override { return false; }
    void SetMaximized() override {}
    TFontSpec PanelFont() const override { return panel_; }
    void SetPanelFont(const TFontSpec& f) override { panel_ = f; }
    TFontSpec TabFont() const override { return tab_; }
    void SetTabFont(const TFontSpec& f) override { tab_ = f; }
    TFontSpec DefaultPanelFont() const override { return {"Verdana", 9, 0x80000008, 1, false, false}; }
    TFontSpec DefaultTabFont() const override { return {"Tahoma", 8, 0x80000008, 1, false, false}; }
    void ChangeGroupsByName(const std::string& name) override {
        for (int t = 0; t < view_.TabCount(); ++t)
            if (view_.CompareText(view_.TabText(t), name) == 0) {
                view_.SelectTab(t);
                return;
            }
    }
    void ShowWindow() override {}

private:
    TMainView& view_;
    TWindowRect bounds_{0, 0, 800, 600};
    TFontSpec panel_ = DefaultPanelFont();
    TFontSpec tab_ = DefaultTabFont();
};

// Whether the value the reader took ("80" for "1 h 20 min") stands in what was typed as a word
// of its own: then the answer names it with the unit's name ("5 mile = ...").
bool TypedAsIs(std::string_view typed, std::string_view value) {
    if (value.empty()) return false;
    const auto isWordChar = [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '.' || ch == ',';
    };
    for (std::size_t at = typed.find(value); at != std::string_view::npos; at = typed.find(value, at + 1)) {
        const std::size_t end = at + value.size();
        if ((at == 0 || !isWordChar(typed[at - 1])) && (end == typed.size() || !isWordChar(typed[end]) ||
                                                         !(typed[end] >= '0' && typed[end] <= '9')))
            return true;
    }
    return false;
}

// What was typed before the last connector: "6'2\"" of "6'2\" to cm", "1 GPa" of "1 GPa in psi".
std::string TypedFrom(std::string_view typed) {
    std::size_t cut = std::string_view::npos;
    for (std::string_view c : {" to ", " in ", " as ", " into ", " = ", " -> ", " => ", " \xE2\x86\x92 "}) {
        const std::size_t at = typed.rfind(c);
        if (at != std::string_view::npos && (cut == std::string_view::npos || at > cut)) cut = at;
    }
    std::string_view left = cut == std::string_view::npos ? typed : typed.substr(0, cut);
    while (!left.empty() && left.back() == ' ') left.remove_suffix(1);
    while (!left.empty() && left.front() == ' ') left.remove_prefix(1);
    return std::string(left);
}

// The answers kept for Find: the shells ask for the details of what they were just given.
constexpr std::size_t MaxKeptAnswers = 512;

} // namespace

struct TSearchAnswers::TState {
    TConfig config;
    TMemoryView view;
    TNoWindow window{view};
    TLanguage language = TLanguage::English;
    std::unique_ptr<TUnitWords> words;
    std::map<std::string, TSearchAnswer, std::less<>> kept;
    uint64_t nextId = 1;

    void Build() {
        words.reset();
        delete Categories;
        Categories = nullptr;
        view = TMemoryView();
        ResetRates();
        BuildCatalogue();
        config.Init();
        config.AllResults = false;
    }

    // The English words and those of the language in use, with its connectors.
    void Words() {
        words = std::make_unique<TUnitWords>(*Categories, WordSpellings(language), PhraseLanguage(language));
    }

    // One reading converted, as the words field answers it; nothing when it converts to
    // nothing or reports an error.
    std::optional<TSearchAnswer> Convert(const TPhraseChoice& c, TPhraseResult r, std::string_view typed) {
        if (c.cat < 1 || c.cat > Categories->count) return std::nullopt;
        const TUnits& cat = Categories->Category(c.cat);
        if (c.to < 1 || c.to > cat.count || c.from > cat.count) return std::nullopt;
        r.choice = c;
        // Exchange rates are read from their file the first time a currency is asked for.
        if (c.cat == CurrencyCat && !EnsureRatesLoaded()) return std::nullopt;
        const TPressureKinds kinds{c.cat == PressureCat ? r.pressureIn : 0, c.cat == PressureCat ? r.pressureOut : 0};
        // Units are named in the language in use, as the words field names them.
        const auto name = [&cat, this](int32_t pos) { return UnitDisplayName(language, cat, pos); };
        std::string answer;
        if (!PhraseAnswer(*Categories, r, kinds, answer, r.Composed() ? std::string() : name(c.to)) || answer.empty())
            return std::nullopt;
        const std::string from = c.from > 0 ? name(c.from) : std::string();
        std::string to;
        if (!r.mixed.empty()) {
            for (const TPhraseResult::TPart& p : r.mixed)
                if (p.unit >= 1 && p.unit <= cat.count) to += (to.empty() ? "" : ", ") + name(p.unit);
        } else if (r.outScale != 1) {
            to = r.outWord;
        } else {
            to = name(c.to);
        }
        TSearchAnswer a;
        // A value the reader put together (feet and inches, a sum, a prefix the catalogue lacks)
        // is named as it was typed.
        const std::string left =
            TypedAsIs(typed, r.value) ? r.value + (from.empty() ? "" : " " + from) : TypedFrom(typed);
        a.text = left + " = " + answer;
        a.description = std::string(cat.name) + ": " + (from.empty() ? "" : from + " to ") + to;
        if (c.cat == CurrencyCat) a.rates = RatesCaption();
        a.fromName = from;
        a.toName = to;
        a.phrase = std::string(typed);
        a.category = cat.name;
        a.categoryName = CategoryDisplayName(language, cat);
        a.id = std::to_string(nextId++);
        return a;
    }
};

TSearchAnswers::TSearchAnswers(std::string decimal, TLanguage language) : state_(std::make_unique<TState>()) {
    state_->language = language;
    NumberSeparators.decimal = std::move(decimal);
    NumberSeparators.thousands.assign(1, NumberSeparators.decimal == "," ? '.' : ',');
    MainView = &state_->view;
    Config = &state_->config;
}

TSearchAnswers::~TSearchAnswers() {
    state_->words.reset();
    delete Categories;
    Categories = nullptr;
    if (MainView == &state_->view) MainView = nullptr;
    if (Config == &state_->config) Config = nullptr;
}

void TSearchAnswers::LoadSettings(TSettingsStore* store) {
    state_->Build();
    std::vector<std::string> noLegacyFiles;
    TSettingsTarget target{state_->config, state_->view, state_->window, noLegacyFiles};
    try {
        if (store) ::LoadSettings(*store, target);
    } catch (const std::exception&) {
        // Settings that cannot be read leave the built-in catalogue to answer.
        state_->Build();
    }
    state_->config.AllResults = false;
    state_->kept.clear();
    state_->Words();
}

std::vector<TSearchAnswer> TSearchAnswers::Answer(std::string_view typed) {
    std::vector<TSearchAnswer> answers;
    if (typed.size() > MaxQueryBytes) return answers;
    if (!state_->words) LoadSettings(nullptr);
    const TPhraseResult r = state_->words->Resolve(typed, NumberSeparators.decimal);
    std::vector<TPhraseChoice> readings;
    if (r.status == TPhraseResult::TStatus::Resolved) readings.push_back(r.choice);
    else if (r.status == TPhraseResult::TStatus::Ambiguous) readings = r.candidates;
    for (const TPhraseChoice& c : readings)
        if (std::optional<TSearchAnswer> a = state_->Convert(c, r, typed)) answers.push_back(std::move(*a));
    if (state_->kept.size() + answers.size() > MaxKeptAnswers) state_->kept.clear();
    for (const TSearchAnswer& a : answers) state_->kept.emplace(a.id, a);
    return answers;
}

const TSearchAnswer* TSearchAnswers::Find(std::string_view id) const {
    const auto it = state_->kept.find(id);
    return it == state_->kept.end() ? nullptr : &it->second;
}
