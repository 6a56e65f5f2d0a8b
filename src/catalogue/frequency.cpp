// Frequency: "Frequency", in hertz. A cycle, a revolution and a beat each count as one event,
// so revolution/minute here is the same number of events per minute as in "Angular Velocity".
#include "builders.h"

using namespace prefix;

void BuildFrequency(TCategoryWriter& u) {
    u.Unit("hertz", 1.0L, "Hz");
    u.Unit("millihertz", 1.0L / P_3, "mHz");
    u.Unit("kilohertz", 1.0L / P3, "kHz, KHz");
    u.Unit("megahertz", 1.0L / P6, "MHz");
    u.Unit("gigahertz", 1.0L / P9, "GHz");
    u.Unit("terahertz", 1.0L / P12, "THz");
    u.Unit("cycle/second", 1.0L, "cps, c/s", "cycles per second");
    u.Unit("kilocycle/second", 1.0L / P3, "kc/s", "kilocycles per second");
    u.Unit("megacycle/second", 1.0L / P6, "Mc/s", "megacycles per second");
    u.Unit("cycle/minute", 60.0L, "cpm", "cycles per minute");
    u.Unit("cycle/hour", 3600.0L, "cph", "cycles per hour");
    u.Unit("revolution/second", 1.0L, "rps, r/s", "revolutions per second");
    u.Unit("revolution/minute", 60.0L, "rpm, RPM, r/min", "revolutions per minute");
    u.Unit("beat/minute", 60.0L, "bpm, BPM", "beats per minute");
}
