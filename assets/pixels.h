#pragma once

// The pictures are embedded into the program as they are drawn: their pixels in the format a pixmap of the screen
// holds them in, after a small header. Reading one is not a decoding: the pictures of ordinary screens are stored
// as they are and drawn straight from the program's file, mapped into memory, so the first frame neither decodes
// nor copies a picture; the twice-as-large ones for dense screens, four times the size, are compressed by the
// resource compiler (zstd), which makes them smaller than their PNG files and costs a millisecond or two to undo.

#include <QByteArray>
#include <QImage>

namespace pixels {

// The picture in its ready-to-draw form: opaque pictures as RGB32, the others as premultiplied ARGB32.
QByteArray encode(const QImage &image);

// The picture back from encode()'s bytes, read where they lie (they are kept until the image's last copy goes); a
// null image if the bytes are not such a picture.
QImage decode(QByteArray bytes);

} // namespace pixels
