#pragma once
// The start-up work done ahead of the window on a second core: fontconfig's set-up, the
// catalogue, the settings and the fonts, each while the main thread does something else.
// TStartAhead is the one entry point main() uses; the pieces are open to the tests.
#include <QFont>

#include <future>
#include <latch>
#include <memory>
#include <thread>

class TSettingsStore;

// The faces the window starts with and the resolution they are measured at.
struct TStartFonts {
    QFont button; // the category button's
    QFont tabs;   // the category tabs' default
    QFont panel;  // the conversion panel's default
    int dpi = 96;
};

// The default faces of the panel and the tabs. Missing faces are substituted by fontconfig;
// the names stay as asked for.
QFont DefaultPanelFace();
QFont DefaultTabFace();

TStartFonts StartFonts(); // on the GUI thread, once the application object exists

// Reads the font database, finds the faces and measures the built-in category names in the
// button's and the tabs' faces: safe on any thread.
void PrepareFonts(const TStartFonts& fonts);

// Builds the catalogue into Categories before the window exists, on any thread, with its
// units in the order the default settings show them (settings that keep the built order put
// it back). Throws as BuildCatalogue does.
void BuildCatalogueAhead();

// Fontconfig reads its configuration (a tree of XML files) and font caches the first time any
// program asks it for a font: most of what the font database costs a Qt program at start-up.
// The work needs no display and no Qt, so it can run before the application object exists.
// Does nothing where Qt does not use fontconfig.
void StartFontconfig();

// The second core's work, in order: fontconfig's set-up while the application object connects
// to the display, then the catalogue (no window exists yet to show it, and the window takes it
// as it is), then, once this start is known to be the one that runs, the settings; and, once
// the application object exists, Qt's font database and the window's faces while the window
// is built: the window waits for them only when it first lays out text. The thread runs at
// idle priority where the machine has a core to spare, so that it never keeps the display
// server from answering the main thread (idlepriority.h).
class TStartAhead {
public:
    // Starts the work; before any Qt object exists.
    TStartAhead();
    TStartAhead(const TStartAhead&) = delete;
    TStartAhead& operator=(const TStartAhead&) = delete;

    // Whether this start runs (and reads the settings) or hands over to the one running.
    void SetRuns(bool runs);
    // Once the application object exists: the fonts, after the catalogue. The thread returned
    // must end before the application object does.
    [[nodiscard]] std::jthread PrepareFontsAhead();
    // Waits for the catalogue: Categories holds it, or is null when its build failed (the
    // window builds it again, where the error can be shown).
    void WaitForCatalogue();
    // The settings read ahead; waits for them.
    std::unique_ptr<TSettingsStore> TakeSettings();

private:
    std::latch m_catalogue{1};
    std::future<std::unique_ptr<TSettingsStore>> m_settings;
    std::promise<bool> m_runsAhead;
    std::jthread m_thread;
    // Declared after the thread, so that a return before the answer drops the promise (and
    // the thread stops waiting) before the thread is joined.
    std::promise<bool> m_runs;
};
