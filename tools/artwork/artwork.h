#pragma once

// Tallimo's artwork, drawn by code: the window backgrounds, banners, bars, arrows, the logo and the application
// icon. Everything is painted with QPainter in logical pixels, so a picture drawn at device pixel ratio 2 is
// genuinely sharper rather than enlarged. The tallimo-artwork program writes these pictures into assets/, and the
// artwork test checks them; the application itself only loads the PNG files and never links this code.

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace artwork {

// One picture drawn by code: the file name without ".png", its size in logical pixels, and the function that paints
// it. The function paints every pixel of a canvas of exactly that logical size and assumes nothing about the
// painter but its antialiasing.
struct Picture {
    QString name;
    QSize size;
    void (*draw)(QPainter &painter, const QSizeF &size);
};

// Every picture drawn by code, in the order the program writes them. Names are unique.
const std::vector<Picture> &pictures();

// The picture painted at the given device pixel ratio (1 or 2): an image of size * ratio device pixels whose
// devicePixelRatio() is ratio, with an alpha channel that a correct drawing leaves opaque everywhere.
QImage render(const Picture &picture, int ratio);

// The application icon for a desktop installation: the icon's chart motif on a rounded card centred in a square of
// side device pixels, transparent around the card. side is at least 16.
QImage renderIcon(int side);

// The sides the desktop icon is written in, smallest first.
const std::vector<int> &iconSides();

} // namespace artwork
