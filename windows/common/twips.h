#pragma once

// Controls are placed in twips, the unit the windows were drawn in: 1/1440 inch, 15 twips to a logical pixel.
// A control's twips geometry is its state and lives on the control; its pixel geometry is derived from it here,
// by one rounding conversion, and nowhere else. Code and tests read positions in twips.

class QWidget;

namespace twips {

constexpr int perPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect &, const Rect &) = default;
};

// The nearest whole logical pixel to a length or position in twips.
int toPixels(double twips);

// Stores the rectangle on the control and places the control by it.
void place(QWidget *control, const Rect &rect);
// The control's rectangle in twips, as last placed.
Rect geometry(const QWidget *control);
void setTop(QWidget *control, int top);
void setHeight(QWidget *control, int height);

} // namespace twips
