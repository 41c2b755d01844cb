#pragma once

// Qt 6.4's Wayland platform, whose ways with the clipboard (clipboard.h), with moves of the keyboard focus
// (activation.h) and with the release that ends a compositor's move of a window (compositormove.h) the program
// works around. Those remedies act only where they were seen: another Qt version, or another platform, is left to
// do as it does.
bool runsOnQt64Wayland();
