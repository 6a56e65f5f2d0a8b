#pragma once
// TSnapWindow: makes a window's edges snap to the edges of its monitor's work area while the
// user moves or sizes it, optionally to a stored default size, and keeps it on the desktop.
// Where the program sees each proposed position before it takes effect (Windows), the
// proposal itself is rewritten. Under X11 the window manager places the window, so the
// adjustment follows once a move or resize has come to rest, unless Ctrl was held at some
// time during it. Wayland's compositor alone
// places windows: there is nothing to hook there.
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "snapgeometry.h"

class QWidget;

// The pointer's buttons and the Ctrl key as the window system sees them now.
struct TPointerState {
    bool buttonDown = false;
    bool ctrlDown = false;
};

class TSnapWindow : public QObject {
    Q_OBJECT
  public:
    // owner: the window to snap; the component belongs to it.
    explicit TSnapWindow(QWidget* owner);
    ~TSnapWindow() override;

    bool Active() const { return m_rules.active; }
    // Taken only while Distance is positive.
    void SetActive(bool active);
    int Distance() const { return m_rules.distance; }
    // A negative distance fails with "Distance must be a positive integer"; 0 turns Active off.
    void SetDistance(int distance);
    bool KeepOnScreen() const { return m_rules.keepOnScreen; }
    void SetKeepOnScreen(bool keep) { m_rules.keepOnScreen = keep; }
    bool ControlOverride() const { return m_controlOverride; }
    void SetControlOverride(bool enabled) { m_controlOverride = enabled; }
    bool DefaultSize() const { return m_rules.defaultSize; }
    // Turning it on also stores the window's present size as the default size.
    void SetDefaultSize(bool enabled);

    bool IsSnapped(TSnapPosition pos) const;
    bool IsSnapped(TSnapPosition pos, const TSnapArea& area) const;
    void SnapTo(TSnapPosition pos);
    void StoreDefaultSize();

    // The rewrite of a proposed outer rectangle for the owner window, given its rectangle
    // before the change.
    TSnapBounds Adjust(const TSnapBounds& proposal, const TSnapBounds& current);

    // How long a move or resize must rest before it is adjusted (X11).
    static constexpr int SettleMs = 150;

    // Where the pointer's buttons and Ctrl are now; the window system is asked unless this
    // is replaced (tests).
    std::function<TPointerState()> PointerState;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TPointerState Pointer() const;
    bool ControlOverrideActive() const;
    // Notes Ctrl while a change is under way: it places the window freely, even when let go
    // before the button.
    void NoteControl(const TPointerState& pointer);
    TSnapArea GetWorkArea(const TSnapBounds& where) const;
    TSnapScene Scene(const TSnapBounds& proposal, const TSnapBounds& current) const;
    void HookWindow();
    void UnhookWindow();
    void GeometryChanged();
    void Settled();
    void Place(const TSnapBounds& frame);

    QWidget* m_owner;
    TSnapRules m_rules;
    TSnapTrack m_track;
    bool m_controlOverride = true;

    // The settling hook: the window's rectangle at the last rest, the rectangle of an
    // adjustment until the window has come to rest after it, and the timer that waits.
    bool m_settling = false;
    bool m_controlSeen = false; // Ctrl was down at some time during the change now settling
    std::optional<TSnapBounds> m_rest;
    std::optional<TSnapBounds> m_asked;
    QTimer m_settle;

    class TNativeHook;
    std::unique_ptr<TNativeHook> m_native;
};
