#pragma once
// Answers for the desktop's search: a typed text read as a conversion in words, each of its
// readings converted as the window would convert it. No Qt: the search service feeds it the
// user's settings and asks it for answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_names.h"

class TSettingsStore;

// One answer: "5 mile = 8.04672 kilometer", read as "Length: mile to kilometer".
struct TSearchAnswer {
    std::string id;          // names the reading; Find takes it back
    std::string text;        // the answer, as the window copies a conversion
    std::string description; // the category and the units as read, in English
    std::string fromName;    // the units as read ("mile", empty in "Fractions"), the target ("kilometer",
    std::string toName;      // "foot, inch")
    std::string phrase;      // the phrase that opens the window on this reading
    std::string category;    // the category's stored (English) name
    std::string categoryName; // the category as the language in use names it
    std::string rates;       // in "Currency": the rates' date and source
};

class TSearchAnswers {
public:
    // decimal is the decimal separator of values, as the user's locale writes it. Nothing is
    // built yet: the catalogue is built by LoadSettings, or by the first Answer.
    // language: the language whose names and connectors are read besides English, and in
    // which the answers name categories and units.
    explicit TSearchAnswers(std::string decimal = ".", TLanguage language = TLanguage::English);
    ~TSearchAnswers();
    TSearchAnswers(const TSearchAnswers&) = delete;
    TSearchAnswers& operator=(const TSearchAnswers&) = delete;

    // Builds the catalogue afresh with the user's settings (custom categories and units,
    // result formats, the order of units) from store, which is only read, never written.
    // Without a store, or with one that cannot be read, the built-in catalogue answers with
    // the default format.
    void LoadSettings(TSettingsStore* store);

    // The answers to what was typed: none when it does not read as a conversion with a unit
    // to convert to; one per reading when it has several.
    std::vector<TSearchAnswer> Answer(std::string_view typed);

    // The answer an id names, as the last Answer call that gave it computed it; nullptr when
    // the id is unknown or stale.
    const TSearchAnswer* Find(std::string_view id) const;

    // Texts longer than this are no conversion anyone types; they are turned away unread.
    static constexpr std::size_t MaxQueryBytes = 256;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};
