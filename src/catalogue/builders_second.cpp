// Categories 22 to 43, "Numbers" to "Magnetic Flux Density". Every factor is written as its
// derivation, evaluated left to right in 80-bit arithmetic; literals carry the L suffix so that
// none of them passes through double first.
#include <string>

#include "builders.h"
#include "formulas.h"

using namespace prefix;

namespace {

// Divisors that are one 80-bit constant each rather than a division done at run time.
constexpr Extended Third25 = 25.0L / 3.0L;
// Third100 is 33.33…, the megabytes/second rate that UDMA mode 2 and UDMA-33 divide by; each
// constant after it in this run doubles the one before, up to Third6400, 2133.33….
constexpr Extended Third100 = 100.0L / 3.0L;
constexpr Extended Third200 = 200.0L / 3.0L;
constexpr Extended Third400 = 400.0L / 3.0L;
constexpr Extended Third800 = 800.0L / 3.0L;
constexpr Extended Third1600 = 1600.0L / 3.0L;
constexpr Extended Third3200 = 3200.0L / 3.0L;
constexpr Extended Third6400 = 6400.0L / 3.0L;
// FiveNinths, 0.5556, is the calorie/gram factor in Latent Heat, next to BTU/pound at 1.
constexpr Extended FiveNinths = 5.0L / 9.0L;
// 4π/10 is about 1.2566 (gilbert), and 4π/1000 is about 0.012566 (oersted).
constexpr Extended FourPiBy10 = (4.0L * Pi) / 10.0L;
constexpr Extended FourPiBy1000 = (4.0L * Pi) / 1000.0L;
// 10^8 / 12.566… is about 7957747.15, the unit pole factor in Magnetic Flux; it is folded at
// compile time like the divisors above.
constexpr Extended UnitPole = 100000000.0L / (4.0L * Pi);

// "base- 2" .. "base-36": the base right-aligned in two characters.
std::string BaseName(int b) {
    // Bases below 10 get a leading space, so BaseName(2) gives "base- 2" and BaseName(16) gives
    // "base-16".
    return std::string("base-") + (b < 10 ? " " : "") + std::to_string(b);
}

// One drive-speed row: the label shown, and the multiple n that the single-speed factor is divided
// by.
struct TSpeedUnit {
    const char* name;
    int n;
};

} // namespace

// A special category: it converts through NumberBaseConvert, and the third argument of each Add is
// a code, not a scale. The five named formats take 1 to 5 and base b takes b + 4, so base-2 gets 6
// (right after Roman numeral) and base-36 gets 40, with no gaps or repeats.
void BuildNumbers() {
    TUnits& u = AddSpecialCategory("Numbers", NumberBaseConvert);
    NumbersCat = u.index;
    u.Add("binary", "", 1);
    u.Add("octal", "", 2);
    u.Add("decimal", "", 3);
    u.Add("hexadecimal", "", 4);
    u.Add("Roman numeral", "", 5);
    for (int b = 2; b <= 36; ++b) u.Add(BaseName(b), "", b + 4);
    // readonly is set after the last Add; every special category in this file closes with the same
    // step.
    u.readonly = true;
}

// Same scheme as Numbers, with FractionConvert and codes 1 to 3 for the three forms.
void BuildFractions() {
    TUnits& u = AddSpecialCategory("Fractions", FractionConvert);
    FractionsCat = u.index;
    u.Add("fraction", "", 1);
    u.Add("mixed number", "", 2);
    u.Add("decimal number", "", 3);
    u.readonly = true;
}

