#pragma once
// What the result field may hold besides a value: the error texts of the conversions.
#include <string>

// True when text is one of the error texts that a conversion writes instead of a value.
bool IsConversionErrorText(const std::string& text);
