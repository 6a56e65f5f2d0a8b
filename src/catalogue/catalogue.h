#pragma once
// The built-in catalogue: 43 categories with 829 units, built in code.

// Creates Categories (when it does not exist yet) and adds the built-in categories in their
// built-in order; sets PressureCat, NumbersCat and FractionsCat.
void BuildCatalogue();
