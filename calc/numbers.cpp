#include "numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace calc {

#ifdef CALC_COUNT_EXAMINED_BYTES
std::size_t testhooks::examinedBytes = 0;
#endif

namespace {

// Walks a text one character at a time, stepping over the blanks, tabs and line feeds that reading ignores.
class Cursor final {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    // The next character that counts, or -1 at the end of the text.
    int peek()
    {
        for (; m_pos < m_text.size(); ++m_pos) {
#ifdef CALC_COUNT_EXAMINED_BYTES
            ++testhooks::examinedBytes;
#endif
            const char c = m_text[m_pos];
            if (c != ' ' && c != '\t' && c != '\n')
                return static_cast<unsigned char>(c);
        }
        return -1;
    }
    void advance() { ++m_pos; }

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
    int digit(int base)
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
    const double value = std::ldexp(static_cast<double>(top | (sticky ? 1U : 0U)), static_cast<int>(total - kept));
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// Significant digits beyond this many only matter as "something more": 800 covers the 767 digits that the
// closest decision between two doubles can need.
constexpr std::size_t maxSignificantDigits = 800;
// Exponents are read with this ceiling, far beyond any double, so that no digit string can overflow them.
constexpr std::int64_t exponentCeiling = 1'000'000'000'000'000;

std::optional<double> readDecimal(Cursor &cursor)
{
    bool negative = false;
    if (cursor.accept('-'))
        negative = true;
    else
        cursor.accept('+');

    // The value is 0.<digits> x 10^pointPosition, with leading zeros dropped from <digits>.
    std::string digits;
    bool moreDigits = false;
    std::int64_t pointPosition = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    for (;;) {
        const int c = cursor.peek();
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (afterPoint)
                    --pointPosition;
            } else {
                if (digits.size() < maxSignificantDigits)
                    digits.push_back(static_cast<char>(c));
                else
                    moreDigits = moreDigits || c != '0';
                if (!afterPoint)
                    ++pointPosition;
            }
        } else {
            break;
        }
        cursor.advance();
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
    if (digits.empty())
        return zero;
    const std::int64_t scale = pointPosition + exponent;
    if (scale > 309) // at least 1e309
        return std::nullopt;
    if (scale < -400) // below 1e-400, which rounds to zero
        return zero;

    // Rounding to the nearest double is left to from_chars, on a short normalised text.
    if (moreDigits)
        digits.push_back('1');
    std::string normalised = negative ? "-0." : "0.";
    normalised += digits;
    normalised += 'e';
    char exponentText[24];
    const auto written = std::to_chars(std::begin(exponentText), std::end(exponentText), scale);
    normalised.append(exponentText, written.ptr);

    double value = 0;
    const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (error == std::errc::result_out_of_range)
        return scale > 0 ? std::nullopt : std::optional<double>(zero);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// |value| rounded to the given decimals, as plain digits with a period: "1647.01", "0.50", "3".
std::string roundedDigits(double magnitude, int decimals)
{
    // A value lies exactly halfway between two results when it has exactly decimals + 1 binary places: its decimal
    // expansion then ends in a 5 at the place after the last one kept, so it is written exactly and rounded here,
    // away from zero. Every other value is rounded correctly by to_chars, whose way of breaking ties never applies.
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int binaryPlaces = mantissa == 0 ? 0 : 53 - binaryExponent - std::countr_zero(mantissa);
    const bool isTie = mantissa != 0 && binaryPlaces == decimals + 1;

    std::string text(330 + static_cast<std::size_t>(decimals), '\0');
    const int places = isTie ? decimals + 1 : decimals;
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed, places);
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
    if (!isTie)
        return text;

    // The last place is 5: drop it and carry one into the places kept.
    text.pop_back();
    if (decimals == 0)
        text.pop_back(); // the period
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == '.')
            continue;
        if (*it != '9') {
            ++*it;
            return text;
        }
        *it = '0';
    }
    return '1' + text;
}

std::string grouped(std::string_view digits, const RegionalSettings &settings)
{
    const int primary = settings.primaryGroupSize;
    const int secondary = settings.secondaryGroupSize;
    if (primary <= 0 || settings.groupSymbol.empty())
        return std::string(digits);

    std::string text;
    text.reserve(digits.size() * (1 + settings.groupSymbol.size()));
    const auto length = static_cast<std::int64_t>(digits.size());
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t toTheRight = length - i; // digits from this one to the decimal symbol
        if (i > 0 && toTheRight >= primary) {
            const bool boundary = toTheRight == primary ||
                                  (secondary > 0 && (toTheRight - primary) % secondary == 0);
            if (boundary)
                text += settings.groupSymbol;
        }
        text += digits[static_cast<std::size_t>(i)];
    }
    return text;
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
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
    if (!std::isfinite(value))
        return {};
    decimals = std::max(decimals, 0);

    const std::string digits = roundedDigits(std::fabs(value), decimals);
    const bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;

    const auto point = digits.find('.');
    std::string_view integerDigits(digits.data(), point == std::string::npos ? digits.size() : point);
    if (integerDigits == "0" && decimals > 0 && !settings.leadingZero)
        integerDigits = {};

    std::string number = grouped(integerDigits, settings);
    if (point != std::string::npos) {
        number += settings.decimalSymbol;
        number.append(digits, point + 1);
    }
    if (!negative)
        return number;

    switch (settings.negativeForm) {
    case NegativeForm::Parentheses:
        return '(' + number + ')';
    case NegativeForm::LeadingMinus:
        return '-' + number;
    case NegativeForm::LeadingMinusBlank:
        return "- " + number;
    case NegativeForm::TrailingMinus:
        return number + '-';
    case NegativeForm::TrailingBlankMinus:
        return number + " -";
    }
    return '-' + number;
}

} // namespace calc
