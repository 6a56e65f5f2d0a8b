#include "config.h"

TConfig* Config = nullptr;

void TConfig::Init() {
    Decimals = 4;
    ViewType = 1;
    SortUnits = true;
    SortCats = true;
    AllResults = true;
    Toolbar = true;
    Multiline = false;
    FindStyle = 1;
    CalcProg.clear();
    FavoritesOnly = false;
    CloseToTray = false;
}
