#pragma once

// Which windows ask the desktop to be made active. Under Qt 6.4 on Wayland every move of the keyboard focus, even
// from one field to the next inside the window that already has the keyboard, asks the compositor for an activation
// token and never gives it back: about ten a minute of use, held until the program ends.

namespace activation {

// Once the application exists: a move of the focus inside a window no longer asks for the window to be activated.
// A window that the program brings forward still asks (QWidget::activateWindow), and a window that the compositor
// gives the keyboard is active already. Only where Qt asks, that is under Qt 6.4 on Wayland; elsewhere this does
// nothing.
void askOnlyWhenBroughtForward();

} // namespace activation
