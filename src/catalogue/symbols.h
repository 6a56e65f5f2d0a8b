#pragma once
// Symbols and other spellings of the built-in units, as the builders write them beside each
// unit: the unit records and the catalogue dump know nothing of them.
#include <vector>

#include "phrase.h"

// The table, read from the builders once on first use; the commands that never read a phrase
// never pay for it.
const std::vector<TUnitSpelling>& BuiltinSpellings();
