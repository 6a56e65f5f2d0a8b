#pragma once
// The help service: the program's own help window over the HTML pages in its resources.
#include <QList>
#include <QString>
#include <QUrl>

class QWidget;
class Tfrm_Help;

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
inline constexpr int Favorites = 1020;
}  // namespace HelpContext

// Opens the help window, owned by owner, at the page of the context number; an unknown
// number opens the contents.
void ShowHelpTopic(QWidget* owner, int context);
// Opens the help window at its contents.
void ShowHelpContents(QWidget* owner);

// The page of a context number (a qrc: address, maybe with a fragment); empty when unknown.
QUrl HelpTopicUrl(int context);
QUrl HelpContentsUrl();
// One entry of the contents list: its page, its title, and 0 for a topic, 1 for a sub-topic.
struct THelpPage {
    QUrl url;
    QString title;
    int level = 0;
};
// Every page of the help, in the order of the contents list.
QList<THelpPage> HelpContentsList();
// The one help window while it exists, else null.
Tfrm_Help* HelpWindow();
