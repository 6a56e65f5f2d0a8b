// Data: "Data Storage", "Data Transfer".
#include "builders.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended Third25 = 25.0L / 3.0L;
// Third25 through Third6400 are n/3 for n doubling from 100 (25 for Third25). The units below
// divide by these single quotients, so UDMA mode 2 and UDMA-33 get the identical factor Y6 /
// Third100.
constexpr Extended Third100 = 100.0L / 3.0L;
constexpr Extended Third200 = 200.0L / 3.0L;
constexpr Extended Third400 = 400.0L / 3.0L;
constexpr Extended Third800 = 800.0L / 3.0L;
constexpr Extended Third1600 = 1600.0L / 3.0L;
constexpr Extended Third3200 = 3200.0L / 3.0L;
constexpr Extended Third6400 = 6400.0L / 3.0L;

// A unit name with the whole multiple that divides the single-speed factor. The names keep their
// double space, so "CD  2X" is the exact name registered.
struct TSpeedUnit {
    const char* name;
    int n;
};

} // namespace

// Byte is the base with factor 1, and each factor counts the unit in one byte: bit 8, nibble 2,
// kilobyte 1/1024.
void BuildDataStorage(TCategoryWriter& u) {
    // K1 to K6 are 1024 to 1024^6, each one more multiplication; K6 is 2^60, a power of two, so
    // none of them rounds.
    const Extended K1 = 1.0L * 1024.0L;
    const Extended K2 = K1 * 1024.0L;
    const Extended K3 = K2 * 1024.0L;
    const Extended K4 = K3 * 1024.0L;
    const Extended K5 = K4 * 1024.0L;
    const Extended K6 = K5 * 1024.0L;
    // The 3.5" HD factor; DD is twice it, so a disk holds half as many bytes, and ED is half of
    // it.
    const Extended F = 1.0L / 1457664.0L;

    u.Unit("bit", 1.0L * 8.0L, "b", "bits");
    u.Unit("nibble", 1.0L * 2.0L);
    u.Unit("octet", (1.0L * 8.0L) / 8.0L, "o", "octets");
    u.Unit("byte", 1.0L, "B", "bytes");
    u.Unit("character", 1.0L);
    u.Unit("word", 1.0L / 2.0L);
    u.Unit("double-word", 1.0L / 4.0L);
    u.Unit("quadruple-word", 1.0L / 8.0L);
    u.Unit("block", 1.0L / 512.0L);
    // One byte is 8/1024 kilobit; each binary bit unit divides 8 by the matching K.
    u.Unit("kilobit", (1.0L * 8.0L) / K1, "Kibit, Kib");
    // "KB" is a symbol of the 1024-byte kilobyte, and "kB" of the decimal one on the next line.
    u.Unit("kilobyte", 1.0L / K1, "KiB, KB");
    u.Unit("kilobyte (10^3 bytes)", 1.0L / P3, "kB");
    u.Unit("megabit", (1.0L * 8.0L) / K2, "Mibit");
    u.Unit("megabyte", 1.0L / K2, "MiB");
    u.Unit("megabyte (10^6 bytes)", 1.0L / P6, "MB");
    u.Unit("gigabit", (1.0L * 8.0L) / K3, "Gibit");
    u.Unit("gigabyte", 1.0L / K3, "GiB");
    u.Unit("gigabyte (10^9 bytes)", 1.0L / P9, "GB");
    u.Unit("terabit", (1.0L * 8.0L) / K4, "Tibit");
    u.Unit("terabyte", 1.0L / K4, "TiB");
    u.Unit("terabyte (10^12 bytes)", 1.0L / P12, "TB");
    u.Unit("petabit", (1.0L * 8.0L) / K5, "Pibit");
    u.Unit("petabyte", 1.0L / K5, "PiB");
    u.Unit("petabyte (10^15 bytes)", 1.0L / P15, "PB");
    u.Unit("exabit", (1.0L * 8.0L) / K6, "Eibit");
    u.Unit("exabyte", 1.0L / K6, "EiB");
    u.Unit("exabyte (10^18 bytes)", 1.0L / P18, "EB");
    u.Unit("floppy disk (3.5\", DD)", F * 2.0L);
    u.Unit("floppy disk (3.5\", HD)", F);
    u.Unit("floppy disk (3.5\", ED)", F / 2.0L);
    u.Unit("floppy disk (5.25\", DD)", F * 4.0L);
    // Given directly, not derived from F.
    u.Unit("floppy disk (5.25\", HD)", 1.0L / 1213952.0L);
    u.Unit("Zip 100", 1.0L / 100431872.0L);
    // A Zip 250 holds 2.5 times a Zip 100, so its factor is the Zip 100 factor divided by 2.5.
    u.Unit("Zip 250", (1.0L / 100431872.0L) / 2.5L);
    // The same factor as gigabyte; the 2GB one is half of it.
    u.Unit("Jaz 1GB", 1.0L / K3);
    u.Unit("Jaz 2GB", (1.0L / K3) / 2.0L);
    // The megabyte factor divided by the disc's capacity in mebibytes.
    u.Unit("CD (74 minute)", (1.0L / K2) / 650.391L);
    u.Unit("CD (80 minute)", (1.0L / K2) / 703.125L);
    // DVDs divide the decimal gigabyte factor by their capacity, and Blu-ray discs divide the
    // megabyte factor.
    u.Unit("DVD (1 layer, 1 side)", (1.0L / P9) / 4.7L);
    u.Unit("DVD (2 layer, 1 side)", (1.0L / P9) / 8.54L);
    u.Unit("DVD (1 layer, 2 side)", (1.0L / P9) / 9.4L);
    u.Unit("DVD (2 layer, 2 side)", (1.0L / P9) / 17.08L);
    u.Unit("Blu-ray (1 layer)", (1.0L / K2) / 23866.0L);
    u.Unit("Blu-ray (2 layer)", (1.0L / K2) / 47732.0L);
}

