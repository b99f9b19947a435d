#pragma once
#include <functional>

class QWidget;

// Shows a window that was hidden so that the window manager cannot lose it.
//
// On X11 a hide withdraws a window: the client unmaps it and tells the window manager, which
// then takes its frame apart. A map of that same window that reaches the manager before it has
// finished (the activations hide a window and show it again a few milliseconds later) is lost
// under openbox, fluxbox or icewm: the manager completes the withdrawal and leaves the window
// unmapped for good, while Qt takes it for shown. ICCCM 4.1.4 asks a client not to map a
// withdrawn window again until the manager has acknowledged the withdrawal. Rather than wait for
// that (a wait that would have to hold the program's events), a window shown again gets a new
// native window: the manager has never seen it, so no earlier withdrawal can catch it. The old
// one is destroyed, which every window manager handles at any moment. Qt makes the new native
// window from the window's place, size, caption, flags and modality.
//
// The place: taking the frame apart, the manager moves the withdrawn window to where its frame
// was. Qt would take that for the window's new place and make the new window there, a frame's
// width off, and a window that places itself by its frame (the schematic's question) would
// measure a frame of nothing. So while a window is hidden the manager's moves of its old native
// window are not taken: its place stays where it was on screen, or where the program moves it.
//
// Form and DialogForm hold one each and call it around QWidget::setVisible, so every show of
// every window of the program goes through it. On other platforms (offscreen, Wayland) it does
// nothing.
class ReshownWindow {
public:
    // Before QWidget::setVisible(visible). A show of a window shown before drops its native
    // window with `dropNativeWindow` (the window's QWidget::destroy(), which only the window
    // itself may call).
    void beforeSetVisible(QWidget &window, bool visible, const std::function<void()> &dropNativeWindow) const;
    // After QWidget::setVisible: notes that the native window has been mapped; after a hide,
    // keeps the manager's moves of the withdrawn window from the window's place.
    void afterSetVisible(QWidget &window);

private:
    bool mapped_ = false; // the present native window has been shown at least once
};
