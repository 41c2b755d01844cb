#include "numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>

namespace calc {

#ifdef CALC_COUNT_EXAMINED_BYTES
std::size_t testhooks::examinedBytes = 0;
#endif

namespace {

// Counts a look at a byte, for the test of the reader's work.
void examined()
{
#ifdef CALC_COUNT_EXAMINED_BYTES
    ++testhooks::examinedBytes;
#endif
}

// Walks a text one character at a time, stepping over the blanks, tabs and line feeds that reading ignores.
class Cursor final {
public:
    explicit Cursor(std::string_view text) : m_text(text) { skipIgnored(); }

    // The character that counts next, or -1 at the end of the text.
    int peek() const
    {
        examined();
        return m_pos < m_text.size() ? static_cast<unsigned char>(m_text[m_pos]) : -1;
    }
    void advance()
    {
        ++m_pos;
        skipIgnored();
    }

    bool accept(char c)
    {
        if (peek() != static_cast<unsigned char>(c))
            return false;
        advance();
        return true;
    }
    bool acceptEither(char lower)
    {
        return accept(lower) || accept(static_cast<char>(lower - 'a' + 'A'));
    }
    // The value of the next character as a digit of the given base, or -1 if it is none.
    int digit(int base) const
    {
        const int c = peek();
        int value = -1;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        return value < base ? value : -1;
    }

private:
    void skipIgnored()
    {
        for (; m_pos < m_text.size(); ++m_pos) {
            examined();
            if (m_text[m_pos] != ' ' && m_text[m_pos] != '\t' && m_text[m_pos] != '\n')
                return;
        }
    }
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// An integer after &H or &O: its bits, most significant first, are gathered into 64 bits plus a sticky bit for
// any non-zero bit beyond them, which is enough to round it to a double correctly whatever its length.
std::optional<double> readRadixInteger(Cursor &cursor, int base)
{
    const int bitsPerDigit = base == 16 ? 4 : 3;
    std::uint64_t top = 0;
    int kept = 0;
    std::int64_t total = 0;
    bool sticky = false;
    for (int d = cursor.digit(base); d >= 0; cursor.advance(), d = cursor.digit(base)) {
        for (int b = bitsPerDigit - 1; b >= 0; --b) {
            const unsigned bit = (static_cast<unsigned>(d) >> b) & 1U;
            if (total == 0 && bit == 0)
                continue;
            if (kept < 64) {
                top = (top << 1) | bit;
                ++kept;
            } else {
                sticky = sticky || bit != 0;
            }
            ++total;
        }
    }
    if (total > 1024)
        return std::nullopt;
    // One rounding to 64 bits' nearest double, then an exact scaling by 2^(total - kept) <= 2^960 (a multiplication
    // by a power of two, not the C library's ldexp, so that every platform gives the same double).
    const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(total - kept + 1023) << 52);
    const double value = static_cast<double>(top | (sticky ? 1U : 0U)) * scale;
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// Significant digits beyond this many only matter as "something more": 800 covers the 767 digits that the
// closest decision between two doubles can need.
constexpr std::size_t maxSignificantDigits = 800;
// Exponents are read with this ceiling, far beyond any double, so that no digit string can overflow them.
constexpr std::int64_t exponentCeiling = 1'000'000'000'000'000;

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::optional<double> readDecimal(Cursor &cursor)
{
    bool negative = false;
    if (cursor.accept('-'))
        negative = true;
    else
        cursor.accept('+');

    // The value is 0.<digits> x 10^pointPosition, with leading zeros dropped from <digits>. The first 19 digits are
    // also gathered as an integer, for the quick way below.
    std::array<char, maxSignificantDigits + 1> digits;
    std::size_t digitCount = 0;
    std::uint64_t leadingDigits = 0;
    bool moreDigits = false;
    std::int64_t pointPosition = 0;
    bool anyDigit = false;
    const auto take = [&](int c, bool afterPoint) {
        anyDigit = true;
        if (digitCount == 0 && c == '0') {
            if (afterPoint)
                --pointPosition;
            return;
        }
        if (digitCount < maxSignificantDigits) {
            digits[digitCount++] = static_cast<char>(c);
            if (digitCount <= 19)
                leadingDigits = leadingDigits * 10 + static_cast<unsigned>(c - '0');
        } else {
            moreDigits = moreDigits || c != '0';
        }
        if (!afterPoint)
            ++pointPosition;
    };
    const auto isDigit = [](int c) { return c >= '0' && c <= '9'; };
    // The digits before the period, then the period and the digits after it.
    int c = cursor.peek();
    for (; isDigit(c); cursor.advance(), c = cursor.peek())
        take(c, false);
    if (c == '.') {
        cursor.advance();
        for (c = cursor.peek(); isDigit(c); cursor.advance(), c = cursor.peek())
            take(c, true);
    }
    if (!anyDigit)
        return 0.0;

    std::int64_t exponent = 0;
    const int marker = cursor.peek();
    if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
        cursor.advance();
        const bool negativeExponent = cursor.accept('-');
        if (!negativeExponent)
            cursor.accept('+');
        for (int d = cursor.digit(10); d >= 0; cursor.advance(), d = cursor.digit(10))
            exponent = std::min(exponent * 10 + d, exponentCeiling);
        if (negativeExponent)
            exponent = -exponent;
    }

