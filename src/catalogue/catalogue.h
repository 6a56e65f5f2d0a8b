#pragma once
// The built-in catalogue, built in code: the registry of categories in catalogue.cpp, one
// builder per category in the files of its family.
#include <span>
#include <string_view>

// Creates Categories (when it does not exist yet) and adds the built-in categories in their
// built-in order; sets PressureCat, NumbersCat, FractionsCat and CurrencyCat.
void BuildCatalogue();

// The names of the built-in categories in built-in order, known without building anything.
std::span<const std::string_view> BuiltinCategoryNames();

// Creates Categories holding only the built-in category named n (compared as category names
// are), for a command that needs no other: a conversion in one category costs one builder
// instead of all of them. The category's position is 1; PressureCat, NumbersCat and
// FractionsCat and CurrencyCat are 1 when it is that category and 0 otherwise. Returns false, building
// nothing, when no built-in category has that name. Categories must not exist yet.
bool BuildBuiltinCategory(std::string_view n);
