/*
 * Writes the catalogue dump. WriteDump walks the built-in categories, except the one converted by
 * CurrencyConvert, and prints each built-in unit either by name or with its size in the base unit;
 * it ends with totals. WriteDumpFile sends the dump to a file and turns each failed step into a
 * runtime_error. TCategories::Dump asks the view for the path and shows any such error.
 */
#include "dump.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "catalog.h"
#include "currency.h"
#include "numbers.h"
#include "view.h"

namespace {

constexpr const char* kEol = "\r\n";

// "Angle" mixes linear units with four coded trigonometric ones.
bool IsAngleCode(Extended factor) {
    // Truncation makes -2.5 count as code -2, while -0.5 and -4.5 stay linear.
    const Extended t = std::trunc(factor);
    return t >= -4 && t <= -1;
}

std::string LinearLine(const TUnitRec& u, const std::string& baseName) {
    std::string size;
    try {
        // A factor is units per base unit, so one unit is 1/factor base units: a factor of 100
        // prints 0.01.
        size = FormatGeneral(1.0L / u.factor, NumberSeparators.decimal);
    } catch (const std::exception&) {
        // A formatting failure marks only this line and lets the dump go on.
        size = "result too large";
    }
    return u.name + " = " + size + " " + baseName;
}

} // namespace

void WriteDump(const TCategories& cats, bool factors, std::ostream& out) {
    int32_t categoryCount = 0, unitCount = 0;
    for (int32_t i = 1; i <= cats.count; ++i) {
        const TUnits& c = cats.Category(i);
        // Exchange rates change daily: no dump could stay the same.
        if (c.custom || c.convfunc == CurrencyConvert) continue;
        out << kEol << c.name << kEol;
        ++categoryCount;

        const int32_t base = c.GetBaseUnitPos();
        const std::string baseName = base > 0 ? c.Unit(base).name : std::string();
        const bool angle = c.name == "Angle";
        for (int32_t k = 1; k <= c.count; ++k) {
            const TUnitRec& u = c.Unit(k);
            if (u.custom) continue;
            if (!factors)
                out << u.name;
            else if (!c.special || (angle && !IsAngleCode(u.factor)))
                out << LinearLine(u, baseName);
            else
                out << u.name << " = non-linear/formula-based result";
            out << kEol;
            ++unitCount;
        }
    }
    out << kEol << kEol << "Total Categories = " << categoryCount << kEol << "Total Units      = " << unitCount
        << kEol;
}

void WriteDumpFile(const TCategories& cats, bool factors, const std::string& path) {
    auto failure = [&path](int err) {
        std::string reason = err ? std::strerror(err) : "write error";
        return std::runtime_error("cannot write the file \"" + path + "\": " + reason);
    };
    // Cleared so a stale errno is not reported; when nothing sets it, the reason falls back to
    // "write error".
    errno = 0;
    // The path is UTF-8; on Windows a narrow path would be taken in the ANSI code page.
    std::ofstream file(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary | std::ios::trunc);
    if (!file) throw failure(errno);
    WriteDump(cats, factors, file);
    // Flushing before the check makes a buffered write failure show up here rather than only at
    // close.
    file.flush();
    if (!file) throw failure(errno);
    file.close();
    if (file.fail()) throw failure(errno);
}

void TCategories::Dump(bool factors) {
    if (!MainView) return;
    const std::optional<std::string> path = MainView->AskDumpFileName();
    // A cancelled dialog or an empty name writes nothing.
    if (!path || path->empty()) return;
    try {
        WriteDumpFile(*this, factors, *path);
    } catch (const std::exception& e) {
        // Any failure to create or write the file ends up here as one message; nothing is thrown
        // to the caller.
        if (MainView) MainView->ShowError(e.what());
    }
}