    const double zero = negative ? -0.0 : 0.0;
    if (digitCount == 0)
        return zero;
    const std::int64_t scale = pointPosition + exponent;
    if (scale > 309) // at least 1e309
        return std::nullopt;
    if (scale < -400) // below 1e-400, which rounds to zero
        return zero;

    // The quick way, for numbers as people type them: an integer of at most 53 bits times or divided by a power of
    // ten that is exact in a double is one correctly rounded operation.
    const std::int64_t powerOfTen = scale - static_cast<std::int64_t>(digitCount);
    if (digitCount <= 19 && leadingDigits <= (std::uint64_t(1) << 53) && powerOfTen >= -22 && powerOfTen <= 22) {
        const auto integer = static_cast<double>(leadingDigits);
        const double power = exactPowersOfTen[static_cast<std::size_t>(powerOfTen < 0 ? -powerOfTen : powerOfTen)];
        const double value = powerOfTen < 0 ? integer / power : integer * power;
        return negative ? -value : value;
    }

    // Otherwise from_chars rounds to the nearest double, on a short normalised text: "-0.<digits>e<scale>".
    std::array<char, 3 + maxSignificantDigits + 1 + 1 + 24> normalised;
    char *end = normalised.data();
    if (negative)
        *end++ = '-';
    *end++ = '0';
    *end++ = '.';
    end = std::copy_n(digits.data(), digitCount, end);
    if (moreDigits)
        *end++ = '1';
    *end++ = 'e';
    end = std::to_chars(end, normalised.data() + normalised.size(), scale).ptr;

