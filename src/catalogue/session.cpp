#include "session.h"

#include "catalog.h"
#include "catalogue.h"

TSession::TSession() {
    // The window builds the catalogue while its settings record is still blank.
    MainView = &view;
    Config = &config;
    BuildCatalogue();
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
