#include "layout.h"

#include <algorithm>

int HalfToEven(int x) {
    const int q = x / 2; // toward zero
    const int r = x % 2; // -1, 0 or 1
    if (r == 0) return q;
    // x is odd, so x / 2 lies exactly between q and q + r: take the even one.
    return q % 2 == 0 ? q : q + r;
}

int ListWidth(int fieldWidth) {
    if (fieldWidth >= 230) return fieldWidth - 30;
    if (fieldWidth > 200) return 200;
    return fieldWidth;
}

TPanelLayout LayoutPanel(const TPanelLayoutInput& in) {
    TPanelLayout out;
    const int L = in.left, T = in.top, A = in.arrowWidth;
    const int f = (in.width - 4 * L - A) / 2;

    out.input = {L, T, f, in.inputHeight};
    out.output = {in.width - f - 8, T, f, in.inputHeight};
    out.arrow = {HalfToEven(L + f + out.output.left - A), T + (in.inputHeight - in.arrowHeight) / 2, A,
                 in.arrowHeight};

    const int w = ListWidth(f);
    int listTop = T + in.inputHeight + 6;
    if (in.pressureVisible) listTop += in.pressureHeight + 6;
    const int listHeight = in.height - listTop - T;
    out.listIn = {L + f - w, listTop, w, listHeight};
    out.listOut = {out.output.left + f - w, listTop, w, listHeight};

    const int s = in.scrollBarWidth + 4;
    out.listInUnitColumn = w - s - 2;
    if (in.allResults) {
        out.listOutUnitColumn = (w - s) / 2 - 1;
        out.listOutValueColumn = out.listOutUnitColumn;
        // A number is never cut: its column takes room from the unit names. Should even
        // that not do, the list scrolls sideways.
        if (in.valueTextWidth > out.listOutValueColumn) {
            const int both = out.listOutUnitColumn + out.listOutValueColumn;
            out.listOutValueColumn = in.valueTextWidth;
            out.listOutUnitColumn = std::max(both - in.valueTextWidth, std::min(in.minUnitColumn, out.listOutUnitColumn));
        }
    } else {
        out.listOutUnitColumn = out.listInUnitColumn - 2;
        out.listOutValueColumn = 0;
    }
    // The room kept for a scroll bar that is not shown goes to the last column, so that the
    // selected row is highlighted right across the list.
    const int inside = w - in.listFrameWidth;
    if (!in.listInScrollBar) out.listInUnitColumn = inside;
    if (!in.listOutScrollBar) {
        if (out.listOutValueColumn > 0)
            out.listOutValueColumn = std::max(out.listOutValueColumn, inside - out.listOutUnitColumn);
        else out.listOutUnitColumn = inside;
    }

    const int comboTop = T + in.inputHeight + 6;
    out.pressureIn = {out.listIn.left, comboTop, w, in.pressureHeight};
    out.pressureOut = {out.listOut.left, comboTop, w, in.pressureHeight};
    out.fractions = {8, listTop, f, listHeight};
    return out;
}

TRect PlaceDropDown(const TRect& button, const TRect& available, int width, int height) {
    const int below = available.top + available.height - (button.top + button.height);
    const int above = button.top - available.top;
    const bool down = height <= below || below >= above;
    const int h = std::max(0, std::min(height, down ? below : above));
    const int w = std::min(std::max(width, button.width), available.width);
    int left = std::min(button.left, available.left + available.width - w);
    left = std::max(left, available.left);
    return {left, down ? button.top + button.height : button.top - h, w, h};
}
