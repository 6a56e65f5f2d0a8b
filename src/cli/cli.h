#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace cli {
// Each command takes the arguments after its name, prints to stdout, and returns the exit
// code: 0 success, 1 the conversion or evaluation reported an error, 2 wrong usage.
int Eval(const std::vector<std::string>& args);
int Format(const std::vector<std::string>& args);
int Fraction(const std::vector<std::string>& args);
int List(const std::vector<std::string>& args);
int Convert(const std::vector<std::string>& args);
int Dump(const std::vector<std::string>& args);
// A conversion in words: the arguments joined with blanks, "5 mi to km".
int Phrase(const std::vector<std::string>& args);

void PrintUsage(std::FILE* to);
// Prints the usage on stderr and returns 2.
int Usage();
} // namespace cli
