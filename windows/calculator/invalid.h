#pragma once

#include "framelesswindow.h"

// The small window the main window opens when a calculation fails. Its Close empties the main window's fields, so
// that the entry starts again, and then closes it. It never blocks the main window and may outlive it.
class Invalid final : public FramelessWindow {
    Q_OBJECT

public:
    Invalid();

signals:
    // Close was clicked; the window closes right after.
    void closeClicked();
};
