#include "cli.h"
namespace cli {
int Eval(const std::vector<std::string>&) { return Usage(); }
int Format(const std::vector<std::string>&) { return Usage(); }
int Fraction(const std::vector<std::string>&) { return Usage(); }
} // namespace cli
