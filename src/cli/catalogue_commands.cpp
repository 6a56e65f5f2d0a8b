#include "cli.h"
namespace cli {
int List(const std::vector<std::string>&) { return Usage(); }
int Convert(const std::vector<std::string>&) { return Usage(); }
int Dump(const std::vector<std::string>&) { return Usage(); }
} // namespace cli
