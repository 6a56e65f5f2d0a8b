// quantara-cli: the conversion core on the command line, without Qt.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return cli::Usage();
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "eval") return cli::Eval(args);
    if (command == "format") return cli::Format(args);
    if (command == "fraction") return cli::Fraction(args);
    if (command == "list") return cli::List(args);
    if (command == "convert") return cli::Convert(args);
    if (command == "dump") return cli::Dump(args);
    if (command == "--help" || command == "-h" || command == "help") {
        cli::PrintUsage(stdout);
        return 0;
    }
    return cli::Usage();
}