// Byte/second is the base with factor 1, so bit/second is 8.
void BuildDataTransfer(TCategoryWriter& u) {
    // Decimal throughout: a kilobit here is 1000 bits.
    const Extended B3 = (1.0L * 8.0L) / P3;
    const Extended B6 = (1.0L * 8.0L) / P6;
    const Extended B9 = (1.0L * 8.0L) / P9;
    const Extended Y3 = 1.0L / P3;
    const Extended Y6 = 1.0L / P6;
    const Extended Y9 = 1.0L / P9;

    u.Unit("bit/second", 1.0L * 8.0L, "bit/s, b/s, bps");
    u.Unit("byte/second", 1.0L, "B/s, Bps");
    u.Unit("kilobit/second", B3, "kbit/s, kb/s, kbps, Kbps");
    u.Unit("kilobyte/second", Y3, "kB/s, KB/s, kBps");
    u.Unit("megabit/second", B6, "Mbit/s, Mb/s, Mbps");
    u.Unit("megabyte/second", Y6, "MB/s, MBps");
    u.Unit("gigabit/second", B9, "Gbit/s, Gb/s, Gbps");
    u.Unit("gigabyte/second", Y9, "GB/s, GBps");
    // One byte per second is 60 bytes per minute, so the per-minute factors are the per-second
    // ones times 60.
    u.Unit("megabit/minute", B6 * 60.0L, "Mbit/min, Mb/min");
    u.Unit("megabyte/minute", Y6 * 60.0L, "MB/min");
    u.Unit("gigabit/minute", B9 * 60.0L, "Gbit/min, Gb/min");
    u.Unit("gigabyte/minute", Y9 * 60.0L, "GB/min");

    // Each link divides B6 or B9 by its rate in those units; gigabit ethernet has exactly the
    // gigabit/second factor.
    u.Unit("ethernet (10 megabit)", B6 / 10.0L);
    u.Unit("ethernet (100 megabit)", B6 / 100.0L);
    u.Unit("ethernet (gigabit)", B9);
    u.Unit("ethernet (10 gigabit)", B9 / 10.0L);
    u.Unit("token ring", B6 / 4.0L);
    u.Unit("T1", B6 / 1.544L);
    u.Unit("T2", B6 / 6.312L);
    u.Unit("T3", B6 / 44.736L);
    u.Unit("T4", B6 / 274.176L);
    u.Unit("ATM", B6 / 155.0L);
    // The same factor as ATM.
    u.Unit("OC3", B6 / 155.0L);
    u.Unit("OC12", B6 / 620.0L);
    u.Unit("OC48", B9 / 2.48L);
    u.Unit("OC192", B9 / 9.92L);
    u.Unit("ISDN (single channel)", B3 / 64.0L);
    u.Unit("ISDN (dual channel)", B3 / 128.0L);
    u.Unit("IDSL", B3 / 144.0L);

    // Serial lines carry ten bits per character.
    u.Unit("baud", 1.0L * 10.0L, "Bd");
    u.Unit("character/second", 1.0L, "cps");
    u.Unit("modem (110)", (1.0L * 10.0L) / 110.0L);
    u.Unit("modem (300)", (1.0L * 10.0L) / 300.0L);
    u.Unit("modem (1200)", (1.0L * 10.0L) / 1200.0L);
    u.Unit("modem (2400)", (1.0L * 10.0L) / 2400.0L);
    u.Unit("modem (9600)", (1.0L * 10.0L) / 9600.0L);
    u.Unit("modem (14.4k)", (1.0L * 10.0L) / 14400.0L);
    u.Unit("modem (28.8k)", (1.0L * 10.0L) / 28800.0L);
    u.Unit("modem (33.6k)", (1.0L * 10.0L) / 33600.0L);
    u.Unit("modem (56k)", (1.0L * 10.0L) / 56000.0L);

    // Byte-based: the megabyte factor over the bus's megabytes per second.
    u.Unit("SCSI (Async)", Y6 / 1.5L);
    u.Unit("SCSI (Sync)", Y6 / 5.0L);
    u.Unit("SCSI (Fast)", Y6 / 10.0L);
    u.Unit("SCSI (Fast Ultra)", Y6 / 20.0L);
    u.Unit("SCSI (Fast Wide)", Y6 / 20.0L);
    u.Unit("SCSI (Fast Ultra Wide)", Y6 / 40.0L);
    u.Unit("SCSI (Ultra-2)", Y6 / 80.0L);
    u.Unit("SCSI (Ultra-3)", Y6 / 160.0L);
    u.Unit("SCSI (LVD Ultra80)", Y6 / 80.0L);
    u.Unit("SCSI (LVD Ultra160)", Y6 / 160.0L);
    u.Unit("SCSI (LVD Ultra320)", Y6 / 320.0L);
    // SAS and SATA ratings are in gigabits, so they divide B9.
    u.Unit("SAS 1.0", B9 / 3.0L);
    u.Unit("SAS 2.0", B9 / 6.0L);
    u.Unit("Fiber Channel (1GFC)", Y6 / 200.0L);
    u.Unit("Fiber Channel (2GFC)", Y6 / 400.0L);
    u.Unit("Fiber Channel (4GFC)", Y6 / 800.0L);
    u.Unit("Fiber Channel (8GFC)", Y6 / 1600.0L);
    u.Unit("Fiber Channel (16GFC)", Y6 / 3200.0L);
    u.Unit("Fiber Channel (20GFC)", Y6 / 5100.0L);
    u.Unit("IDE (PIO mode 0)", Y6 / 3.3L);
    u.Unit("IDE (PIO mode 1)", Y6 / 5.2L);
    u.Unit("IDE (PIO mode 2)", Y6 / 8.3L);
    u.Unit("IDE (PIO mode 3)", Y6 / 11.1L);
    u.Unit("IDE (PIO mode 4)", Y6 / 16.6L);
    u.Unit("IDE (DMA mode 0)", Y6 / 4.2L);
    u.Unit("IDE (DMA mode 1)", Y6 / 13.3L);
    u.Unit("IDE (DMA mode 2)", Y6 / 16.6L);
    u.Unit("IDE (UDMA mode 0)", Y6 / 16.6L);
    u.Unit("IDE (UDMA mode 1)", Y6 / 25.0L);
    u.Unit("IDE (UDMA mode 2)", Y6 / Third100);
    u.Unit("IDE (UDMA mode 3)", Y6 / 50.0L);
    u.Unit("IDE (UDMA mode 4)", Y6 / Third200);
    u.Unit("IDE (UDMA mode 5)", Y6 / 100.0L);
    u.Unit("IDE (UDMA mode 6)", Y6 / Third400);
    u.Unit("IDE (UDMA-33)", Y6 / Third100);
    u.Unit("IDE (UDMA-66)", Y6 / Third200);
    u.Unit("IDE (UDMA-100)", Y6 / 100.0L);
    u.Unit("IDE (UDMA-133)", Y6 / Third400);
    u.Unit("SATA 1.0", B9 / 1.5L);
    u.Unit("SATA 2.0", B9 / 3.0L);
    u.Unit("SATA 3.0", B9 / 6.0L);
    u.Unit("USB 1.0", B6 / 12.0L);
    u.Unit("USB 2.0", B6 / 480.0L);
    u.Unit("USB 3.0", B9 / 5.0L);
    u.Unit("FireWire 400 (IEEE-1394)", B6 / 400.0L);
    u.Unit("FireWire 800 (IEEE-1394b)", B6 / 800.0L);
    // 8/115200 is written out directly; IrDA-2 goes through B6.
    u.Unit("IrDA", (1.0L * 8.0L) / 115200.0L);
    u.Unit("IrDA-2", B6 / 4.0L);

    // Drive speeds: each divides the single-speed rate by the multiple in its name.
    static constexpr TSpeedUnit CdSpeeds[] = {
        {"CD  2X", 2},  {"CD  3X", 3},  {"CD  4X", 4},  {"CD  6X", 6},  {"CD  8X", 8},
        {"CD 12X", 12}, {"CD 16X", 16}, {"CD 24X", 24}, {"CD 32X", 32}, {"CD 40X", 40},
        {"CD 48X", 48}, {"CD 52X", 52}, {"CD 56X", 56}, {"CD 72X", 72},
    };
    static constexpr TSpeedUnit DvdSpeeds[] = {
        {"DVD  2X", 2},   {"DVD  4X", 4},   {"DVD  6X", 6},   {"DVD  8X", 8},
        {"DVD 10X", 10},  {"DVD 12X", 12},  {"DVD 16X", 16},  {"DVD 18X", 18},
        {"DVD 20X", 20},  {"DVD 22X", 22},  {"DVD 24X", 24},
    };
    // The CD single-speed factor; the loop divides it by each multiple, so CD 52X is X / 52.
    const Extended X = B6 / 1.23L;
    u.Unit("CD  1X", X);
    for (const TSpeedUnit& s : CdSpeeds) u.Unit(s.name, X / static_cast<Extended>(s.n));
    // The DVD single-speed factor, divided by each multiple in the same way.
    const Extended D = Y6 / 1.35L;
    u.Unit("DVD  1X", D);
    for (const TSpeedUnit& s : DvdSpeeds) u.Unit(s.name, D / static_cast<Extended>(s.n));
    // Blu-ray speeds are written out, each the megabyte factor over 4.5 times the multiple.
    u.Unit("Blu-ray  1X", Y6 / 4.5L);
    u.Unit("Blu-ray  2X", Y6 / 9.0L);
    u.Unit("Blu-ray  4X", Y6 / 18.0L);
    u.Unit("Blu-ray  6X", Y6 / 27.0L);
    u.Unit("Blu-ray  8X", Y6 / 36.0L);
    u.Unit("Blu-ray 10X", Y6 / 45.0L);
    u.Unit("Blu-ray 12X", Y6 / 54.0L);

    u.Unit("ISA (8-bit)", Y6 / Third25);
    // The 16-bit bus is twice as fast as the 8-bit one, so its factor is halved.
    u.Unit("ISA (16-bit)", (Y6 / Third25) / 2.0L);
    u.Unit("VLB", Y6 / Third200);
    u.Unit("PCI", Y6 / Third400);
    u.Unit("PCI (64-bit)", Y6 / Third800);
    u.Unit("PCI (64-bit 66MHz)", Y6 / Third1600);
    u.Unit("PCI-X", Y6 / Third3200);
    u.Unit("AGP", Y6 / Third800);
    u.Unit("AGP 2X", Y6 / Third1600);
    u.Unit("AGP 4X", Y6 / Third3200);
    u.Unit("AGP 8X", Y6 / Third6400);
    // A wider link divides the one-lane factor by its lane count.
    u.Unit("PCI Express 1.0 (x1)", Y6 / 250.0L);
    u.Unit("PCI Express 1.0 (x4)", (Y6 / 250.0L) / 4.0L);
    u.Unit("PCI Express 1.0 (x8)", (Y6 / 250.0L) / 8.0L);
    u.Unit("PCI Express 1.0 (x16)", (Y6 / 250.0L) / 16.0L);
    u.Unit("PCI Express 2.0 (x1)", Y6 / 500.0L);
    u.Unit("PCI Express 2.0 (x4)", (Y6 / 500.0L) / 4.0L);
    u.Unit("PCI Express 2.0 (x8)", (Y6 / 500.0L) / 8.0L);
    u.Unit("PCI Express 2.0 (x16)", (Y6 / 500.0L) / 16.0L);
    // Dividing by 1.0 leaves Y9 itself.
    u.Unit("PCI Express 3.0 (x1)", Y9 / 1.0L);
    u.Unit("PCI Express 3.0 (x4)", (Y9 / 1.0L) / 4.0L);
    u.Unit("PCI Express 3.0 (x8)", (Y9 / 1.0L) / 8.0L);
    u.Unit("PCI Express 3.0 (x16)", (Y9 / 1.0L) / 16.0L);
}
