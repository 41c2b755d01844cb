/*
 * Packs an image into ready-to-draw bytes and wraps such bytes back into an image without copying
 * them. encode converts the image to RGB32, or to premultiplied ARGB32 when it has an alpha
 * channel. It then writes a 16-byte header (magic, width, height, format, in the machine's byte
 * order) followed by the rows, each exactly width × 4 bytes. decode accepts only bytes of that
 * exact shape and hands them to the returned image, which frees them when its last copy goes.
 */
#include "pixels.h"

#include <cstring>

namespace pixels {

namespace {

constexpr char magic[4] = {'T', 'P', 'X', '1'};

struct Header {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 format;
};
static_assert(sizeof(Header) == 16, "the pixels after the header keep the alignment of the bytes");

bool isReadyToDraw(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray encode(const QImage &image)
{
    const QImage ready =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const Header header = {{magic[0], magic[1], magic[2], magic[3]},
                           quint32(ready.width()),
                           quint32(ready.height()),
                           quint32(ready.format())};
    const qsizetype row = qsizetype(ready.width()) * 4;
    QByteArray bytes(qsizetype(sizeof header) + row * ready.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), &header, sizeof header);
    // Copying line by line drops any padding the image keeps after a line, so the rows lie back to
    // back, as decode's size check expects.
    for (int y = 0; y < ready.height(); ++y)
        std::memcpy(bytes.data() + sizeof header + row * y, ready.constScanLine(y), size_t(row));
    return bytes;
}

QImage decode(QByteArray bytes)
{
    Header header;
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const auto format = QImage::Format(header.format);
    // For 100 × 50 pixels the bytes must number exactly 16 + 100 × 4 × 50 = 20,016, and each side
    // must lie in 1 to 16,384; anything else gives a null image.
    if (std::memcmp(header.magic, magic, sizeof magic) != 0 || !isReadyToDraw(format) || header.width == 0 ||
        header.width > 0x4000 || header.height == 0 || header.height > 0x4000 ||
        bytes.size() != qsizetype(sizeof header) + qsizetype(header.width) * 4 * header.height)
        return {};

    // The image reads the pixels where the bytes hold them, and keeps the bytes alive until its last copy goes.
    auto *kept = new QByteArray(std::move(bytes));
    const uchar *first = reinterpret_cast<const uchar *>(kept->constData()) + sizeof header;
    const QImage image(
        first, int(header.width), int(header.height), qsizetype(header.width) * 4, format,
        [](void *held) { delete static_cast<QByteArray *>(held); }, kept);
    // Pixels of 32 bits must lie on 4-byte boundaries; bytes elsewhere are copied to where they do.
    return reinterpret_cast<quintptr>(first) % 4 == 0 ? image : image.copy();
}

} // namespace pixels