// Byte is the base, with factor 1. Every other factor counts how many of that unit make one byte,
// so bit is 8, nibble 2 and kilobyte 1/1024.
void BuildDataStorage() {
    TUnits& u = AddCategory("Data Storage");
    // K1 to K6 are successive powers of 1024, up to 2^60 (about 1.15e18), and every one of them is
    // exact in 80-bit arithmetic.
    const Extended K1 = 1.0L * 1024.0L;
    const Extended K2 = K1 * 1024.0L;
    const Extended K3 = K2 * 1024.0L;
    const Extended K4 = K3 * 1024.0L;
    const Extended K5 = K4 * 1024.0L;
    const Extended K6 = K5 * 1024.0L;
    // F is the factor of the HD 3.5-inch disk. DD is 2F and ED is F/2, because those disks hold
    // half and twice as many bytes.
    const Extended F = 1.0L / 1457664.0L;

    u.Add("bit", "", 1.0L * 8.0L);
    u.Add("nibble", "", 1.0L * 2.0L);
    u.Add("octet", "", (1.0L * 8.0L) / 8.0L);
    u.Add("byte", "", 1.0L);
    u.Add("character", "", 1.0L);
    u.Add("word", "", 1.0L / 2.0L);
    u.Add("double-word", "", 1.0L / 4.0L);
    u.Add("quadruple-word", "", 1.0L / 8.0L);
    u.Add("block", "", 1.0L / 512.0L);
    // A kilobit per byte is 8 bits over 1024, which is 0.0078125; megabit to exabit repeat this
    // with K2 to K6.
    u.Add("kilobit", "", (1.0L * 8.0L) / K1);
    u.Add("kilobyte", "", 1.0L / K1);
    // The decimal sizes divide by P3 to P18 in place of a power of 1024.
    u.Add("kilobyte (10^3 bytes)", "", 1.0L / P3);
    u.Add("megabit", "", (1.0L * 8.0L) / K2);
    u.Add("megabyte", "", 1.0L / K2);
    u.Add("megabyte (10^6 bytes)", "", 1.0L / P6);
    u.Add("gigabit", "", (1.0L * 8.0L) / K3);
    u.Add("gigabyte", "", 1.0L / K3);
    u.Add("gigabyte (10^9 bytes)", "", 1.0L / P9);
    u.Add("terabit", "", (1.0L * 8.0L) / K4);
    u.Add("terabyte", "", 1.0L / K4);
    u.Add("terabyte (10^12 bytes)", "", 1.0L / P12);
    u.Add("petabit", "", (1.0L * 8.0L) / K5);
    u.Add("petabyte", "", 1.0L / K5);
    u.Add("petabyte (10^15 bytes)", "", 1.0L / P15);
    u.Add("exabit", "", (1.0L * 8.0L) / K6);
    u.Add("exabyte", "", 1.0L / K6);
    u.Add("exabyte (10^18 bytes)", "", 1.0L / P18);
    u.Add("floppy disk (3.5\", DD)", "", F * 2.0L);
    u.Add("floppy disk (3.5\", HD)", "", F);
    u.Add("floppy disk (3.5\", ED)", "", F / 2.0L);
    u.Add("floppy disk (5.25\", DD)", "", F * 4.0L);
    u.Add("floppy disk (5.25\", HD)", "", 1.0L / 1213952.0L);
    u.Add("Zip 100", "", 1.0L / 100431872.0L);
    // Zip 250 divides the Zip 100 factor by 2.5, and Jaz 2GB halves Jaz 1GB, so each pair keeps
    // the exact ratio of its two capacities.
    u.Add("Zip 250", "", (1.0L / 100431872.0L) / 2.5L);
    u.Add("Jaz 1GB", "", 1.0L / K3);
    u.Add("Jaz 2GB", "", (1.0L / K3) / 2.0L);
    // CD factors are in binary megabytes: 1/K2 divided by the capacity figure.
    u.Add("CD (74 minute)", "", (1.0L / K2) / 650.391L);
    u.Add("CD (80 minute)", "", (1.0L / K2) / 703.125L);
    // DVD capacities are decimal gigabytes (divided by P9), while the Blu-ray entries below use
    // binary megabytes.
    u.Add("DVD (1 layer, 1 side)", "", (1.0L / P9) / 4.7L);
    u.Add("DVD (2 layer, 1 side)", "", (1.0L / P9) / 8.54L);
    u.Add("DVD (1 layer, 2 side)", "", (1.0L / P9) / 9.4L);
    u.Add("DVD (2 layer, 2 side)", "", (1.0L / P9) / 17.08L);
    u.Add("Blu-ray (1 layer)", "", (1.0L / K2) / 23866.0L);
    u.Add("Blu-ray (2 layer)", "", (1.0L / K2) / 47732.0L);
}

