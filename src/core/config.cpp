/*
 * Defines the shared settings pointer; Init resets each table value.
 */
#include "config.h"

TConfig* Config = nullptr;

void TConfig::Init() {
    // Each member gets its default from VisitStoredValues, so the record comes out in the same
    // state a missing stored value would leave.
    VisitStoredValues(*this, [](const TConfigKey&, auto& member, const auto& def) { member = def; });
}
