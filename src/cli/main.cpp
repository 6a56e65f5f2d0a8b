// quantara-cli: the conversion core on the command line, without Qt.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

namespace {
// Windows hands main its arguments in the ANSI code page, which cannot hold every unit name;
// the command line itself is UTF-16, and the core speaks UTF-8.
std::vector<std::string> Arguments(int argc, char** argv) {
    int count = 0;
    // The UTF-16 command line is split again the way Windows splits it; entry 0 is the program, so
    // the loop starts at 1.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // If the split fails, the ANSI arguments are used as they are, still without the program name.
    if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        // With length -1 the count includes the terminating null: "km" gives n = 3.
        const int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        // The terminator is written into the string and popped below. When the conversion fails (n
        // is 0), the one-character buffer pops to an empty argument, so no argument position is
        // lost.
        std::string a(n > 0 ? static_cast<std::size_t>(n) : 1u, '\0');
        if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, a.data(), n, nullptr, nullptr);
        a.pop_back();
        args.push_back(std::move(a));
    }
    LocalFree(wide);
    return args;
}
} // namespace
#else
namespace {
std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }
} // namespace
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args = Arguments(argc, argv);
    if (args.empty()) return cli::Usage();
    // A copy, not a reference: the erase below would leave a reference to the first argument
    // dangling.
    const std::string command = args.front();
    if (command == "--help" || command == "-h" || command == "help") {
        cli::PrintUsage(stdout);
        return 0;
    }
    if (command == "--version") {
        std::puts("quantara-cli " QUANTARA_VERSION_TEXT);
        return 0;
    }
    static const char* const commands[] = {"eval", "format", "fraction", "list", "convert", "dump"};
    // Anything that is not a command name, options included, is read as a conversion in words,
    // with every argument passed on.
    if (std::find(std::begin(commands), std::end(commands), command) == std::end(commands)) return cli::Phrase(args);
    args.erase(args.begin());
    if (command == "eval") return cli::Eval(args);
    if (command == "format") return cli::Format(args);
    if (command == "fraction") return cli::Fraction(args);
    if (command == "list") return cli::List(args);
    if (command == "convert") return cli::Convert(args);
    if (command == "dump") return cli::Dump(args);
    return cli::Usage();
}
