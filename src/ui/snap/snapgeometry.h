#pragma once
// The arithmetic of window snapping over plain rectangles: how a proposed window rectangle
// is rewritten so that its edges snap to the work area, to the default size and onto the
// desktop. Pure functions; TSnapWindow feeds them from the window system.
#include <vector>

enum TSnapPosition { spLeft, spRight, spTop, spBottom };
enum TWindowAction { waMoving, waSizing };

// A window's outer rectangle (frame included): position and size.
struct TSnapBounds {
    int x = 0, y = 0, cx = 0, cy = 0;
    bool operator==(const TSnapBounds&) const = default;
};

// An area by its edges; right and bottom lie just outside it.
struct TSnapArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TSnapArea&) const = default;
};

struct TMonitorAreas {
    TSnapArea bounds;
    TSnapArea workArea; // without the panels and task bars
};

// What carries over from one proposal to the next.
struct TSnapTrack {
    TWindowAction wa = waMoving;
    int OldX = 0, OldY = 0, OldCX = 0, OldCY = 0;
};

// The component's properties, as far as the arithmetic needs them.
struct TSnapRules {
    bool active = true;
    int distance = 10;
    bool keepOnScreen = false;
    bool defaultSize = false;
    int DefX = 0, DefY = 0; // the stored default size
};

// The window and the desktop at the moment a proposal arrives.
struct TSnapScene {
    bool sizeable = true;
    bool normalState = true;          // neither minimized nor maximized
    bool controlOverride = false;     // ControlOverride is on and Ctrl is held
    TSnapBounds current;              // the bounds before the change
    TSnapArea workArea;               // of the monitor the window is on
    std::vector<TSnapArea> workAreas; // of every monitor, monitor 0 first
    // The size constraints of the outer rectangle; 0 = none.
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

struct TDefaultGuides {
    int gL = 0, gT = 0, gR = 0, gB = 0;
};

// Whether v lies within distance of the edge e, both ends included.
constexpr bool IsNear(int v, int e, int distance) {
    return e - distance <= v && v <= e + distance;
}

// Decides from the previous proposal whether the user moves or sizes the window, and
// remembers this proposal for the next one.
TWindowAction Classify(TSnapTrack& track, bool sizeable, const TSnapBounds& proposal);
// Where the left/top edges would be with the default size and the right/bottom edges fixed
// (gL, gT), and where the right/bottom edges would be with the left/top edges fixed (gR, gB).
TDefaultGuides GetDefaultGuides(const TSnapBounds& current, int DefX, int DefY);
TSnapBounds SnapMoving(TSnapBounds p, const TSnapArea& area, int distance);
// The default-size guides first (when given), then the work area; the edge opposite to the
// one that snaps stays where it is.
TSnapBounds SnapSizing(TSnapBounds p, const TSnapArea& area, int distance, const TDefaultGuides* guides);
// The bounding rectangle of the areas; empty for none.
TSnapArea UnionOfAreas(const std::vector<TSnapArea>& areas);
TSnapBounds KeepOnScreen(TSnapBounds p, const TSnapArea& desktop);
TSnapBounds ApplySizeConstraints(TSnapBounds p, int minWidth, int minHeight, int maxWidth, int maxHeight);

// The whole rewrite of one proposal.
TSnapBounds SnapProposal(TSnapTrack& track, const TSnapRules& rules, const TSnapScene& scene,
                         TSnapBounds proposal);

// The work area of the monitor the rectangle overlaps most; of the nearest one when it
// overlaps none; empty when there are no monitors.
TSnapArea WorkAreaOf(const TSnapBounds& r, const std::vector<TMonitorAreas>& monitors);

bool IsSnapped(const TSnapBounds& form, TSnapPosition pos, const TSnapArea& area);
// Moves the form, keeping its size, so that its edge pos lies on that edge of the area.
TSnapBounds SnapTo(TSnapBounds form, TSnapPosition pos, const TSnapArea& area);
