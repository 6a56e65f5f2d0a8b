#include "numbers.h"

TNumberSeparators NumberSeparators;