// Byte/second is the base, with factor 1. B3, B6 and B9 count kilobits, megabits and gigabits per
// byte; Y3, Y6 and Y9 do the same for kilobytes, megabytes and gigabytes. Each named link below
// divides one of them by its rated speed.
void BuildDataTransfer() {
    TUnits& u = AddCategory("Data Transfer");
    // Decimal throughout: a kilobit here is 1000 bits.
    const Extended B3 = (1.0L * 8.0L) / P3;
    const Extended B6 = (1.0L * 8.0L) / P6;
    const Extended B9 = (1.0L * 8.0L) / P9;
    const Extended Y3 = 1.0L / P3;
    const Extended Y6 = 1.0L / P6;
    const Extended Y9 = 1.0L / P9;

    u.Add("bit/second", "", 1.0L * 8.0L);
    u.Add("byte/second", "", 1.0L);
    u.Add("kilobit/second", "", B3);
    u.Add("kilobyte/second", "", Y3);
    u.Add("megabit/second", "", B6);
    u.Add("megabyte/second", "", Y6);
    u.Add("gigabit/second", "", B9);
    u.Add("gigabyte/second", "", Y9);
    u.Add("megabit/minute", "", B6 * 60.0L);
    u.Add("megabyte/minute", "", Y6 * 60.0L);
    u.Add("gigabit/minute", "", B9 * 60.0L);
    u.Add("gigabyte/minute", "", Y9 * 60.0L);

    // 10 megabit ethernet is B6/10, so one byte/second is 8e-6 / 10 = 8e-7 of that link.
    u.Add("ethernet (10 megabit)", "", B6 / 10.0L);
    u.Add("ethernet (100 megabit)", "", B6 / 100.0L);
    u.Add("ethernet (gigabit)", "", B9);
    u.Add("ethernet (10 gigabit)", "", B9 / 10.0L);
    u.Add("token ring", "", B6 / 4.0L);
    u.Add("T1", "", B6 / 1.544L);
    u.Add("T2", "", B6 / 6.312L);
    u.Add("T3", "", B6 / 44.736L);
    u.Add("T4", "", B6 / 274.176L);
    // ATM and OC3 share a factor, as do several SCSI, IDE, PCI and AGP entries further on; both
    // names are listed.
    u.Add("ATM", "", B6 / 155.0L);
    u.Add("OC3", "", B6 / 155.0L);
    u.Add("OC12", "", B6 / 620.0L);
    u.Add("OC48", "", B9 / 2.48L);
    u.Add("OC192", "", B9 / 9.92L);
    u.Add("ISDN (single channel)", "", B3 / 64.0L);
    u.Add("ISDN (dual channel)", "", B3 / 128.0L);
    u.Add("IDSL", "", B3 / 144.0L);

    // Serial lines carry ten bits per character.
    u.Add("baud", "", 1.0L * 10.0L);
    // Character/second equals byte/second, so a baud factor of 10 means ten baud for each
    // character per second.
    u.Add("character/second", "", 1.0L);
    // Each modem entry divides the 10 bits of one character by its baud rate: modem (2400) is
    // 10/2400, so 2400 baud carries 240 characters per second.
    u.Add("modem (110)", "", (1.0L * 10.0L) / 110.0L);
    u.Add("modem (300)", "", (1.0L * 10.0L) / 300.0L);
    u.Add("modem (1200)", "", (1.0L * 10.0L) / 1200.0L);
    u.Add("modem (2400)", "", (1.0L * 10.0L) / 2400.0L);
    u.Add("modem (9600)", "", (1.0L * 10.0L) / 9600.0L);
    u.Add("modem (14.4k)", "", (1.0L * 10.0L) / 14400.0L);
    u.Add("modem (28.8k)", "", (1.0L * 10.0L) / 28800.0L);
    u.Add("modem (33.6k)", "", (1.0L * 10.0L) / 33600.0L);
    u.Add("modem (56k)", "", (1.0L * 10.0L) / 56000.0L);

    // SCSI, Fiber Channel and IDE rates are megabytes/second and divide Y6; SAS, SATA and USB 3.0
    // are gigabit rates on B9.
    u.Add("SCSI (Async)", "", Y6 / 1.5L);
    u.Add("SCSI (Sync)", "", Y6 / 5.0L);
    u.Add("SCSI (Fast)", "", Y6 / 10.0L);
    u.Add("SCSI (Fast Ultra)", "", Y6 / 20.0L);
    u.Add("SCSI (Fast Wide)", "", Y6 / 20.0L);
    u.Add("SCSI (Fast Ultra Wide)", "", Y6 / 40.0L);
    u.Add("SCSI (Ultra-2)", "", Y6 / 80.0L);
    u.Add("SCSI (Ultra-3)", "", Y6 / 160.0L);
    u.Add("SCSI (LVD Ultra80)", "", Y6 / 80.0L);
    u.Add("SCSI (LVD Ultra160)", "", Y6 / 160.0L);
    u.Add("SCSI (LVD Ultra320)", "", Y6 / 320.0L);
    u.Add("SAS 1.0", "", B9 / 3.0L);
    u.Add("SAS 2.0", "", B9 / 6.0L);
    u.Add("Fiber Channel (1GFC)", "", Y6 / 200.0L);
    u.Add("Fiber Channel (2GFC)", "", Y6 / 400.0L);
    u.Add("Fiber Channel (4GFC)", "", Y6 / 800.0L);
    u.Add("Fiber Channel (8GFC)", "", Y6 / 1600.0L);
    u.Add("Fiber Channel (16GFC)", "", Y6 / 3200.0L);
    u.Add("Fiber Channel (20GFC)", "", Y6 / 5100.0L);
    u.Add("IDE (PIO mode 0)", "", Y6 / 3.3L);
    u.Add("IDE (PIO mode 1)", "", Y6 / 5.2L);
    u.Add("IDE (PIO mode 2)", "", Y6 / 8.3L);
    u.Add("IDE (PIO mode 3)", "", Y6 / 11.1L);
    u.Add("IDE (PIO mode 4)", "", Y6 / 16.6L);
    u.Add("IDE (DMA mode 0)", "", Y6 / 4.2L);
    u.Add("IDE (DMA mode 1)", "", Y6 / 13.3L);
    u.Add("IDE (DMA mode 2)", "", Y6 / 16.6L);
    u.Add("IDE (UDMA mode 0)", "", Y6 / 16.6L);
    u.Add("IDE (UDMA mode 1)", "", Y6 / 25.0L);
    // 33⅓ comes from Third100 and is not divided here, so UDMA mode 2 and UDMA-33 get the same
    // value.
    u.Add("IDE (UDMA mode 2)", "", Y6 / Third100);
    u.Add("IDE (UDMA mode 3)", "", Y6 / 50.0L);
    u.Add("IDE (UDMA mode 4)", "", Y6 / Third200);
    u.Add("IDE (UDMA mode 5)", "", Y6 / 100.0L);
    u.Add("IDE (UDMA mode 6)", "", Y6 / Third400);
    u.Add("IDE (UDMA-33)", "", Y6 / Third100);
    u.Add("IDE (UDMA-66)", "", Y6 / Third200);
    u.Add("IDE (UDMA-100)", "", Y6 / 100.0L);
    u.Add("IDE (UDMA-133)", "", Y6 / Third400);
    u.Add("SATA 1.0", "", B9 / 1.5L);
    u.Add("SATA 2.0", "", B9 / 3.0L);
    u.Add("SATA 3.0", "", B9 / 6.0L);
    u.Add("USB 1.0", "", B6 / 12.0L);
    u.Add("USB 2.0", "", B6 / 480.0L);
    u.Add("USB 3.0", "", B9 / 5.0L);
    u.Add("FireWire 400 (IEEE-1394)", "", B6 / 400.0L);
    u.Add("FireWire 800 (IEEE-1394b)", "", B6 / 800.0L);
    // IrDA is a plain bit rate: 8 bits per byte over 115200.
    u.Add("IrDA", "", (1.0L * 8.0L) / 115200.0L);
    u.Add("IrDA-2", "", B6 / 4.0L);

    // Drive speeds: each divides the single-speed rate by the multiple in its name.
    static constexpr TSpeedUnit CdSpeeds[] = {
        {"CD  2X", 2},  {"CD  3X", 3},  {"CD  4X", 4},  {"CD  6X", 6},  {"CD  8X", 8},
        {"CD 12X", 12}, {"CD 16X", 16}, {"CD 24X", 24}, {"CD 32X", 32}, {"CD 40X", 40},
        {"CD 48X", 48}, {"CD 52X", 52}, {"CD 56X", 56}, {"CD 72X", 72},
    };
    // Single-digit multiples get an extra space so they line up with two-digit ones, as in "DVD
    // 2X" and "DVD 10X".
    static constexpr TSpeedUnit DvdSpeeds[] = {
        {"DVD  2X", 2},   {"DVD  4X", 4},   {"DVD  6X", 6},   {"DVD  8X", 8},
        {"DVD 10X", 10},  {"DVD 12X", 12},  {"DVD 16X", 16},  {"DVD 18X", 18},
        {"DVD 20X", 20},  {"DVD 22X", 22},  {"DVD 24X", 24},
    };
    // X, single-speed CD, is in megabits/second (B6); D, single-speed DVD, is in megabytes/second
    // (Y6). Each multiple divides the 1X factor, so CD 52X is X/52.
    const Extended X = B6 / 1.23L;
    u.Add("CD  1X", "", X);
    // The cast turns n into Extended, so each division is done at 80 bits.
    for (const TSpeedUnit& s : CdSpeeds) u.Add(s.name, "", X / static_cast<Extended>(s.n));
    const Extended D = Y6 / 1.35L;
    u.Add("DVD  1X", "", D);
    for (const TSpeedUnit& s : DvdSpeeds) u.Add(s.name, "", D / static_cast<Extended>(s.n));
    // The Blu-ray multiples are written out: each divides Y6 by 4.5 times the multiple, from 4.5
    // up to 54 for 12X.
    u.Add("Blu-ray  1X", "", Y6 / 4.5L);
    u.Add("Blu-ray  2X", "", Y6 / 9.0L);
    u.Add("Blu-ray  4X", "", Y6 / 18.0L);
    u.Add("Blu-ray  6X", "", Y6 / 27.0L);
    u.Add("Blu-ray  8X", "", Y6 / 36.0L);
    u.Add("Blu-ray 10X", "", Y6 / 45.0L);
    u.Add("Blu-ray 12X", "", Y6 / 54.0L);

    // Bus rates are megabytes/second with thirds taken from the constants: ISA (8-bit) is 8⅓, PCI
    // 133⅓ and AGP 8X 2133⅓.
    u.Add("ISA (8-bit)", "", Y6 / Third25);
    u.Add("ISA (16-bit)", "", (Y6 / Third25) / 2.0L);
    u.Add("VLB", "", Y6 / Third200);
    u.Add("PCI", "", Y6 / Third400);
    u.Add("PCI (64-bit)", "", Y6 / Third800);
    u.Add("PCI (64-bit 66MHz)", "", Y6 / Third1600);
    u.Add("PCI-X", "", Y6 / Third3200);
    u.Add("AGP", "", Y6 / Third800);
    u.Add("AGP 2X", "", Y6 / Third1600);
    u.Add("AGP 4X", "", Y6 / Third3200);
    u.Add("AGP 8X", "", Y6 / Third6400);
    // The x1 factor divides Y6 by the per-lane rate, and wider links divide that again by the lane
    // count, so 1.0 x16 is (Y6 / 250) / 16.
    u.Add("PCI Express 1.0 (x1)", "", Y6 / 250.0L);
    u.Add("PCI Express 1.0 (x4)", "", (Y6 / 250.0L) / 4.0L);
    u.Add("PCI Express 1.0 (x8)", "", (Y6 / 250.0L) / 8.0L);
    u.Add("PCI Express 1.0 (x16)", "", (Y6 / 250.0L) / 16.0L);
    u.Add("PCI Express 2.0 (x1)", "", Y6 / 500.0L);
    u.Add("PCI Express 2.0 (x4)", "", (Y6 / 500.0L) / 4.0L);
    u.Add("PCI Express 2.0 (x8)", "", (Y6 / 500.0L) / 8.0L);
    u.Add("PCI Express 2.0 (x16)", "", (Y6 / 500.0L) / 16.0L);
    // Version 3.0 switches to Y9 at a rate of 1, that is one gigabyte/second per lane.
    u.Add("PCI Express 3.0 (x1)", "", Y9 / 1.0L);
    u.Add("PCI Express 3.0 (x4)", "", (Y9 / 1.0L) / 4.0L);
    u.Add("PCI Express 3.0 (x8)", "", (Y9 / 1.0L) / 8.0L);
    u.Add("PCI Express 3.0 (x16)", "", (Y9 / 1.0L) / 16.0L);
}

