#pragma once

// What the fuzz targets share: stopping with a clear message when a property fails, reading the fuzzer's bytes in
// order, regional settings made from them, and an independent model of how formatFixed lays out a value.

#include "numbers.h"
#include "regionalsettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A text as a C++ string literal would show it, so that blanks, tabs and odd bytes can be told apart.
inline std::string quoted(std::string_view text, std::size_t limit = 400)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    out += '"';
    if (text.size() > limit)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// The shortest text that reads back as exactly this double, so that 0 and -0 differ.
inline std::string shown(double value)
{
    char text[64];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

inline std::string shown(std::optional<double> value)
{
    return value ? shown(*value) : std::string("no value (too large)");
}

// Two readings are the same when both have no value or both have the same double, sign of zero included.
inline bool same(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return !a && !b;
    return std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

// Stops the run with the property that failed and what shows it; libFuzzer then saves the input that did it.
[[noreturn]] inline void fail(const char *property, const std::string &details)
{
    std::fprintf(stderr, "\n==== Property failed: %s\n%s\n", property, details.c_str());
    std::fflush(stderr);
    std::abort();
}

// Reads the fuzzer's bytes from the front, in the order they lie, so that a seed can be written by hand; past the
// end every byte reads as 0.
class Bytes final {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint64_t u64()
    {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value |= std::uint64_t{byte()} << (8 * i);
        return value;
    }
    double float64()
    {
        const std::uint64_t bits = u64();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A text preceded by its length in one byte.
    std::string text()
    {
        const std::size_t length = std::min<std::size_t>(byte(), m_size - m_pos);
        std::string value(reinterpret_cast<const char *>(m_data + m_pos), length);
        m_pos += length;
        return value;
    }
    template <typename T, std::size_t N> const T &pick(const std::array<T, N> &choices) { return choices[byte() % N]; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Regional settings from the fuzzer's bytes: one byte chooses English (United States) or a mixture. A mixture has
// decimal and group symbols from a list (empty and multi-byte UTF-8 ones among them) or any bytes, group sizes
// from a list (0 turns grouping off or leaves the rest ungrouped), either leading-zero choice and every negative
// form. Layout: choice, decimal symbol (index, or 255 then a text), group symbol (likewise), primary size,
// secondary size, a byte of flags (bit 0 leading zero, the rest the negative form).
inline calc::RegionalSettings settingsFrom(Bytes &bytes, bool *englishUnitedStates = nullptr)
{
    calc::RegionalSettings settings = calc::RegionalSettings::englishUnitedStates();
    const bool english = bytes.byte() % 4 == 0;
    if (englishUnitedStates)
        *englishUnitedStates = english;
    if (english)
        return settings;

    static const std::array<const char *, 8> decimalSymbols = {".", ",", "", "\u066b", "\u00b7", "'", " ", "dec"};
    static const std::array<const char *, 9> groupSymbols = {",", ".", "",       "\u202f", "\u00a0",
                                                             "'", " ", "\u066c", "--"};
    static const std::array<int, 10> groupSizes = {0, 1, 2, 3, 4, 5, 7, 9, 100, INT_MAX};
    const auto symbol = [&bytes](const auto &choices) {
        const std::uint8_t index = bytes.byte();
        return index == 255 ? bytes.text() : std::string(choices[index % choices.size()]);
    };
    settings.decimalSymbol = symbol(decimalSymbols);
    settings.groupSymbol = symbol(groupSymbols);
    settings.primaryGroupSize = bytes.pick(groupSizes);
    settings.secondaryGroupSize = bytes.pick(groupSizes);
    const std::uint8_t flags = bytes.byte();
    settings.leadingZero = (flags & 1) != 0;
    settings.negativeForm = static_cast<calc::NegativeForm>((flags >> 1) % 5);
    return settings;
}

inline std::string describe(const calc::RegionalSettings &s)
{
    return "settings: decimal " + quoted(s.decimalSymbol) + ", group " + quoted(s.groupSymbol) + ", sizes " +
           std::to_string(s.primaryGroupSize) + "/" + std::to_string(s.secondaryGroupSize) + ", leading zero " +
           (s.leadingZero ? "yes" : "no") + ", negative form " + std::to_string(static_cast<int>(s.negativeForm));
}

// |value| rounded to the given decimals (at least 0), half away from zero, as plain digits with a period. Worked
// out from the exact decimal expansion of the double (to_chars with at least 1074 decimals writes it without
// rounding): the digits are cut after the last place kept and one is added to that place when the first digit
// cut off is 5 or more.
inline std::string roundedHalfAwayFromZero(double magnitude, int decimals)
{
    decimals = std::max(decimals, 0);
    const int exactPlaces = std::max(1100, decimals + 1);
    std::string exact(static_cast<std::size_t>(exactPlaces) + 400, '\0');
    const auto written =
        std::to_chars(exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::fixed, exactPlaces);
    exact.resize(static_cast<std::size_t>(written.ptr - exact.data()));

    const std::size_t point = exact.find('.');
    std::string kept = exact.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] < '5')
        return kept;
    for (std::size_t i = kept.size(); i-- > 0;) {
        if (kept[i] == '.')
            continue;
        if (kept[i] != '9') {
            ++kept[i];
            return kept;
        }
        kept[i] = '0';
    }
    return "1" + kept;
}

// The layout of plain rounded digits ("1234.50") by the settings, as the formatFixed contract describes it:
// groups counted from the decimal symbol, the primary size first, then the secondary size over and over (or the
// rest in one group when it is 0); the zero before the decimal symbol dropped below one when the settings say so;
// the sign in the settings' negative form, and none when every digit is zero.
inline std::string laidOut(std::string_view plain, bool negativeValue, const calc::RegionalSettings &s)
{
    const std::size_t point = plain.find('.');
    std::string_view whole = plain.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : plain.substr(point + 1);

    std::vector<std::string_view> groups; // from the right
    if (s.primaryGroupSize > 0 && !s.groupSymbol.empty()) {
        auto size = static_cast<std::size_t>(s.primaryGroupSize);
        while (size > 0 && whole.size() > size) {
            groups.push_back(whole.substr(whole.size() - size));
            whole.remove_suffix(size);
            size = static_cast<std::size_t>(std::max(s.secondaryGroupSize, 0));
        }
    }
    groups.push_back(whole);
    if (groups.size() == 1 && groups[0] == "0" && point != std::string_view::npos && !s.leadingZero)
        groups[0] = {};

    std::string number;
    for (std::size_t i = groups.size(); i-- > 0;) {
        number += groups[i];
        if (i > 0)
            number += s.groupSymbol;
    }
    if (point != std::string_view::npos) {
        number += s.decimalSymbol;
        number += fraction;
    }

    const bool negative = negativeValue && plain.find_first_of("123456789") != std::string_view::npos;
    if (!negative)
        return number;
    switch (s.negativeForm) {
    case calc::NegativeForm::Parentheses:
        return "(" + number + ")";
    case calc::NegativeForm::LeadingMinus:
        return "-" + number;
    case calc::NegativeForm::LeadingMinusBlank:
        return "- " + number;
    case calc::NegativeForm::TrailingMinus:
        return number + "-";
    case calc::NegativeForm::TrailingBlankMinus:
        return number + " -";
    }
    fail("negative form in range", std::to_string(static_cast<int>(s.negativeForm)));
}

// What formatFixed must give, worked out independently of it.
inline std::string expectedFormat(double value, int decimals, const calc::RegionalSettings &settings)
{
    if (!std::isfinite(value))
        return {};
    return laidOut(roundedHalfAwayFromZero(std::fabs(value), decimals), std::signbit(value), settings);
}

// Whether a text written under English (United States) settings has the shape -?d{1,3}(,ddd)*(.d{decimals})?,
// with no leading zero in a whole part of more than one digit.
inline bool hasEnglishShape(std::string_view text, int decimals)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i < 1 || i > 3 || (i > 1 && text[0] == '0'))
        return false;
    while (i < text.size() && text[i] == ',') {
        if (i + 4 > text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                text.begin() + static_cast<std::ptrdiff_t>(i) + 4, isDigit))
            return false;
        i += 4;
    }
    if (decimals <= 0)
        return i == text.size();
    if (i >= text.size() || text[i] != '.')
        return false;
    const std::string_view fraction = text.substr(i + 1);
    return fraction.size() == static_cast<std::size_t>(decimals) &&
           std::all_of(fraction.begin(), fraction.end(), isDigit);
}

// No text of English (United States) settings may show an infinity, a NaN or an exponent.
inline bool hasNoSpecialWords(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos &&
           lower.find('e') == std::string::npos;
}

inline std::string withoutCommas(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ',')
            out += c;
    return out;
}

// The double nearest to a number written in C's syntax (decimal, or hexadecimal after 0x), by the C library's
// strtod, which rounds correctly: infinity when it is too large for a double.
inline double nearestDouble(const std::string &text)
{
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        fail("reference text reads whole", quoted(text));
    return value;
}

} // namespace fuzz
