#pragma once
// The one floating-point type of all conversion arithmetic: the x87 80-bit format.
#include <cfloat>

using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended must be the 80-bit x87 format with a 64-bit mantissa");