// Newton-second/meter² is the base; poise and its equals take 10.
void BuildDynamicViscosity() {
    TUnits& u = AddCategory("Dynamic Viscosity");
    u.Add("newton-second/meter²", "", 1.0L);
    u.Add("millinewton-second/meter²", "", 1.0L / P_3);
    u.Add("dyne-second/centimeter²", "", 10.0L);
    u.Add("poise", "", 10.0L);
    u.Add("centipoise", "", 10.0L / P_2);
    // Comes out next to 1 but not exactly 1, so it never becomes the base unit.
    u.Add("pascal-second", "", (10.0L / P_2) * P_3);
    // The pound-force and slug entries share one literal, and so do poundal and pound/foot-second.
    u.Add("pound force-second/foot²", "", 0.0208854342332L);
    u.Add("poundal-second/foot²", "", 0.67196897514L);
    u.Add("gram/centimeter-second", "", 10.0L);
    u.Add("slug/foot-second", "", 0.0208854342332L);
    u.Add("pound/foot-second", "", 0.67196897514L);
}

// Stoke is the base. Meter²/second is 0.0001 per stoke, and each smaller area divides that by the
// square of its length prefix.
void BuildKinematicViscosity() {
    TUnits& u = AddCategory("Kinematic Viscosity");
    u.Add("stoke", "", 1.0L);
    u.Add("centistoke", "", 1.0L / P_2);
    u.Add("meter²/second", "", 0.0001L);
    // Not exactly 1: "stoke" stays the base unit even when the units are sorted.
    u.Add("centimeter²/second", "", 0.0001L / Square(P_2));
    u.Add("millimeter²/second", "", 0.0001L / Square(P_3));
    // 0.3048 squared is 0.09290304, so foot²/second comes out at about 0.0010764.
    u.Add("foot²/second", "", 0.0001L / Square(0.3048L));
}

