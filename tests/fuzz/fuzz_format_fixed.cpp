// Fuzzes formatFixed with any double, a number of decimals and regional settings of every kind.
//
// Input, byte by byte (see fuzzsupport.h for the settings; missing bytes read as 0):
//   1 byte   how the value is made: 0 any 8 bytes as a double; 1 an odd integer over 2^(decimals+1), which lies
//            exactly halfway between two results; 2 an integer over a power of ten (values such as 2.675); 3 an
//            integer times a power of two
//   1 byte   decimals: below 200 it is -2 to 9, else the next 2 bytes give -8 to 1199
//   8 bytes  the integer or the double
//   1 byte   the power, for ways 2 and 3
//   the regional settings
//
// Properties:
// - the text is the one worked out independently: the exact expansion of the double rounded half away from zero,
//   laid out by the settings (groups, decimal symbol, leading zero, negative form, no sign on zero);
// - a value that is not finite gives the empty text;
// - under English (United States) settings the text has the shape -?d{1,3}(,ddd)*.d..d with exactly the
//   decimals asked for, holds no "inf", "nan" or exponent, and reads back (readNumber, once the commas are gone)
//   as the value rounded to those decimals.

#include "fuzzsupport.h"
#include "numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::fail;
using fuzz::quoted;
using fuzz::shown;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    const int way = bytes.byte() % 4;
    const std::uint8_t decimalsByte = bytes.byte();
    int decimals = decimalsByte % 12 - 2;
    if (decimalsByte >= 200)
        decimals = (bytes.byte() | (bytes.byte() << 8)) % 1208 - 8;

    double value = 0;
    const std::uint64_t bits = bytes.u64();
    const int power = bytes.byte();
    const auto integer = static_cast<std::int64_t>(bits) >> 10; // 54 bits: exact as a double
    switch (way) {
    case 0:
        std::memcpy(&value, &bits, sizeof value);
        break;
    case 1:
        value = std::ldexp(static_cast<double>(integer | 1), -(std::max(decimals, 0) + 1));
        break;
    case 2:
        value = fuzz::nearestDouble(std::to_string(integer) + "e-" + std::to_string(power % 24));
        break;
    default:
        value = std::ldexp(static_cast<double>(integer), power * 9 - 1140);
        break;
    }

    bool english = false;
    const calc::RegionalSettings settings = fuzz::settingsFrom(bytes, &english);

    const std::string text = calc::formatFixed(value, decimals, settings);
    const std::string expected = fuzz::expectedFormat(value, decimals, settings);
    const auto context = [&] {
        return "value " + shown(value) + " with " + std::to_string(decimals) + " decimals, " +
               fuzz::describe(settings) + "\ngives    " + quoted(text) + "\nexpected " + quoted(expected);
    };
    if (text != expected)
        fail("formatFixed rounds half away from zero and lays out by the settings", context());
    if (!std::isfinite(value)) {
        if (!text.empty())
            fail("a value that is not finite gives the empty text", context());
        return 0;
    }

    if (english) {
        if (!fuzz::hasEnglishShape(text, decimals))
            fail("English (United States) text has the shape -?d{1,3}(,ddd)*.d..d", context());
        if (!fuzz::hasNoSpecialWords(text))
            fail("the text holds no inf, nan or exponent", context());
        // Read back, it is the value rounded to the decimals: the correctly rounded double of the plain digits.
        const std::optional<double> readBack = calc::readNumber(fuzz::withoutCommas(text));
        const std::string rounded = fuzz::roundedHalfAwayFromZero(std::fabs(value), decimals);
        const double roundedValue = fuzz::nearestDouble((std::signbit(value) ? "-" : "") + rounded);
        if (!readBack || *readBack != roundedValue)
            fail("the text reads back as the value rounded to the decimals",
                 context() + "\nreads back as " + shown(readBack) + ", rounded value " + rounded);
    }
    return 0;
}
