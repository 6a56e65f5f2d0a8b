#pragma once
// The catalogue dump: the built-in categories and units as text, CRLF line ends, UTF-8.
#include <ostream>
#include <string>

class TCategories;

// Writes the dump of the built-in categories and units of cats to out.
void WriteDump(const TCategories& cats, bool factors, std::ostream& out);

// Writes the dump to the file at path. Throws std::runtime_error naming the file when it
// cannot be created or written.
void WriteDumpFile(const TCategories& cats, bool factors, const std::string& path);