// Mho and siemens both take factor 1, and the prefixed forms scale from there.
void BuildConductance() {
    TUnits& u = AddCategory("Conductance");
    u.Add("abmho", "", 1.0L / P9);
    u.Add("mho", "", 1.0L);
    u.Add("gemmho", "", 1.0L / P_6);
    u.Add("micromho", "", 1.0L / P_6);
    u.Add("megasiemens", "", 1.0L / P6);
    u.Add("kilosiemens", "", 1.0L / P3);
    u.Add("siemens", "", 1.0L);
    u.Add("millisiemens", "", 1.0L / P_3);
    u.Add("microsiemens", "", 1.0L / P_6);
    u.Add("statmho", "", 899000000000.0L);
}

void BuildCapacitance() {
    TUnits& u = AddCategory("Capacitance");
    u.Add("abfarad", "", 1.0L / P9);
    u.Add("farad", "", 1.0L);
    u.Add("statfarad", "", 1.0L / 1.11265e-12L);
}

void BuildCharge() {
    TUnits& u = AddCategory("Charge");
    u.Add("abcoulomb", "", 1.0L / P1);
    u.Add("coulomb", "", 1.0L);
    u.Add("statcoulomb", "", 1.0L / 3.33564e-10L);
    u.Add("franklin", "", 1.0L / 3.33564e-10L);
    // Coulomb and ampere-second are both 1. Ampere-hour is two divisions by 60, which gives
    // 1/3600, kept in left-to-right derivation form.
    u.Add("ampere-hour", "", (1.0L / 60.0L) / 60.0L);
    u.Add("ampere-minute", "", 1.0L / 60.0L);
    u.Add("ampere-second", "", 1.0L);
    u.Add("faraday", "", 1.0L / 96487.0L);
}

