// The table of plain words the command line converts "5 mi to km" with, held to the reader:
// each word is read as that unit alone, whatever the other side, as the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog.h"
#include "phrase.h"
#include "plainwords.h"
#include "session.h"
#include "symbols.h"

namespace {

TEST(PlainWords, EveryWordReadsAsItsUnitAlone) {
    TSession session;
    const TUnitWords words(*Categories, BuiltinSpellings());
    ASSERT_GT(kPlainWordCount, 500u);
    for (std::size_t i = 0; i < kPlainWordCount; ++i) {
        const TPlainWordEntry& e = kPlainWords[i];
        if (i > 0) {
            EXPECT_LT(std::string(kPlainWords[i - 1].word), e.word) << "not sorted";
        }
        const std::string phrase = std::string("2 ") + e.word + " to " + e.word;
        const TPhraseResult r = words.Resolve(phrase, ".");
        ASSERT_EQ(r.status, TPhraseResult::TStatus::Resolved) << phrase << ": " << r.message;
        EXPECT_EQ(r.note, "") << phrase;
        const TUnits& cat = Categories->Category(r.choice.cat);
        EXPECT_EQ(cat.name, e.category) << phrase;
        EXPECT_EQ(cat.Unit(r.choice.from).name, e.unit) << phrase;
        EXPECT_EQ(cat.Unit(r.choice.to).name, e.unit) << phrase;
        EXPECT_FALSE(r.Composed()) << phrase;
    }
    // Words with other readings stay out: a connector, a case-folded reading, a default.
    for (const char* word : {"in", "as", "c", "F", "oz", "pt", "stone", "bbl", "deg", "atm"}) {
        const bool listed = std::any_of(kPlainWords, kPlainWords + kPlainWordCount,
                                        [word](const TPlainWordEntry& e) { return std::string(e.word) == word; });
        EXPECT_FALSE(listed) << word;
    }
}

} // namespace
