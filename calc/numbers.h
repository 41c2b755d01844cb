#pragma once

#include "regionalsettings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads the number at the start of a field's text.
//
// - Blanks, tabs and line feeds are ignored wherever they stand, also between digits and inside the exponent
//   ("1 000" reads as 1000).
// - Then: an optional sign, digits with at most one period as the decimal point (whatever the regional settings
//   say), and an optional exponent: E or D in either case, an optional sign and digits.
// - Reading stops at the first character that does not fit; the rest is ignored ("5%" is 5, "1,000" is 1). A text
//   with no number at its start, the empty text included, reads as 0.
// - A text beginning with &H or &O (either case) is a hexadecimal or octal integer. It has no sign and no fixed
//   width: the digits are a non-negative integer of any length, rounded to the nearest double, so &HFFFF is 65535
//   and &HFFFFFFFFFFFFFFFF is 18446744073709551615.
//
// The result is the double nearest to the number written, however many digits it has; a number too small for a
// double reads as 0 of its sign. A number too large for a double (1e400) gives no value: that is the only failure.
// Any bytes may be given, invalid UTF-8 and NULs included; the time taken is linear in the length of the text.
std::optional<double> readNumber(std::string_view text);

#ifdef CALC_COUNT_EXAMINED_BYTES
// Test hook, compiled in only when CALC_COUNT_EXAMINED_BYTES is defined (the fuzzing build does): how many times
// readNumber has looked at a byte of a text, added up over all calls. It measures the reader's work without a
// clock: each byte is looked at no more than a few times.
namespace testhooks {
extern std::size_t examinedBytes;
}
#endif

// The most decimals formatFixed writes: more than any double has (1074), so that every double can be written to
// its last digit.
constexpr int maxDecimals = 1200;

// Writes a finite value rounded to the given number of decimals (negative counts as 0, more than maxDecimals as
// maxDecimals), laid out by the regional settings: grouped integer digits, the decimal symbol, the leading zero
// below one and the negative form.
//
// The exact binary value of the double is rounded, so 2.675 (stored just below it) gives 2.67. A value exactly
// halfway between two results rounds away from zero (0.125 gives 0.13, -2.5 with no decimals gives -3). All
// integer digits are written, never an exponent (1e23 gives 99,999,999,999,999,991,611,392.00). A value that rounds
// to zero is written without a sign. A value that is not finite is not a number and gives the empty text.
std::string formatFixed(double value, int decimals, const RegionalSettings &settings);
// The same text written between a prefix and a suffix ("$ " and "", "" and " %"), built in one piece; the empty
// text still for a value that is not finite.
std::string formatFixed(double value, int decimals, const RegionalSettings &settings, std::string_view prefix,
                        std::string_view suffix);

// The most decimals fixedUnits and formatUnits take: a whole number of units of up to 18 digits fits in 64 bits.
constexpr int maxUnitDecimals = 18;

// A finite value rounded to the given number of decimals exactly as formatFixed rounds it, counted in units of its
// last place: 1647.0095 with 2 decimals gives 164701 (cents), -2.5 with none gives -3. Decimals are clamped to 0 to
// maxUnitDecimals. Nothing for a value that is not finite or whose rounded digits are more than 18.
std::optional<std::int64_t> fixedUnits(double value, int decimals);

// A whole number of units of the given decimal place written as formatFixed writes the value they make: 164701
// with 2 decimals gives "1,647.01" under English (United States) settings, 5 gives "0.05". Exact for every 64-bit
// integer, with no detour through a double. Decimals are clamped to 0 to maxUnitDecimals.
std::string formatUnits(std::int64_t units, int decimals, const RegionalSettings &settings,
                        std::string_view prefix = {}, std::string_view suffix = {});

// A count such as a number of years or of compoundings, with the fewest decimals that give back the same double
// ("12", "2.5", "0.1"), laid out by the regional settings; never an exponent. The empty text for a value that is not
// finite.
std::string formatCount(double value, const RegionalSettings &settings);

} // namespace calc
