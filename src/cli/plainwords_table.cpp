// Writes the table of plain words (plainwords.h) as a C++ source file, from the built-in
// catalogue and its spellings. Run at build time.
#include <cstdio>
#include <string>

#include "catalog.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"

namespace {

// A C string literal; every byte that is not plain ASCII as an octal escape, which never
// runs into the character after it.
std::string Literal(const std::string& s) {
    std::string out = "\"";
    for (const unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    TSession session;
    const TUnitWords words(*Categories, BuiltinSpellings());
    std::string text = "// Made by plainwords_table from the built-in catalogue; do not edit.\n#include \"plainwords.h\"\n\n"
                       "const TPlainWordEntry kPlainWords[] = {\n";
    const std::vector<TUnitWords::TPlainWord> list = words.PlainWords();
    for (const TUnitWords::TPlainWord& w : list)
        text += "    {" + Literal(w.word) + ", " + Literal(w.category) + ", " + Literal(w.unit) + "},\n";
    if (list.empty()) text += "    {\"\", \"\", \"\"},\n";
    text += "};\nconst std::size_t kPlainWordCount = " + std::to_string(list.size()) + ";\n";
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
