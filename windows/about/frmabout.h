#pragma once

// The About window: the product's name and version, a line on what it is, the maker's web address and a notice
// band. It cannot be moved.

#include "framelesswindow.h"

class frmAbout final : public FramelessWindow {
    Q_OBJECT

public:
    frmAbout();
};
