#pragma once
// Symbols and other spellings of the built-in units, kept beside the catalogue: the unit
// records and the catalogue dump know nothing of them.
#include <vector>

#include "phrase.h"

// The table, read once on first use; the commands that never read a phrase never pay for it.
const std::vector<TUnitSpelling>& BuiltinSpellings();
