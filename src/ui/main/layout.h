#pragma once
// The pixel arithmetic of the conversion panel, kept free of widgets so that it can be
// checked on its own. Integer "/" truncates toward zero, as the layout has always done.

struct TPanelLayoutInput {
    int width = 0;            // the panel
    int height = 0;
    int left = 8;             // txt_In's left and top, never changed
    int top = 8;
    int inputHeight = 22;     // txt_In
    int arrowWidth = 32;
    int arrowHeight = 32;
    int pressureHeight = 0;   // one pressure selector
    bool pressureVisible = false;
    int scrollBarWidth = 0;   // the system's vertical scroll bar
    // Whether each unit list shows its vertical scroll bar, and the width of a list's frame
    // (both sides): without a scroll bar the last column reaches the list's right edge.
    bool listInScrollBar = true;
    bool listOutScrollBar = true;
    int listFrameWidth = 0;
    bool allResults = false;  // Config exists and shows all results
    // The width the widest value of the output list needs to show whole, margins included;
    // the "Value" column never gets less, the unit column gives way down to minUnitColumn.
    int valueTextWidth = 0;
    int minUnitColumn = 40;
};

struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPanelLayout {
    TRect input;              // txt_In
    TRect output;             // txt_Out
    TRect arrow;              // ico_Arrow
    TRect listIn;
    TRect listOut;
    TRect pressureIn;         // height left to the widget: only top, left and width are laid out
    TRect pressureOut;
    TRect fractions;          // lab_Fractions
    int listInUnitColumn = 0;
    int listOutUnitColumn = 0;
    int listOutValueColumn = 0; // 0 hides the "Value" column
};

// Returns half of x rounded to the nearest integer, an exact half going to the even neighbour.
int HalfToEven(int x);

// Returns the list width for a field width f: f - 30 from 230 on, 200 between, f up to 200.
int ListWidth(int fieldWidth);

// Returns where every control of the conversion panel goes.
TPanelLayout LayoutPanel(const TPanelLayoutInput& in);

// Where a drop-down list of the given size goes for its button (both in screen pixels), within
// the available part of the screen: below the button, or above it when it does not fit below
// and there is more room above; never taller than the room on its side (the list then
// scrolls), never narrower than the button, and moved sideways to stay on the screen.
TRect PlaceDropDown(const TRect& button, const TRect& available, int width, int height);
