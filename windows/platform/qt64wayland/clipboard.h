#pragma once

// The clipboard as the program uses it: the result field's Copy puts its text there, and a text field puts the text
// selected in it on the primary selection where the desktop has one. Qt 6.4's Wayland platform keeps every text
// ever put on either for the rest of the run: this frees what it no longer offers.

namespace clipboard {

// Once the application exists: frees each text that the clipboard or the primary selection no longer offers (a
// newer text took its place, or another program's), and gives up both when the application quits, since on
// Wayland the text goes with the program that offers it. Only where Qt leaves those texts behind, that is under
// Qt 6.4 on Wayland; elsewhere Qt frees them itself and this does nothing.
void freeTextsNoLongerOffered();

} // namespace clipboard