    double value = 0;
    const auto result = std::from_chars(normalised.data(), end, value);
    if (result.ec == std::errc::result_out_of_range)
        return scale > 0 ? std::nullopt : std::optional<double>(zero);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// The quick way for a number as people mostly type it: an optional sign and at most 19 digits with at most one
// period, followed by the end of the text or by a character that neither continues a number nor is skipped. Gives
// false for anything else, which the whole reading rule then reads.
bool readTypedNumber(std::string_view text, double &value)
{
    const char *at = text.data();
    const char *const end = at + text.size();
    // The next character, or -1 at the end of the text.
    const auto peek = [&] {
        examined();
        return at != end ? static_cast<unsigned char>(*at) : -1;
    };
    const int sign = peek();
    const bool negative = sign == '-';
    if (sign == '-' || sign == '+')
        ++at;
    std::uint64_t integer = 0;
    std::size_t digitCount = 0, decimals = 0;
    bool period = false;
    int c = peek();
    for (; c >= 0; ++at, c = peek()) {
        if (c >= '0' && c <= '9') {
            if (++digitCount > 19)
                return false;
            integer = integer * 10 + static_cast<unsigned>(c - '0');
            decimals += period ? 1 : 0;
        } else if (c == '.' && !period) {
            period = true;
        } else {
            break;
        }
    }
    if (digitCount == 0 || integer > (std::uint64_t(1) << 53))
        return false;
    if (c >= 0 && std::string_view(" \t\neEdD").find(static_cast<char>(c)) != std::string_view::npos)
        return false;
    // An integer of at most 53 bits divided by a power of ten that is exact in a double: one correctly rounded
    // division.
    value = static_cast<double>(integer) / exactPowersOfTen[decimals];
    value = negative ? -value : value;
    return true;
}

// |value| rounded to the given decimals, as plain digits with a period ("1647.01", "0.50", "3"), written into the
// buffer, which holds at least 313 + decimals characters: the 309 integer digits of the largest double, the period,
// the decimals, one more place and a carried 1.
std::string_view roundedDigits(std::span<char> buffer, double magnitude, int decimals)
{
    // A value lies exactly halfway between two results when it has exactly decimals + 1 binary places: its decimal
    // expansion then ends in a 5 at the place after the last one kept, so it is written exactly and rounded here,
    // away from zero. Every other value is rounded correctly by to_chars, whose way of breaking ties never applies.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    // magnitude = significand x 2^-shift, exactly; a subnormal has no hidden bit and the smallest exponent.
    const std::uint64_t significand = biasedExponent == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
    const int shift = 1075 - (biasedExponent == 0 ? 1 : biasedExponent);
    const bool isTie = significand != 0 && shift - std::countr_zero(significand) == decimals + 1;

    char *const begin = buffer.data() + 1; // the first character is kept for a carry
    const int places = isTie ? decimals + 1 : decimals;
    char *end = std::to_chars(begin, buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, places).ptr;
    if (!isTie)
        return {begin, end};

    // The last place is 5: drop it and carry one into the places kept.
    --end;
    if (decimals == 0)
        --end; // the period
    for (char *digit = end - 1; digit >= begin; --digit) {
        if (*digit == '.')
            continue;
        if (*digit != '9') {
            ++*digit;
            return {begin, end};
        }
        *digit = '0';
    }
    *buffer.data() = '1';
    return {buffer.data(), end};
}

// Where the integer digits get a group symbol: before the digit at `first`, then every `step` digits, `count` times
// in all; the primary group stands next to the decimal symbol and the secondary groups to its left.
struct GroupSymbols {
    std::size_t count = 0;
    std::size_t first = 0;
    std::size_t step = 0;
};

GroupSymbols groupSymbolsFor(std::size_t integerLength, const RegionalSettings &settings)
{
    const auto primary = static_cast<std::size_t>(std::max(settings.primaryGroupSize, 0));
    const auto secondary = static_cast<std::size_t>(std::max(settings.secondaryGroupSize, 0));
    if (primary == 0 || settings.groupSymbol.empty() || integerLength <= primary)
        return {};
    const std::size_t rest = integerLength - primary;
    const std::size_t count = secondary == 0 ? 1 : (rest + secondary - 1) / secondary;
    return {count, rest - (count - 1) * secondary, secondary};
}

// Writes a piece of the text. Pieces are a few bytes long, where a plain loop beats a call to memcpy.
char *put(char *out, std::string_view piece)
{
    for (const char c : piece)
        *out++ = c;
    return out;
}

// Lays a number out by the regional settings: the integer digits grouped, the decimal symbol and the decimals
// (none without decimals), the leading zero below one and the negative form, between the prefix and the suffix.
std::string layOut(std::string_view integerDigits, std::string_view decimalDigits, bool negative,
                   const RegionalSettings &settings, std::string_view prefix, std::string_view suffix)
{
    const std::size_t places = decimalDigits.size();
    if (integerDigits == "0" && places > 0 && !settings.leadingZero)
        integerDigits = {};

    std::string_view signBefore, signAfter;
    if (negative) {
        switch (settings.negativeForm) {
        case NegativeForm::Parentheses:
            signBefore = "(";
            signAfter = ")";
            break;
        case NegativeForm::LeadingMinus:
            signBefore = "-";
            break;
        case NegativeForm::LeadingMinusBlank:
            signBefore = "- ";
            break;
        case NegativeForm::TrailingMinus:
            signAfter = "-";
            break;
        case NegativeForm::TrailingBlankMinus:
            signAfter = " -";
            break;
        }
    }

    // The text is measured first and then written in place: one string, and most fit in it with no allocation.
    const GroupSymbols groups = groupSymbolsFor(integerDigits.size(), settings);
    const std::size_t length =
        prefix.size() + signBefore.size() + integerDigits.size() + groups.count * settings.groupSymbol.size() +
        (places > 0 ? settings.decimalSymbol.size() + places : 0) + signAfter.size() + suffix.size();
    std::string text(length, '\0');
    char *out = put(text.data(), prefix);
    out = put(out, signBefore);
    for (std::size_t i = 0, next = groups.first, left = groups.count; i < integerDigits.size(); ++i) {
        if (left > 0 && i == next) {
            out = put(out, settings.groupSymbol);
            next += groups.step;
            --left;
        }
        *out++ = integerDigits[i];
    }
    if (places > 0) {
        out = put(out, settings.decimalSymbol);
        out = put(out, decimalDigits);
    }
    out = put(out, signAfter);
    put(out, suffix);
    return text;
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    if (double typed = 0; readTypedNumber(text, typed))
        return typed;
    Cursor cursor(text);
    if (cursor.accept('&')) {
        if (cursor.acceptEither('h'))
            return readRadixInteger(cursor, 16);
        if (cursor.acceptEither('o'))
            return readRadixInteger(cursor, 8);
        return 0.0;
    }
    return readDecimal(cursor);
}

std::string formatFixed(double value, int decimals, const RegionalSettings &settings)
{
    return formatFixed(value, decimals, settings, {}, {});
}

std::string formatFixed(double value, int decimals, const RegionalSettings &settings, std::string_view prefix,
                        std::string_view suffix)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::clamp(decimals, 0, maxDecimals);

