#pragma once
// The answer to a phrase as the window, the popup and the command line give it ("8.04672
// kilometer", in the catalogue's name of the target), or the status and the message of a
// phrase not read: "(2) ...".
#include <string>

#include "catalog.h"
#include "phrase.h"

inline std::string AnswerText(const TPhraseResult& r) {
    if (r.status != TPhraseResult::TStatus::Resolved) {
        // Built step by step: g++ 12 warns wrongly (-Wrestrict) on "(" + std::to_string(...).
        std::string text = "(";
        text += std::to_string(static_cast<int>(r.status));
        text += ") ";
        return text + r.message;
    }
    std::string answer;
    PhraseAnswer(*Categories, r, {r.pressureIn, r.pressureOut}, answer);
    return answer;
}
