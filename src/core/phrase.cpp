#include "phrase.h"

#include <algorithm>

#include "catalog.h"
#include "names.h"
#include "parser.h"

namespace {

// The everyday reading first; the qualifier is what reaches the other one.
struct TPreference {
    const char* preferred;
    const char* other;
    const char* qualifier;
};
constexpr TPreference kPreferences[] = {
    {"Volume", "Volume - Dry", "dry"},
    {"Temperature", "Temperature Interval", "delta"},
    {"Time", "Angle", "angular"},
    {"Length", "Angle", "angular"},
};

struct TQualifier {
    const char* word;
    const char* category;
};
constexpr TQualifier kQualifiers[] = {
    {"dry", "Volume - Dry"}, {"delta", "Temperature Interval"}, {"angular", "Angle"}, {"arc", "Angle"}};
constexpr std::string_view kDelta = "\xCE\x94"; // Δ, written straight onto the symbol: "Δ°F"

// Pressure units that carry their kind in the symbol.
struct TPressureSymbol {
    const char* symbol;
    const char* unit;
    int kind;
};
constexpr TPressureSymbol kPressureSymbols[] = {
    {"psig", "psi", 1}, {"psia", "psi", 0}, {"barg", "bar", 1}, {"bara", "bar", 0}};

constexpr const char* kConnectors[] = {"to", "in", "as", "->", "\xE2\x86\x92"};

constexpr std::string_view kSquared = "\xC2\xB2";
constexpr std::string_view kCubed = "\xC2\xB3";

// Derived spellings nest (a quotient of a square of a plural); deeper is never needed.
constexpr int kMaxDepth = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string_view> SplitBlanks(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

std::string Join(const std::vector<std::string_view>& words, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += words[i];
    }
    return s;
}

bool IsConnector(std::string_view w) {
    return std::any_of(std::begin(kConnectors), std::end(kConnectors), [w](const char* c) { return SameName(w, c); });
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool StartsWithWord(std::string_view s, std::string_view word) {
    return s.size() > word.size() + 1 && SameName(s.substr(0, word.size()), word) && s[word.size()] == ' ';
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The plural of a plain lower-case name, made on its last word; empty when there is none to
// make (names already ending in "s", names with symbols or capitals in them).
std::string Plural(const std::string& name) {
    if (name.empty() || name.front() < 'a' || name.front() > 'z') return {};
    for (const char c : name)
        if (!(c >= 'a' && c <= 'z') && c != ' ' && c != '-') return {};
    if (EndsWith(name, "foot")) return name.substr(0, name.size() - 4) + "feet";
    const char last = name.back();
    if (last == 's') return {};
    if (last == 'x' || last == 'z' || EndsWith(name, "ch") || EndsWith(name, "sh")) return name + "es";
    if (last == 'y' && name.size() > 1 && std::string_view("aeiou").find(name[name.size() - 2]) == std::string::npos)
        return name.substr(0, name.size() - 1) + "ies";
    return name + "s";
}

// The ASCII ways of writing powers and quotients, in the catalogue's form: "ft2", "ft^2",
// "sq ft" and "square feet" become "ft²", "cu in" "in³", "miles per hour" "miles/hour".
std::string Normalized(std::string_view word) {
    std::string s(word);
    s = ReplaceAll(std::move(s), "^2", kSquared);
    s = ReplaceAll(std::move(s), "^3", kCubed);
    s = ReplaceAll(std::move(s), " per ", "/");
    s = ReplaceAll(std::move(s), " PER ", "/");
    for (std::size_t i = 1; i < s.size(); ++i) {
        const bool end = i + 1 == s.size() || s[i + 1] == '/' || s[i + 1] == ' ';
        if ((s[i] == '2' || s[i] == '3') && end && IsAsciiLetter(s[i - 1]))
            s.replace(i, 1, s[i] == '2' ? kSquared : kCubed);
    }
    static constexpr struct {
        const char* word;
        std::string_view power;
    } kPowers[] = {{"sq", kSquared}, {"square", kSquared}, {"cu", kCubed}, {"cubic", kCubed}};
    for (const auto& p : kPowers)
        if (StartsWithWord(s, p.word)) return s.substr(std::string_view(p.word).size() + 1) + std::string(p.power);
    return s;
}

TUnitWords::TKind Weaker(TUnitWords::TKind a, TUnitWords::TKind b) { return a < b ? a : b; }

} // namespace

std::string DescribeChoice(const TCategories& cats, const TPhraseChoice& c) {
    if (c.cat < 1 || c.cat > cats.count) return {};
    const TUnits& u = cats.Category(c.cat);
    std::string s;
    if (c.from >= 1 && c.from <= u.count) s = u.Unit(c.from).name;
    if (c.to >= 1 && c.to <= u.count) s += (s.empty() ? "" : " \xE2\x86\x92 ") + u.Unit(c.to).name;
    return s + " (" + u.name + ")";
}

TUnitWords::TUnitWords(const TCategories& cats, const std::vector<TUnitSpelling>& spellings) : live_(cats) {
    cats_.reserve(static_cast<std::size_t>(cats.count));
    for (int32_t c = 1; c <= cats.count; ++c) {
        const TUnits& u = cats.Category(c);
        TCat cat{u.name, {}};
        for (int32_t i = 1; i <= u.count; ++i) cat.units.push_back(u.Unit(i).name);
        cats_.push_back(std::move(cat));
    }
    for (std::size_t c = 0; c < cats_.size(); ++c) {
        const bool builtin = !cats.Category(static_cast<int32_t>(c + 1)).custom;
        for (std::size_t i = 0; i < cats_[c].units.size(); ++i) {
            const std::string& name = cats_[c].units[i];
            const TClaim claim{static_cast<int32_t>(c), static_cast<int32_t>(i), TKind::Name};
            AddClaim(words_, AsciiUpper(name), claim);
            names_.push_back(name);
            if (!builtin || cats.Category(static_cast<int32_t>(c + 1)).Unit(static_cast<int32_t>(i + 1)).custom)
                continue;
            if (const std::string plural = Plural(name); !plural.empty())
                AddClaim(words_, AsciiUpper(plural), {claim.cat, claim.unit, TKind::Alias});
        }
    }
    for (const TUnitSpelling& s : spellings) {
        const int32_t c = CatIndex(s.category);
        const auto& units = c >= 0 ? cats_[static_cast<std::size_t>(c)].units : std::vector<std::string>{};
        const auto at = std::find_if(units.begin(), units.end(), [&](const std::string& n) { return SameName(n, s.unit); });
        if (at == units.end()) {
            orphans_.push_back(s.category + ": " + s.unit);
            continue;
        }
        const auto u = static_cast<int32_t>(at - units.begin());
        for (const std::string& sym : s.symbols) AddClaim(symbols_, sym, {c, u, TKind::Symbol});
        for (const std::string& alias : s.aliases) AddClaim(words_, AsciiUpper(alias), {c, u, TKind::Alias});
    }
    std::sort(names_.begin(), names_.end());
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    pressure_ = CatIndex("Pressure");
    fractions_ = CatIndex("Fractions");
    numbers_ = CatIndex("Numbers");
    // A quotient's name joins its two sides' names with a slash, so a reading cuts a word at
    // no more slashes than a name holds, and each piece is a word with as many at most.
    std::size_t most = 0;
    for (const TMap* map : {&symbols_, &words_})
        for (const auto& entry : *map)
            most = std::max<std::size_t>(most, std::count(entry.first.begin(), entry.first.end(), '/'));
    maxSlashes_ = most + (most + 1) * most;
}

void TUnitWords::AddClaim(TMap& map, std::string key, TClaim claim) {
    std::vector<TClaim>& claims = map[std::move(key)];
    for (const TClaim& c : claims)
        if (c.cat == claim.cat && c.unit == claim.unit) return;
    claims.push_back(claim);
}

int32_t TUnitWords::CatIndex(std::string_view name) const {
    for (std::size_t c = 0; c < cats_.size(); ++c)
        if (SameName(cats_[c].name, name)) return static_cast<int32_t>(c);
    return -1;
}

std::vector<std::string> TUnitWords::Clashes() const {
    std::vector<std::string> found;
    auto check = [&](const std::string& word, std::vector<TClaim> claims) {
        for (std::size_t i = 0; i < claims.size(); ++i)
            for (std::size_t j = i + 1; j < claims.size(); ++j)
                if (claims[i].cat == claims[j].cat && claims[i].unit != claims[j].unit) {
                    const TCat& cat = cats_[static_cast<std::size_t>(claims[i].cat)];
                    found.push_back(cat.name + ": " + Quoted(word) + " names " +
                                    Quoted(cat.units[static_cast<std::size_t>(claims[i].unit)]) + " and " +
                                    Quoted(cat.units[static_cast<std::size_t>(claims[j].unit)]));
                }
    };
    for (const auto& [word, claims] : words_) check(word, claims);
    for (const auto& [word, claims] : symbols_) {
        std::vector<TClaim> all = claims;
        if (const auto it = words_.find(AsciiUpper(word)); it != words_.end())
            for (const TClaim& c : it->second)
                if (c.kind == TKind::Name) all.push_back(c);
        check(word, std::move(all));
    }
    return found;
}

std::vector<TUnitWords::TCompletion> TUnitWords::Completions() const {
    std::vector<TCompletion> list;
    auto add = [&](const std::string& word, const TClaim& c) {
        const TCat& cat = cats_[static_cast<std::size_t>(c.cat)];
        list.push_back({word, cat.units[static_cast<std::size_t>(c.unit)], cat.name});
    };
    for (const auto& [word, claims] : symbols_)
        for (const TClaim& c : claims) add(word, c);
    for (const TCat& cat : cats_)
        for (const std::string& unit : cat.units) list.push_back({unit, unit, cat.name});
    std::stable_sort(list.begin(), list.end(), [](const TCompletion& a, const TCompletion& b) {
        if (a.word != b.word) return a.word < b.word;
        return a.category < b.category;
    });
    return list;
}

std::vector<TUnitWords::TClaim> TUnitWords::Direct(std::string_view word) const {
    std::vector<TClaim> found;
    if (const auto it = symbols_.find(word); it != symbols_.end()) found = it->second;
    if (const auto it = words_.find(AsciiUpper(word)); it != words_.end())
        found.insert(found.end(), it->second.begin(), it->second.end());
    return found;
}

std::vector<TUnitWords::TClaim> TUnitWords::Lookup(std::string_view word, int depth) const {
    std::vector<TClaim> found = Direct(word);
    if (found.empty() && depth < kMaxDepth) found = Derived(word, depth + 1);
    return found;
}

std::vector<TUnitWords::TClaim> TUnitWords::NamesOf(const std::vector<TClaim>& parts, std::string_view prefix,
                                                   std::string_view suffix, bool before) const {
    std::vector<TClaim> found;
    for (const TClaim& p : parts) {
        const std::string& unit = cats_[static_cast<std::size_t>(p.cat)].units[static_cast<std::size_t>(p.unit)];
        const std::string name = before ? std::string(prefix) + unit : unit + std::string(suffix);
        if (const auto it = words_.find(AsciiUpper(name)); it != words_.end())
            for (const TClaim& c : it->second)
                if (c.kind == TKind::Name) found.push_back({c.cat, c.unit, Weaker(c.kind, p.kind)});
    }
    return found;
}

std::vector<TUnitWords::TClaim> TUnitWords::Derived(std::string_view word, int depth) const {
    if (const std::string n = Normalized(word); n != word) return Lookup(n, depth);
    std::vector<TClaim> found;
    for (const std::string_view power : {kSquared, kCubed})
        if (word.size() > power.size() && EndsWith(word, power))
            found = NamesOf(Lookup(word.substr(0, word.size() - power.size()), depth), "", power, false);
    // A quotient: each side read on its own, the two names joined as the catalogue writes them.
    // Past the slashes a reading can hold, every cut would be tried at every depth for nothing.
    if (static_cast<std::size_t>(std::count(word.begin(), word.end(), '/')) > maxSlashes_) return found;
    for (std::size_t slash = word.find('/'); slash != std::string_view::npos; slash = word.find('/', slash + 1)) {
        if (slash == 0 || slash + 1 == word.size()) continue;
        const std::vector<TClaim> right = Lookup(word.substr(slash + 1), depth);
        if (right.empty()) continue;
        for (const TClaim& l : Lookup(word.substr(0, slash), depth)) {
            const std::string& left = cats_[static_cast<std::size_t>(l.cat)].units[static_cast<std::size_t>(l.unit)];
            for (TClaim c : NamesOf(right, left + "/", "", true)) {
                c.kind = Weaker(c.kind, l.kind);
                if (std::none_of(found.begin(), found.end(),
                                 [&](const TClaim& f) { return f.cat == c.cat && f.unit == c.unit; }))
                    found.push_back(c);
            }
        }
    }
    return found;
}

struct TUnitWords::TSide {
    std::vector<TClaim> claims;
    int pressure = -1; // the kind the words gave, or -1
};

TUnitWords::TSide TUnitWords::ReadSide(std::string_view text) const {
    TSide side;
    std::string word(text);
    for (const auto& [kindWord, kind] : {std::pair{"gauge", 1}, std::pair{"absolute", 0}}) {
        const std::string_view k = kindWord;
        if (word.size() > k.size() + 1 && SameName(std::string_view(word).substr(word.size() - k.size()), k) &&
            word[word.size() - k.size() - 1] == ' ') {
            side.pressure = kind;
            word.resize(word.size() - k.size() - 1);
        } else if (StartsWithWord(word, k)) {
            side.pressure = kind;
            word.erase(0, k.size() + 1);
        }
    }

    side.claims = Lookup(word, 0);
    if (side.claims.empty())
        for (const TPressureSymbol& p : kPressureSymbols)
            if (word == p.symbol) {
                side.claims = Lookup(p.unit, 0);
                side.pressure = p.kind;
            }
    if (side.claims.empty()) {
        int32_t only = -1;
        std::string rest;
        for (const TQualifier& q : kQualifiers)
            if (StartsWithWord(word, q.word)) {
                only = CatIndex(q.category);
                rest = word.substr(std::string_view(q.word).size() + 1);
            }
        if (word.size() > kDelta.size() && word.compare(0, kDelta.size(), kDelta) == 0) {
            only = CatIndex("Temperature Interval");
            rest = word.substr(kDelta.size());
            if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        }
        if (only >= 0)
            for (const TClaim& c : Lookup(rest, 0))
                if (c.cat == only) side.claims.push_back(c);
    }
    if (side.pressure >= 0)
        std::erase_if(side.claims, [this](const TClaim& c) { return c.cat != pressure_; });

    // One reading per unit, and in a category the strongest spelling: a custom unit's name
    // beats another unit's symbol.
    std::vector<TClaim> kept;
    for (const TClaim& c : side.claims) {
        bool add = true;
        for (TClaim& k : kept)
            if (k.cat == c.cat && (k.unit == c.unit || k.kind != c.kind)) {
                if (c.kind > k.kind) k = c;
                add = false;
            }
        if (add) kept.push_back(c);
    }
    side.claims = std::move(kept);
    return side;
}

TPhraseResult TUnitWords::UnknownWord(std::string_view word) const {
    TPhraseResult r;
    r.status = TPhraseResult::TStatus::Unknown;
    r.suggestions = CloseNames(word, names_);
    r.message = "unknown unit " + Quoted(word) + DidYouMean(r.suggestions);
    return r;
}

TPhraseResult TUnitWords::Pair(const TSide& from, const TSide* to, std::string_view fromText,
                               std::string_view connector, std::string_view toText) const {
    struct TCandidate {
        int32_t cat, from, to;
        int score;
    };
    std::vector<TCandidate> found;
    auto add = [&](const TCandidate& c) {
        for (const TCandidate& f : found)
            if (f.cat == c.cat && f.from == c.from && f.to == c.to) return;
        found.push_back(c);
    };
    if (!to) {
        for (const TClaim& f : from.claims) add({f.cat, f.unit, -1, static_cast<int>(f.kind)});
    } else if (from.claims.empty()) {
        for (const TClaim& t : to->claims)
            if (t.cat == fractions_) add({t.cat, -1, t.unit, static_cast<int>(t.kind)});
    } else {
        for (const TClaim& f : from.claims)
            for (const TClaim& t : to->claims)
                if (f.cat == t.cat) add({f.cat, f.unit, t.unit, static_cast<int>(f.kind) + static_cast<int>(t.kind)});
    }

    TPhraseResult r;
    r.pressureIn = std::max(from.pressure, 0);
    r.pressureOut = to ? std::max(to->pressure, 0) : 0;
    if (found.empty()) {
        auto categories = [this](const TSide& s) {
            std::string list;
            for (const TClaim& c : s.claims) {
                const std::string& n = cats_[static_cast<std::size_t>(c.cat)].name;
                if (list.find(Quoted(n)) == std::string::npos) list += (list.empty() ? "" : ", ") + Quoted(n);
            }
            return list;
        };
        r.status = TPhraseResult::TStatus::Mismatch;
        r.message = from.claims.empty()
                        ? "a value converts without a unit only into \"Fractions\": " + Quoted(toText) + " is in " +
                              categories(*to)
                        : Quoted(fromText) + " (" + categories(from) + ") and " + Quoted(toText) + " (" +
                              categories(*to) + ") share no category";
        return r;
    }

    // The name wins over a symbol that only looks like it.
    int best = 0;
    for (const TCandidate& c : found) best = std::max(best, c.score);
    std::erase_if(found, [best](const TCandidate& c) { return c.score < best; });

    const TPreference* used = nullptr;
    std::vector<TCandidate> kept;
    for (const TCandidate& c : found) {
        const std::string& name = cats_[static_cast<std::size_t>(c.cat)].name;
        const TPreference* beaten = nullptr;
        for (const TPreference& p : kPreferences)
            if (SameName(name, p.other))
                for (const TCandidate& d : found)
                    if (SameName(cats_[static_cast<std::size_t>(d.cat)].name, p.preferred)) beaten = &p;
        if (beaten) used = beaten;
        else kept.push_back(c);
    }

    auto live = [this](const TCandidate& c) {
        TPhraseChoice choice;
        const TCat& cat = cats_[static_cast<std::size_t>(c.cat)];
        choice.cat = live_.GetCatPos(cat.name);
        if (choice.cat < 0) return choice;
        const TUnits& u = live_.Category(choice.cat);
        if (c.from >= 0 && c.cat != fractions_) choice.from = u.GetUnitPos(cat.units[static_cast<std::size_t>(c.from)]);
        if (c.to >= 0) choice.to = u.GetUnitPos(cat.units[static_cast<std::size_t>(c.to)]);
        return choice;
    };

    if (kept.size() > 1) {
        r.status = TPhraseResult::TStatus::Ambiguous;
        for (const TCandidate& c : kept) r.candidates.push_back(live(c));
        std::string words = Quoted(fromText);
        if (to) words = Quoted(std::string(fromText) + " " + std::string(connector) + " " + std::string(toText));
        r.message = words + " is ambiguous; it can be:";
        return r;
    }
    r.status = TPhraseResult::TStatus::Resolved;
    r.choice = live(kept.front());
    if (r.choice.cat < 0) return UnknownWord(fromText);
    if (used) {
        r.alternative = std::string(used->qualifier) + " " + std::string(fromText);
        if (to) r.alternative += " " + std::string(connector) + " " + std::string(toText);
        r.note = "read as " + Quoted(used->preferred) + "; for " + Quoted(used->other) + " write ";
    }
    return r;
}

TPhraseResult TUnitWords::ResolveUnits(std::string_view units) const {
    const std::vector<std::string_view> words = SplitBlanks(units);
    const std::size_t n = words.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (!IsConnector(words[k])) continue;
        const std::string toText = Join(words, k + 1, n);
        const TSide to = ReadSide(toText);
        if (to.claims.empty()) continue;
        const std::string fromText = Join(words, 0, k);
        if (k == 0) {
            if (std::any_of(to.claims.begin(), to.claims.end(), [this](const TClaim& c) { return c.cat == fractions_; }))
                return Pair(TSide{}, &to, fromText, words[k], toText);
            continue;
        }
        const TSide from = ReadSide(fromText);
        if (!from.claims.empty()) return Pair(from, &to, fromText, words[k], toText);
    }
    const std::string whole = Join(words, 0, n);
    if (const TSide side = ReadSide(whole); !side.claims.empty()) return Pair(side, nullptr, whole, {}, {});
    for (std::size_t k = 1; k + 1 < n; ++k)
        if (IsConnector(words[k])) {
            const std::string fromText = Join(words, 0, k);
            return UnknownWord(ReadSide(fromText).claims.empty() ? fromText : Join(words, k + 1, n));
        }
    return UnknownWord(whole);
}

TPhraseResult TUnitWords::Resolve(std::string_view phrase, const std::string& decimal) const {
    std::string text(phrase);
    text = ReplaceAll(std::move(text), "->", " -> ");
    text = ReplaceAll(std::move(text), kConnectors[4], std::string(" ") + kConnectors[4] + " ");
    const std::vector<std::string_view> words = SplitBlanks(text);
    if (words.empty()) return {};

    const TParser parser(decimal);
    auto evaluates = [&parser](std::string_view s) {
        Extended v = 0;
        return parser.Evaluate(s, v);
    };
    auto withValue = [](TPhraseResult r, std::string_view value) {
        r.value = std::string(value);
        if (!r.alternative.empty()) {
            r.alternative = r.value + " " + r.alternative;
            r.note += Quoted(r.alternative);
        }
        return r;
    };

    const std::string_view first = words.front();
    const std::string rest = Join(words, 1, words.size());
    TPhraseResult asWord;
    if (!rest.empty()) {
        asWord = withValue(ResolveUnits(rest), first);
        const bool numbers = asWord.status == TPhraseResult::TStatus::Resolved && numbers_ >= 0 &&
                             asWord.choice.cat == live_.GetCatPos(cats_[static_cast<std::size_t>(numbers_)].name);
        if (asWord.status != TPhraseResult::TStatus::Unknown && (numbers || evaluates(first))) return asWord;
    }
    // No blank after the value ("5mi", "100°F"): the longest start that is an expression.
    TPhraseResult joined;
    for (std::size_t len = first.size() - 1; len >= 1; --len) {
        if ((static_cast<unsigned char>(first[len]) & 0xC0) == 0x80) continue;
        if (!evaluates(first.substr(0, len))) continue;
        std::string units(first.substr(len));
        if (!rest.empty()) units += " " + rest;
        TPhraseResult r = withValue(ResolveUnits(units), first.substr(0, len));
        if (r.status != TPhraseResult::TStatus::Unknown) return r;
        if (joined.status == TPhraseResult::TStatus::Empty) joined = std::move(r);
    }
    if (!rest.empty()) return asWord;
    if (joined.status != TPhraseResult::TStatus::Empty) return joined;
    TPhraseResult r;
    r.status = TPhraseResult::TStatus::Incomplete;
    r.value = std::string(first);
    r.message = "a unit is missing: type a value and a unit, as in \"5 mi to km\"";
    return r;
}
