#pragma once

// The pictures are embedded into the program as they are drawn: their pixels in the format a pixmap of the screen
// holds them in, after a small header. Reading one is a copy, not a decoding, so the first frame waits for no
// picture decoding; the resource compiler compresses them (zstd), which makes them smaller than the PNG files they
// are made from and costs a fraction of a millisecond to undo.

#include <QByteArray>
#include <QImage>

namespace pixels {

// The picture in its ready-to-draw form: opaque pictures as RGB32, the others as premultiplied ARGB32.
QByteArray encode(const QImage &image);

// The picture back from encode()'s bytes, sharing them without a copy; a null image if the bytes are not such a
// picture.
QImage decode(QByteArray bytes);

} // namespace pixels
