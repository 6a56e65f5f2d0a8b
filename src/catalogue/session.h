#pragma once
// The program's state without a window: the settings, a window stand-in and the built-in
// catalogue as the window has them right after its creation handler, except that units and
// categories stay in built-in order. Used by the command line and the benchmarks. Sets the
// globals (Categories, MainView, Config) for its own lifetime.
#include <string_view>

#include "config.h"
#include "memoryview.h"

class TSession {
public:
    TSession();
    // Only the built-in category named category, alone at position 1, when there is one;
    // the whole catalogue otherwise, so that an unknown name meets every category.
    explicit TSession(std::string_view category);
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    TMemoryView view;
    TConfig config;
};
