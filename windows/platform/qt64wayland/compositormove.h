#pragma once

// A drag of a window handed to the Wayland compositor: from the press that starts it, the compositor moves the
// window with the pointer until the button is let go, and keeps that release to itself. Under Qt 6.4 the window
// never learns that the button went up: the picture pressed keeps the mouse, and the pointer keeps the picture it
// had (the move pointer over the menu, the hand over the banner) until the pointer leaves the window.

class QMouseEvent;
class QWindow;

namespace compositormove {

// Once the compositor has taken over the drag that the press started: the window takes the button as let go where
// it went down, which is where the pointer stays on the window while the compositor moves it. The pointer's picture
// then follows what it is over, and the next press starts a click or drag of its own. Only where Qt misses the
// release, that is under Qt 6.4 on Wayland; elsewhere this does nothing.
void releaseTakenPress(QWindow *window, const QMouseEvent &press);

} // namespace compositormove
