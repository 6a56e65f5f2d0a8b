/*
 * Rewrites a window rectangle proposed by a move or resize so its edges land on nearby work-area
 * edges or default-size guides, then keeps a moved window on the desktop and applies size limits.
 * SnapProposal runs the whole pass against a TSnapTrack that the caller keeps across calls.
 * WorkAreaOf, IsSnapped and SnapTo answer direct queries on a finished rectangle.
 */
#include "snapgeometry.h"

#include <algorithm>
#include <climits>

// Sizing is tested first because dragging the left or top edge changes both position and size. A
// proposal equal to the last one keeps the previous action, and only a sizeable window is ever
// classed as sizing.
TWindowAction Classify(TSnapTrack& track, bool sizeable, const TSnapBounds& p) {
    if (sizeable && (p.cx != track.OldCX || p.cy != track.OldCY))
        track.wa = waSizing;
    else if (p.x != track.OldX || p.y != track.OldY)
        track.wa = waMoving;
    track.OldX = p.x;
    track.OldY = p.y;
    track.OldCX = p.cx;
    track.OldCY = p.cy;
    return track.wa;
}

TDefaultGuides GetDefaultGuides(const TSnapBounds& c, int DefX, int DefY) {
    // With x=100, y=50, cx=400, cy=300 and a default of 200 by 150, the guides are gL=300, gT=200,
    // gR=300 and gB=200.
    return {c.x + c.cx - DefX, c.y + c.cy - DefY, c.x + DefX, c.y + DefY};
}

// Each test sees the values as the tests before it left them: when both edges are near,
// the right (bottom) one wins.
TSnapBounds SnapMoving(TSnapBounds p, const TSnapArea& a, int d) {
    if (IsNear(p.x, a.left, d))
        p.x = a.left;
    if (IsNear(p.y, a.top, d))
        p.y = a.top;
    if (IsNear(p.x + p.cx, a.right, d))
        p.x = a.right - p.cx;
    if (IsNear(p.y + p.cy, a.bottom, d))
        p.y = a.bottom - p.cy;
    return p;
}

namespace {

// A near left or top edge moves onto its line while the size grows by the same amount, so the
// opposite edge stays put: x=105 with left=100 gives x=100 and cx five larger. A near right or
// bottom edge changes only the size.
TSnapBounds SnapEdges(TSnapBounds p, int left, int top, int right, int bottom, int d) {
    if (IsNear(p.x, left, d)) {
        p.cx += p.x - left;
        p.x = left;
    }
    if (IsNear(p.y, top, d)) {
        p.cy += p.y - top;
        p.y = top;
    }
    if (IsNear(p.x + p.cx, right, d))
        p.cx = right - p.x;
    if (IsNear(p.y + p.cy, bottom, d))
        p.cy = bottom - p.y;
    return p;
}

// How far a point lies outside an area, as the sum of both directions.
long long DistanceOutside(int x, int y, const TSnapArea& a) {
    const long long dx = x < a.left ? a.left - x : x >= a.right ? x - a.right + 1 : 0;
    const long long dy = y < a.top ? a.top - y : y >= a.bottom ? y - a.bottom + 1 : 0;
    return dx + dy;
}

} // namespace

TSnapBounds SnapSizing(TSnapBounds p, const TSnapArea& a, int d, const TDefaultGuides* g) {
    if (g)
        p = SnapEdges(p, g->gL, g->gT, g->gR, g->gB, d);
    return SnapEdges(p, a.left, a.top, a.right, a.bottom, d);
}

TSnapArea UnionOfAreas(const std::vector<TSnapArea>& areas) {
    if (areas.empty())
        return {};
    // Seeding with the first area rather than zeros keeps a desktop lying wholly away from the
    // origin from being stretched to include it.
    TSnapArea u = areas.front();
    for (const TSnapArea& a : areas) {
        u.left = std::min(u.left, a.left);
        u.top = std::min(u.top, a.top);
        u.right = std::max(u.right, a.right);
        u.bottom = std::max(u.bottom, a.bottom);
    }
    return u;
}

