#pragma once
// What loading and saving the settings need from the main window beyond TMainView.
#include <cstdint>
#include <string>

struct TWindowRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest window, and the font sizes in points that the window can be laid out with.
inline constexpr int MinWindowWidth = 350;
inline constexpr int MinWindowHeight = 250;
inline constexpr int MinFontPoints = 4;
inline constexpr int MaxFontPoints = 96;

struct TFontSpec {
    std::string name;   // face name
    int size = 0;       // points
    int64_t color = 0;  // a colour value; 0x80000008 is the system's window-text colour
    int charset = 0;    // character set, 0 to 255 (1 = the platform default set)
    bool bold = false;
    bool italic = false;
};

class TSettingsWindow {
public:
    virtual ~TSettingsWindow() = default;

    virtual TWindowRect PrimaryScreen() const = 0;                 // whole primary screen
    virtual TWindowRect MonitorOf(const TWindowRect& r) const = 0; // whole monitor that r is on
    virtual TWindowRect AllScreens() const = 0;                    // the rectangle around every screen
    virtual TWindowRect Bounds() const = 0;                        // the window's frame
    virtual void SetBounds(const TWindowRect& r) = 0;
    virtual bool IsMaximized() const = 0;
    virtual void SetMaximized() = 0;

    virtual TFontSpec PanelFont() const = 0;        // the conversion panel's font
    virtual void SetPanelFont(const TFontSpec& f) = 0;
    virtual TFontSpec TabFont() const = 0;          // the category tabs' font
    virtual void SetTabFont(const TFontSpec& f) = 0;
    virtual TFontSpec DefaultPanelFont() const = 0; // "Verdana" 9 pt
    virtual TFontSpec DefaultTabFont() const = 0;   // "Tahoma" 8 pt

    virtual void ChangeGroupsByName(const std::string& name) = 0;
    virtual void ShowWindow() = 0;
};
