/*
 * Prints the help text for every command and turns wrong usage into exit code 2: PrintUsage writes
 * the text to whatever stream it is given, and Usage writes it to stderr before returning 2, the
 * code the commands return when their arguments do not parse.
 */
#include "cli.h"

namespace cli {
void PrintUsage(std::FILE* to) {
    // fputs writes the single literal as it is and adds no newline of its own; the text already
    // ends with one.
    std::fputs(
        "usage:\n"
        "  quantara-cli eval [--decimal-separator C] [--] EXPR\n"
        "  quantara-cli format [--decimal-separator C] [--thousands-separator C] [--] VIEWTYPE DECIMALS VALUE\n"
        "      VIEWTYPE: 1 auto, 2 scientific, 3 fixed, 4 thousands, g factor text\n"
        "  quantara-cli fraction [--mixed] [--] VALUE\n"
        "  quantara-cli list [CATEGORY]\n"
        "  quantara-cli convert [OPTIONS] [--] CATEGORY VALUE FROM TO\n"
        "  quantara-cli convert --all [OPTIONS] [--] CATEGORY VALUE FROM\n"
        "      OPTIONS: --format auto|scientific|fixed|thousands  --decimals N\n"
        "               --decimal-separator C  --thousands-separator C\n"
        "               --pressure-in absolute|gauge  --pressure-out absolute|gauge\n"
        "      In \"Fractions\" FROM is not used: write -.\n"
        "      A VALUE such as -5 or -.5 needs no --; -- ends the options for any other.\n"
        "  quantara-cli dump [--factors] FILE      (FILE - for standard output)\n"
        "  quantara-cli [OPTIONS] [--] \"VALUE FROM to TO\"   a conversion in words: \"5 mi to km\"\n"
        "  quantara-cli [OPTIONS] [--] \"VALUE FROM\"         every unit, as convert --all\n"
        "      Several words are joined with blanks; \"to\", \"in\", \"as\" or \"->\" join the units.\n"
        "  quantara-cli --help | --version\n"
        "exit status: 0 done; 1 the conversion reported an error (its text is printed;\n"
        "  with --all: every unit reported one); 2 wrong usage, an unknown name or\n"
        "  words with several readings (the candidates go to stderr)\n",
        to);
}

int Usage() {
    // When help is asked for, main prints it to stdout and exits with 0; this path, for wrong
    // usage, prints it to stderr instead.
    PrintUsage(stderr);
    return 2;
}
} // namespace cli