TSnapBounds KeepOnScreen(TSnapBounds p, const TSnapArea& u) {
    // The tests include equality and the right and bottom ones run last, so a window wider than
    // the desktop ends with its right edge on the desktop's right edge.
    if (p.x <= u.left)
        p.x = u.left;
    if (p.y <= u.top)
        p.y = u.top;
    if (p.x + p.cx >= u.right)
        p.x = u.right - p.cx;
    if (p.y + p.cy >= u.bottom)
        p.y = u.bottom - p.cy;
    return p;
}

TSnapBounds ApplySizeConstraints(TSnapBounds p, int minWidth, int minHeight, int maxWidth, int maxHeight) {
    // Zero means no limit; the maximum is applied after the minimum, so it wins where the two
    // conflict.
    if (minWidth != 0)
        p.cx = std::max(p.cx, minWidth);
    if (minHeight != 0)
        p.cy = std::max(p.cy, minHeight);
    if (maxWidth != 0)
        p.cx = std::min(p.cx, maxWidth);
    if (maxHeight != 0)
        p.cy = std::min(p.cy, maxHeight);
    return p;
}

TSnapBounds SnapProposal(TSnapTrack& track, const TSnapRules& rules, const TSnapScene& scene, TSnapBounds p) {
    // Classify runs before the early return so the track follows every proposal, even while
    // snapping is off or Ctrl overrides it. Otherwise the first proposal afterwards would be
    // compared against stale bounds.
    const TWindowAction wa = Classify(track, scene.sizeable, p);
    if (!rules.active || !scene.normalState || scene.controlOverride)
        return p;

    const int d = rules.distance;
    if (wa == waMoving) {
        p = SnapMoving(p, scene.workArea, d);
    } else {
        const TDefaultGuides guides = GetDefaultGuides(scene.current, rules.DefX, rules.DefY);
        p = SnapSizing(p, scene.workArea, d, rules.defaultSize ? &guides : nullptr);
    }
    // Only a move is pulled back, and only against the union of all work areas, so a window may
    // still straddle monitors.
    if (rules.keepOnScreen && wa == waMoving && !scene.workAreas.empty())
        p = KeepOnScreen(p, UnionOfAreas(scene.workAreas));
    return ApplySizeConstraints(p, scene.minWidth, scene.minHeight, scene.maxWidth, scene.maxHeight);
}

TSnapArea WorkAreaOf(const TSnapBounds& r, const std::vector<TMonitorAreas>& monitors) {
    const TMonitorAreas* best = nullptr;
    long long bestOverlap = 0;
    for (const TMonitorAreas& m : monitors) {
        // The overlap area is a long long product. A tie keeps the earlier monitor because the
        // comparison is strict.
        const long long w = std::min(r.x + r.cx, m.bounds.right) - std::max(r.x, m.bounds.left);
        const long long h = std::min(r.y + r.cy, m.bounds.bottom) - std::max(r.y, m.bounds.top);
        if (w > 0 && h > 0 && w * h > bestOverlap) {
            bestOverlap = w * h;
            best = &m;
        }
    }
    if (!best) {
        long long nearest = LLONG_MAX;
        for (const TMonitorAreas& m : monitors) {
            // Without any overlap, the monitor whose bounds lie closest to the rectangle's centre
            // wins, with distance counted horizontally plus vertically.
            const long long d = DistanceOutside(r.x + r.cx / 2, r.y + r.cy / 2, m.bounds);
            if (d < nearest) {
                nearest = d;
                best = &m;
            }
        }
    }
    return best ? best->workArea : TSnapArea{};
}

bool IsSnapped(const TSnapBounds& f, TSnapPosition pos, const TSnapArea& a) {
    switch (pos) {
    case spLeft:
        return f.x == a.left;
    case spRight:
        return f.x + f.cx == a.right;
    case spTop:
        return f.y == a.top;
    case spBottom:
        return f.y + f.cy == a.bottom;
    }
    return false;
}

TSnapBounds SnapTo(TSnapBounds f, TSnapPosition pos, const TSnapArea& a) {
    switch (pos) {
    case spLeft:
        f.x = a.left;
        break;
    case spRight:
        f.x = a.right - f.cx;
        break;
    case spTop:
        f.y = a.top;
        break;
    case spBottom:
        f.y = a.bottom - f.cy;
        break;
    }
    return f;
}