    // The digits are written on the stack, unless so many decimals are asked for that they need the heap.
    std::array<char, 400> local;
    std::string large;
    std::span<char> buffer(local);
    if (const std::size_t room = 313 + static_cast<std::size_t>(decimals); room > local.size()) {
        large.resize(room);
        buffer = large;
    }
    const std::string_view digits = roundedDigits(buffer, std::fabs(value), decimals);
    const bool negative =
        std::signbit(value) && std::any_of(digits.begin(), digits.end(), [](char c) { return c > '0'; });

    // The rounded digits have exactly `decimals` places after the period, and no period without decimals.
    const auto places = static_cast<std::size_t>(decimals);
    const std::string_view integerDigits = digits.substr(0, places > 0 ? digits.size() - places - 1 : digits.size());
    const std::string_view decimalDigits = digits.substr(digits.size() - places);
    return layOut(integerDigits, decimalDigits, negative, settings, prefix, suffix);
}

std::optional<std::int64_t> fixedUnits(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    decimals = std::clamp(decimals, 0, maxUnitDecimals);
    // Rounded by the very digits that formatFixed writes, so that the two never disagree.
    std::array<char, 400> buffer;
    const std::string_view digits = roundedDigits(buffer, std::fabs(value), decimals);
    std::int64_t units = 0;
    int count = 0;
    for (const char c : digits) {
        if (c == '.')
            continue;
        if (units == 0 && c == '0')
            continue;
        if (++count > 18)
            return std::nullopt;
        units = units * 10 + (c - '0');
    }
    return std::signbit(value) ? -units : units;
}

std::string formatUnits(std::int64_t units, int decimals, const RegionalSettings &settings, std::string_view prefix,
                        std::string_view suffix)
{
    const auto places = static_cast<std::size_t>(std::clamp(decimals, 0, maxUnitDecimals));
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::array<char, 20> written;
    const char *writtenEnd = std::to_chars(written.data(), written.data() + written.size(), magnitude).ptr;
    const auto length = static_cast<std::size_t>(writtenEnd - written.data());
    // Zeros in front where there are no more digits than decimals, so that 5 cents are "0" and "05".
    std::array<char, 40> padded;
    const std::size_t zeros = length <= places ? places + 1 - length : 0;
    std::fill_n(padded.data(), zeros, '0');
    std::copy_n(written.data(), length, padded.data() + zeros);
    const std::string_view digits(padded.data(), zeros + length);
    return layOut(digits.substr(0, digits.size() - places), digits.substr(digits.size() - places), units < 0, settings,
                  prefix, suffix);
}

std::string formatCount(double value, const RegionalSettings &settings)
{
    if (!std::isfinite(value))
        return {};
    // The shortest digits that read back as the same double, never with an exponent.
    std::array<char, 400> buffer;
    const char *end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed).ptr;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t period = digits.find('.');
    const std::string_view integerDigits = digits.substr(0, period);
    const std::string_view decimalDigits =
        period == std::string_view::npos ? std::string_view() : digits.substr(period + 1);
    return layOut(integerDigits, decimalDigits, std::signbit(value) && value != 0, settings, {}, {});
}

} // namespace calc