// BTU-inch/hour-foot²-°F is the base, and the metric units all start from K, the
// calorie/second-centimeter-°C factor.
void BuildThermalConductivity() {
    TUnits& u = AddCategory("Thermal Conductivity");
    const Extended K = 0.000344482394363L;
    u.Add("BTU-inch/hour-foot²-°F", "", 1.0L);
    u.Add("BTU/hour-foot-°F", "", 1.0L / 12.0L);
    u.Add("calorie/second-centimeter-°C", "", K);
    // K times 4.184 gives watt/centimeter-°C; dividing by P_2 gives watt/meter-K, and then by P3
    // kilowatt/meter-K. Each line repeats the previous expression and adds one step.
    u.Add("kilowatt/meter-K", "", ((K * 4.184L) / P_2) / P3);
    u.Add("watt/meter-K", "", (K * 4.184L) / P_2);
    u.Add("watt/centimeter-°C", "", K * 4.184L);
}

// Becquerel is the base, and C, the curie factor, is the root of the curie family. Only the first
// ten units carry a symbol in the second argument.
void BuildRadiationActivity() {
    TUnits& u = AddCategory("Radiation - Activity");
    const Extended C = 1.0L * 2.7027027027027027e-11L;
    u.Add("terabecquerel", "TBq", 1.0L / P12);
    u.Add("gigabecquerel", "GBq", 1.0L / P9);
    u.Add("megabecquerel", "MBq", 1.0L / P6);
    u.Add("kilobecquerel", "kBq", 1.0L / P3);
    u.Add("becquerel", "Bq", 1.0L);
    u.Add("millibecquerel", "mBq", 1.0L / P_3);
    u.Add("kilocurie", "kCi", C / P3);
    u.Add("curie", "Ci", C);
    u.Add("millicurie", "mCi", C / P_3);
    u.Add("microcurie", "µCi", C / P_6);
    u.Add("nanocurie", "", C / P_9);
    u.Add("picocurie", "", C / P_12);
    u.Add("rutherford", "", 1.0L / P6);
    u.Add("disintegrations/second", "", 1.0L);
    // Disintegrations/second equals becquerel, so per minute is 60.
    u.Add("disintegrations/minute", "", 1.0L * 60.0L);
}

