// Gathers square PNG pictures of one artwork into a Windows icon file, at build time:
//   tallimo-toicon <icon.ico> <picture.png>...
// Each picture is stored whole, as PNG, which Windows reads in icons of every size.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t bigEndian32(const Bytes &bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

void putLittleEndian(Bytes &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The PNG signature, then the header chunk (length, "IHDR", width, height) that every PNG file begins with.
bool isPng(const Bytes &bytes)
{
    static const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() > 24 && std::equal(signature.begin(), signature.end(), bytes.begin()) &&
           std::string(bytes.begin() + 12, bytes.begin() + 16) == "IHDR";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::cerr << "usage: tallimo-toicon <icon.ico> <picture.png>...\n";
        return 2;
    }
    std::vector<Bytes> pictures;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::uint32_t width = isPng(bytes) ? bigEndian32(bytes, 16) : 0;
        if (width == 0 || width > 256 || bigEndian32(bytes, 20) != width) {
            std::cerr << "tallimo-toicon: " << argv[i] << " is not a square PNG picture of at most 256 pixels\n";
            return 1;
        }
        pictures.push_back(std::move(bytes));
    }

    // The directory: its header, then one entry of 16 bytes for each picture, then the pictures themselves.
    Bytes icon;
    putLittleEndian(icon, 0, 2); // reserved
    putLittleEndian(icon, 1, 2); // an icon, not a cursor
    putLittleEndian(icon, std::uint32_t(pictures.size()), 2);
    std::uint32_t offset = 6 + 16 * std::uint32_t(pictures.size());
    for (const Bytes &picture : pictures) {
        const std::uint32_t side = bigEndian32(picture, 16);
        icon.push_back(static_cast<unsigned char>(side == 256 ? 0 : side)); // width; 0 stands for 256
        icon.push_back(static_cast<unsigned char>(side == 256 ? 0 : side)); // height
        icon.push_back(0);                                                  // no palette
        icon.push_back(0);                                                  // reserved
        putLittleEndian(icon, 1, 2);                                        // colour planes
        putLittleEndian(icon, 32, 2);                                       // bits per pixel
        putLittleEndian(icon, std::uint32_t(picture.size()), 4);
        putLittleEndian(icon, offset, 4);
        offset += std::uint32_t(picture.size());
    }
    for (const Bytes &picture : pictures)
        icon.insert(icon.end(), picture.begin(), picture.end());

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char *>(icon.data()), std::streamsize(icon.size()));
    if (!out.flush()) {
        std::cerr << "tallimo-toicon: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
