// Writes the floor's picture: a 200 x 150 colour gradient as a 24-bit BMP file, the simplest bitmap to decode.
//   tallimo-floor-picture <picture.bmp>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Writes the low byte first, since the fields of a BMP are little-endian.
void put16(std::vector<unsigned char> &out, std::uint16_t value)
{
    out.push_back(value & 0xFF);
    out.push_back(value >> 8);
}

void put32(std::vector<unsigned char> &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back((value >> shift) & 0xFF);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tallimo-floor-picture <picture.bmp>\n");
        return 2;
    }
    constexpr int width = 200;
    constexpr int height = 150;
    // Rows of a BMP are padded to a multiple of 4 bytes: (600 + 3) & ~3 stays 600, so these rows
    // carry no padding.
    constexpr int row = (width * 3 + 3) & ~3;
    std::vector<unsigned char> bmp;
    bmp.push_back('B');
    bmp.push_back('M');
    // The file's size: 54 header bytes plus 600 × 150 pixel bytes, 90,054 in all.
    put32(bmp, 54 + row * height);
    put32(bmp, 0);
    // The pixels start after the 14-byte file header and the 40-byte information header.
    put32(bmp, 54);
    put32(bmp, 40);
    put32(bmp, width);
    put32(bmp, height);
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);
    put32(bmp, row * height);
    // 2835 pixels per metre, about 72 per inch, in both directions.
    put32(bmp, 2835);
    put32(bmp, 2835);
    put32(bmp, 0);
    put32(bmp, 0);
    // A positive height stores the rows bottom-up, so y = 0 is the picture's lowest line; each
    // pixel is blue, green, red.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bmp.push_back(static_cast<unsigned char>(x * 255 / width));  // blue
            bmp.push_back(static_cast<unsigned char>(y * 255 / height)); // green
            bmp.push_back(160);                                          // red
        }
        bmp.resize(bmp.size() + row - width * 3, 0);
    }
    std::FILE *file = std::fopen(argv[1], "wb");
    // Closing is checked too, since buffered bytes may reach the file only then.
    if (!file || std::fwrite(bmp.data(), 1, bmp.size(), file) != bmp.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "tallimo-floor-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
