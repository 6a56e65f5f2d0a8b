#pragma once
// The help service: the program's own help window over the HTML pages in its resources.
class QWidget;

// The context numbers of the help pages.
namespace HelpContext {
inline constexpr int CustomCategories = 1004;
inline constexpr int CustomUnits = 1006;
inline constexpr int LocateCategory = 1012;
inline constexpr int LocateUnit = 1013;
inline constexpr int MetricPrefixes = 1015;
inline constexpr int PreferencesFonts = 1016;
inline constexpr int PreferencesGeneral = 1017;
inline constexpr int PreferencesCategoryOrder = 1018;
inline constexpr int PreferencesResultFormat = 1019;
}  // namespace HelpContext

// Opens the help window, owned by owner, at the page of the context number.
void ShowHelpTopic(QWidget* owner, int context);
// Opens the help window at its contents.
void ShowHelpContents(QWidget* owner);
