/*
 * Gives each core test a fresh category table, settings record and memory view by pointing the
 * program's globals at fixture members in SetUp, and puts the saved pointers and values back in
 * TearDown. Tests build categories with AddCategory and AddCustomUnit. MainView starts null, so a
 * test calls UseView only when a window is needed.
 */
#pragma once
// Every test here runs on its own tables, view, settings and separators, and puts the
// program's globals back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog.h"
#include "config.h"
#include "memoryview.h"
#include "numbers.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Captured before anything is replaced, so that TearDown restores exactly what the program
        // held; the brace list follows the member order of Saved.
        saved_ = {Categories, MainView, Config, PressureCat, NumbersCat, FractionsCat, Refreshing, NumberSeparators};
        cats = std::make_unique<TCategories>();
        Categories = cats.get();
        config.Init();
        // Sorting is off so that units and categories keep the order the tests add them in, and
        // the positions returned by Add stay valid.
        config.SortUnits = false;
        config.SortCats = false;
        config.AllResults = false;
        Config = &config;
        MainView = nullptr;
        PressureCat = NumbersCat = FractionsCat = 0;
        Refreshing = false;
        NumberSeparators = TNumberSeparators{".", ","};
    }

    void TearDown() override {
        Categories = saved_.categories;
        MainView = saved_.view;
        Config = saved_.config;
        PressureCat = saved_.pressure;
        NumbersCat = saved_.numbers;
        FractionsCat = saved_.fractions;
        Refreshing = saved_.refreshing;
        NumberSeparators = saved_.separators;
    }

    void UseView() { MainView = &view; }

    // Replaces only the decimal separator; the thousands separator chosen in SetUp stays.
    void SetDecimal(const char* decimal) { NumberSeparators = TNumberSeparators{decimal, NumberSeparators.thousands}; }

    // A category with the given units (name, factor); returns its position.
    int32_t AddCategory(const std::string& name, const std::vector<std::pair<std::string, Extended>>& units,
                        bool custom = false) {
        const int32_t p = cats->Add(name);
        TUnits& c = cats->Category(p);
        // Each unit gets an empty second text and its factor; positions follow the order of the
        // list.
        for (const auto& [n, f] : units) c.Add(n, "", f);
        c.custom = custom;
        return p;
    }

    // Adds a unit flagged as custom.
    int32_t AddCustomUnit(TUnits& c, const std::string& name, Extended factor, const std::string& based = "") {
        const int32_t p = c.Add(name, "", factor);
        c.Unit(p).custom = true;
        c.Unit(p).based = based;
        return p;
    }

    // Owned here, while the global Categories only borrows it, so a test that replaces cats must
    // also point Categories at the new table.
    std::unique_ptr<TCategories> cats;
    TConfig config;
    TMemoryView view;

private:
    struct Saved {
        TCategories* categories;
        TMainView* view;
        TConfig* config;
        int32_t pressure, numbers, fractions;
        bool refreshing;
        TNumberSeparators separators;
    } saved_{};
};