void BuildRadiationExposure() {
    TUnits& u = AddCategory("Radiation - Exposure");
    // Sievert is the base. Q = 8.38 × 0.000258 = 0.00216204, built on the roentgen factor 8.38.
    const Extended Q = (1.0L * 8.38L) * 0.000258L;
    u.Add("sievert", "", 1.0L);
    u.Add("millicurie of intensity hour", "", 1.0L);
    u.Add("roentgen", "", 1.0L * 8.38L);
    u.Add("tissue roentgen", "", 1.0L * 8.38L);
    u.Add("parker", "", 1.0L * 8.38L);
    u.Add("rep", "", 1.0L * 8.38L);
    // Written as a division by 0.01 rather than the literal 100, matching the derivation style;
    // rad below uses the same form.
    u.Add("rem", "", 1.0L / 0.01L);
    u.Add("millirem", "", (1.0L / 0.01L) / P_3);
    u.Add("coulomb/kilogram", "", Q);
    u.Add("millicoulomb/kilogram", "", Q / P_3);
    u.Add("microcoulomb/kilogram", "", Q / P_6);
}

void BuildRadiationAbsorbedDose() {
    TUnits& u = AddCategory("Radiation - Absorbed Dose");
    u.Add("rad", "", 1.0L / 0.01L);
    u.Add("millirad", "", (1.0L / 0.01L) / P_3);
    u.Add("kilogray", "", 1.0L / P3);
    u.Add("gray", "", 1.0L);
    u.Add("milligray", "", 1.0L / P_3);
    u.Add("microgray", "", 1.0L / P_6);
}

// A special category: 1 to 7 are codes for FuelEfficiencyConvert, not scales.
void BuildFuelEfficiency() {
    TUnits& u = AddSpecialCategory("Fuel Efficiency", FuelEfficiencyConvert);
    u.Add("miles/gallon", "", 1);
    u.Add("miles/gallon (UK)", "", 2);
    u.Add("liters/kilometer", "", 3);
    u.Add("liters/10 kilometers", "", 4);
    u.Add("liters/100 kilometers", "", 5);
    u.Add("miles/liter", "", 6);
    u.Add("kilometers/liter", "", 7);
    u.readonly = true;
}

