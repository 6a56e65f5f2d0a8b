#include "session.h"

#include "catalog.h"
#include "catalogue.h"

TSession::TSession() : TSession(std::string_view()) {}

TSession::TSession(std::string_view category) {
    // The window builds the catalogue while its settings record is still blank.
    MainView = &view;
    Config = &config;
    if (category.empty() || !BuildBuiltinCategory(category)) BuildCatalogue();
    config.Init();
    config.SortUnits = false;
    config.SortCats = false;
    config.AllResults = false;
}

TSession::~TSession() {
    delete Categories;
    Categories = nullptr;
    if (MainView == &view) MainView = nullptr;
    if (Config == &config) Config = nullptr;
}
