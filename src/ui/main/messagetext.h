#pragma once
// The conversion core writes its messages in English (the command line prints them as they
// are); the window shows them in the language of its other texts. A message of a form not
// known here stays English.
#include <QString>

#include <string>

struct TPhraseResult;

// An error text of a conversion ("result too large") in the language shown; any other text
// (a value) as it is.
QString ResultShown(const std::string& text);

// A message or note of the words reader ("unknown unit "fot"; did you mean "foot"?") in the
// language shown.
QString PhraseMessageShown(const std::string& text);

// The note of a phrase read one of several ways, in the language shown: the readings by the
// names the window shows, and the phrase for the other reading with the language's own word
// for it where it has one.
QString PhraseNoteShown(const TPhraseResult& r);

// The line under the result in "Currency": "Rates of 11 Dec 2026, European Central Bank", or
// that there are none yet, naming the command that fetches them.
QString RatesCaptionShown();

// Why fetching or reading the exchange rates failed ("no answer within 10 s"), in the language
// shown; a reason of a form not known here, such as the system's, stays as it is.
QString RatesReasonShown(const std::string& text);