void BuildSpecificHeat() {
    TUnits& u = AddCategory("Specific Heat");
    // BTU/pound °F and calorie/gram °C are equal at 1; kilojoule/kilogram °K is 4.1868 of them.
    u.Add("BTU/pound °F", "", 1.0L);
    u.Add("calorie/gram °C", "", 1.0L);
    u.Add("kilojoule/kilogram °K", "", 4.1868L);
}

void BuildLatentHeat() {
    TUnits& u = AddCategory("Latent Heat");
    u.Add("BTU/pound", "", 1.0L);
    u.Add("calorie/gram", "", FiveNinths);
    u.Add("kilojoule/kilogram", "", 2.326L);
}

// Codes 1 to 3 for HvacEfficiencyConvert.
void BuildHvacEfficiency() {
    TUnits& u = AddSpecialCategory("HVAC Efficiency", HvacEfficiencyConvert);
    u.Add("energy efficiency ratio", "", 1);
    u.Add("coefficient of performance", "", 2);
    u.Add("kilowatt/ton", "", 3);
    u.readonly = true;
}

// Codes 1 and 2 for HydrometerConvert.
void BuildHydrometer() {
    TUnits& u = AddSpecialCategory("Hydrometer", HydrometerConvert);
    u.Add("specific gravity (60°F/60°F)", "", 1);
    u.Add("°API", "", 2);
    u.readonly = true;
}

// Ampere turn is the base; gilbert uses 4π/10 from the constants.
void BuildMagnetomotiveForce() {
    TUnits& u = AddCategory("Magnetomotive Force");
    u.Add("ampere turn", "", 1.0L);
    u.Add("kiloampere turn", "", 1.0L / P3);
    u.Add("milliampere turn", "", 1.0L / P_3);
    u.Add("abampere turn", "", 0.1L);
    u.Add("gilbert", "", FourPiBy10);
}

void BuildMagneticFieldStrength() {
    TUnits& u = AddCategory("Magnetic Field Strength");
    u.Add("ampere/meter", "", 1.0L);
    u.Add("ampere turn/meter", "", 1.0L);
    u.Add("kiloampere/meter", "", 1.0L / P3);
    // Oersted is 4π/1000, about 0.012566 per ampere/meter.
    u.Add("oersted", "", FourPiBy1000);
}

// Weber is the base. Line, maxwell and gauss centimeter² share 10^8, and kiloline and megaline
// divide it by P3 and P6.
void BuildMagneticFlux() {
    TUnits& u = AddCategory("Magnetic Flux");
    u.Add("weber", "", 1.0L);
    u.Add("milliweber", "", 1.0L / P_3);
    u.Add("microweber", "", 1.0L / P_6);
    u.Add("volt second", "", 1.0L);
    u.Add("unit pole", "", UnitPole);
    u.Add("line", "", 100000000.0L);
    u.Add("kiloline", "", 100000000.0L / P3);
    u.Add("megaline", "", 100000000.0L / P6);
    u.Add("maxwell", "", 100000000.0L);
    u.Add("tesla meter²", "", 1.0L);
    u.Add("tesla centimeter²", "", 1.0L / Square(P_2));
    u.Add("gauss centimeter²", "", 100000000.0L);
    u.Add("magnetic flux quantum", "", 483597890897893.7L);
}

// Tesla is the base. The per-area units take a squared length prefix (or 0.0254² for the inch),
// multiplied by 1 for weber or by 10^8 for maxwell and line.
void BuildMagneticFluxDensity() {
    TUnits& u = AddCategory("Magnetic Flux Density");
    u.Add("tesla", "", 1.0L);
    u.Add("weber/meter²", "", 1.0L);
    u.Add("weber/centimeter²", "", Square(P_2) * 1.0L);
    u.Add("weber/inch²", "", Square(0.0254L) * 1.0L);
    u.Add("maxwell/meter²", "", 1.0L * 100000000.0L);
    u.Add("maxwell/centimeter²", "", 1.0L / Square(P_2));
    u.Add("maxwell/inch²", "", Square(0.0254L) * 100000000.0L);
    u.Add("gauss", "", 1.0L / Square(P_2));
    u.Add("line/centimeter²", "", 1.0L / Square(P_2));
    u.Add("line/inch²", "", Square(0.0254L) * 100000000.0L);
    u.Add("gamma", "", 1000000000.0L);
}
