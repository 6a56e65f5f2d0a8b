#include "startahead.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QStringList>

#include <string_view>

#ifdef QUANTARA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "displaynames.h"
#include "idlepriority.h"
#include "qsettingsstore.h"
#include "textwidths.h"

QFont DefaultPanelFace() { return QFont(QStringLiteral("Verdana"), 9); }

QFont DefaultTabFace() { return QFont(QStringLiteral("Tahoma"), 8); }

TStartFonts StartFonts() {
    TStartFonts f;
    f.button = QApplication::font("QToolButton");
    f.tabs = DefaultTabFace().resolve(QApplication::font("QTabBar"));
    f.panel = DefaultPanelFace().resolve(QApplication::font());
    f.dpi = QGuiApplication::primaryScreen() ? qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) : 96;
    return f;
}

void PrepareFonts(const TStartFonts& fonts) {
    // Reading the font database is the largest single cost of a start. It and the substitutes
    // found for a face are kept for every thread, under a lock of their own.
    QFontDatabase::families();
    QStringList names;
    // The names the tabs will show.
    const TCatalogueNames* shown = TCatalogueNames::Of(DisplayLanguage());
    for (std::string_view name : BuiltinCategoryNames()) {
        if (shown && !shown->Category(name).empty()) name = shown->Category(name);
        names.append(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    MeasureAhead(fonts.button, fonts.dpi, names);
    MeasureAhead(fonts.tabs, fonts.dpi, names);
    QFontMetrics(fonts.panel).height();
}

void BuildCatalogueAhead() {
    BuildCatalogue();
    TConfig defaults;
    defaults.Init();
    if (defaults.SortUnits) Categories->Sort(true);
}

#ifdef QUANTARA_HAVE_FONTCONFIG
void StartFontconfig() { FcInit(); }
#else
void StartFontconfig() {}
#endif

TStartAhead::TStartAhead()
    : m_thread([this, runsHere = m_runsAhead.get_future()]() mutable {
          RunAtIdlePriority();
          StartFontconfig();
          try {
              BuildCatalogueAhead();
          } catch (...) {
              // The window builds it again, where the error can be shown.
              delete Categories;
              Categories = nullptr;
          }
          std::packaged_task<std::unique_ptr<TSettingsStore>()> read(CreateUserSettingsStore);
          m_settings = read.get_future();
          m_catalogue.count_down();
          try {
              if (runsHere.get()) read();
          } catch (const std::future_error&) {
              // The start returned before it knew: nothing to read.
          }
      }),
      m_runs(std::move(m_runsAhead)) {}

void TStartAhead::SetRuns(bool runs) { m_runs.set_value(runs); }

std::jthread TStartAhead::PrepareFontsAhead() {
    // fontconfig is set up once the catalogue is built.
    return std::jthread([this, start = StartFonts()] {
        m_catalogue.wait();
        PrepareFonts(start);
    });
}

void TStartAhead::WaitForCatalogue() { m_catalogue.wait(); }

std::unique_ptr<TSettingsStore> TStartAhead::TakeSettings() { return m_settings.get(); }
