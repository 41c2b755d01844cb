// Fuzzes readNumber. The input is the text itself; the blanks inserted and the characters appended for the
// properties below are chosen by a generator seeded from the text, so every run of an input does the same.
//
// Properties:
// - the value is the one an independent reader gives: the grammar of the readNumber contract walked here, and the
//   number it takes rounded by the C library's strtod (correctly rounded, also for hexadecimal);
// - removing or inserting blanks, tabs or line feeds anywhere never changes what the text reads;
// - a text followed by any characters that cannot continue its number reads the same (which characters can
//   continue depends on where the text leaves the grammar);
// - reading is linear: no byte is looked at more than a few times, and a text repeated ten times takes at most
//   ten times the looks of the text once (both after a blank, so that the whole reading rule reads them), counted
//   through the library's test hook.

#include "fuzzsupport.h"
#include "numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::fail;
using fuzz::quoted;
using fuzz::same;
using fuzz::shown;

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(unsigned char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isExponentMarker(unsigned char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Where a reader stands in the grammar once it has taken some characters (blanks aside).
enum class State {
    Start,          // nothing taken
    Ampersand,      // "&"
    Hexadecimal,    // "&H" and hexadecimal digits
    Octal,          // "&O" and octal digits
    Sign,           // "-" or "+"
    Whole,          // digits, no period yet
    PeriodOnly,     // a period but no digit yet: "." or "-."
    Fraction,       // digits and a period
    ExponentMarker, // a number and E or D
    ExponentSign,   // ... and the exponent's sign
    ExponentDigits, // ... and exponent digits
};

// Whether the character can be taken next, from the grammar of the contract: an optional sign, digits with at
// most one period, and an exponent (E or D, an optional sign, digits) once there is a digit; or &H / &O and
// digits of that base.
bool continues(State state, unsigned char c)
{
    switch (state) {
    case State::Start:
        return c == '&' || c == '-' || c == '+' || c == '.' || isDigit(c);
    case State::Ampersand:
        return c == 'h' || c == 'H' || c == 'o' || c == 'O';
    case State::Hexadecimal:
        return isHexDigit(c);
    case State::Octal:
        return c >= '0' && c <= '7';
    case State::Sign:
        return c == '.' || isDigit(c);
    case State::Whole:
        return c == '.' || isDigit(c) || isExponentMarker(c);
    case State::PeriodOnly:
        return isDigit(c);
    case State::Fraction:
        return isDigit(c) || isExponentMarker(c);
    case State::ExponentMarker:
        return c == '-' || c == '+' || isDigit(c);
    case State::ExponentSign:
    case State::ExponentDigits:
        return isDigit(c);
    }
    return false;
}

// The number at the start of a text as the grammar takes it.
struct Taken {
    State state = State::Start;
    std::size_t stop = 0; // where the first character that does not fit stands, or the length of the text
    std::string sign;     // "-", "+" or empty
    std::string mantissa; // decimal digits and the period
    std::string exponent; // the exponent's sign and digits
    std::string radixDigits;
    bool period = false; // whether the mantissa has its period
    bool digit = false;  // whether the mantissa has a digit
};

Taken take(std::string_view text)
{
    Taken t;
    for (t.stop = 0; t.stop < text.size(); ++t.stop) {
        const auto c = static_cast<unsigned char>(text[t.stop]);
        if (isBlank(c))
            continue;
        if (!continues(t.state, c))
            break;
        switch (t.state) {
        case State::Start:
            t.state = c == '&'               ? State::Ampersand
                      : c == '-' || c == '+' ? State::Sign
                      : c == '.'             ? State::PeriodOnly
                                             : State::Whole;
            if (c == '-' || c == '+')
                t.sign = static_cast<char>(c);
            else if (c != '&')
                t.mantissa += static_cast<char>(c);
            t.period = c == '.';
            t.digit = isDigit(c);
            break;
        case State::Ampersand:
            t.state = c == 'h' || c == 'H' ? State::Hexadecimal : State::Octal;
            break;
        case State::Hexadecimal:
        case State::Octal:
            t.radixDigits += static_cast<char>(c);
            break;
        case State::Sign:
        case State::PeriodOnly:
        case State::Whole:
        case State::Fraction:
            if (isExponentMarker(c)) {
                t.state = State::ExponentMarker;
            } else {
                t.mantissa += static_cast<char>(c);
                t.period = t.period || c == '.';
                t.digit = t.digit || isDigit(c);
                t.state = !t.digit ? State::PeriodOnly : t.period ? State::Fraction : State::Whole;
            }
            break;
        case State::ExponentMarker:
            t.state = isDigit(c) ? State::ExponentDigits : State::ExponentSign;
            t.exponent += static_cast<char>(c);
            break;
        case State::ExponentSign:
        case State::ExponentDigits:
            t.state = State::ExponentDigits;
            t.exponent += static_cast<char>(c);
            break;
        }
    }
    return t;
}

// Octal digits as hexadecimal ones of the same integer, for strtod.
std::string octalAsHexadecimal(std::string_view octal)
{
    std::string bits;
    for (const char c : octal)
        for (int b = 2; b >= 0; --b)
            bits += static_cast<char>('0' + (((c - '0') >> b) & 1));
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4)
        hex += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
    return hex;
}

// The value the contract gives for what was taken.
std::optional<double> expectedValue(const Taken &t)
{
    double value = 0;
    switch (t.state) {
    case State::Start:
    case State::Ampersand:
    case State::Sign:
    case State::PeriodOnly:
        return 0.0; // no number at the start
    case State::Hexadecimal:
    case State::Octal:
        value = fuzz::nearestDouble(
            "0x0" + (t.state == State::Hexadecimal ? t.radixDigits : octalAsHexadecimal(t.radixDigits)));
        break;
    case State::Whole:
    case State::Fraction:
    case State::ExponentMarker:
    case State::ExponentSign:
    case State::ExponentDigits: {
        // An exponent without digits is no exponent: "7e" and "7e+" read as 7.
        const bool exponentDigits = !t.exponent.empty() && isDigit(static_cast<unsigned char>(t.exponent.back()));
        value = fuzz::nearestDouble(t.sign + t.mantissa + (exponentDigits ? "e" + t.exponent : ""));
        break;
    }
    }
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// A small generator seeded from the input, so that the choices below are the same on every run of it.
class Generator final {
public:
    explicit Generator(std::string_view text)
    {
        m_state = 1469598103934665603ULL;
        for (const char c : text)
            m_state = (m_state ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
    char blank() { return " \t\n"[below(3)]; }

private:
    std::uint64_t m_state;
};

struct Counted {
    std::optional<double> value;
    std::size_t looks;
};

Counted readCounted(std::string_view text)
{
    const std::size_t before = calc::testhooks::examinedBytes;
    const std::optional<double> value = calc::readNumber(text);
    return {value, calc::testhooks::examinedBytes - before};
}

void checkSameReading(const char *property, std::string_view original, std::optional<double> originalValue,
                      std::string_view other)
{
    const std::optional<double> otherValue = calc::readNumber(other);
    if (!same(originalValue, otherValue))
        fail(property, quoted(original) + " reads " + shown(originalValue) + "\n" + quoted(other) + " reads " +
                           shown(otherValue));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto [value, looks] = readCounted(text);
    const Taken taken = take(text);

    const std::optional<double> expected = expectedValue(taken);
    if (!same(value, expected))
        fail("readNumber gives the double nearest to the number written",
             quoted(text) + " reads " + shown(value) + ", expected " + shown(expected) + " (number taken: " +
                 quoted(taken.sign + taken.mantissa + (taken.exponent.empty() ? "" : "e" + taken.exponent) +
                        taken.radixDigits) +
                 ")");

    Generator generator(text);

    // Blanks, tabs and line feeds are ignored wherever they stand.
    std::string withoutBlanks;
    for (const char c : text)
        if (!isBlank(static_cast<unsigned char>(c)))
            withoutBlanks += c;
    checkSameReading("removing blanks, tabs and line feeds changes nothing", text, value, withoutBlanks);
    std::string withBlanks = text;
    for (std::size_t n = 1 + generator.below(8); n > 0; --n)
        withBlanks.insert(generator.below(withBlanks.size() + 1), 1 + generator.below(3), generator.blank());
    checkSameReading("inserting blanks, tabs and line feeds changes nothing", text, value, withBlanks);

    // What follows a character that cannot continue the number does not matter.
    if (taken.stop < text.size()) {
        checkSameReading("what follows the first character that does not fit is ignored", text, value,
                         std::string_view(text).substr(0, taken.stop));
    } else {
        for (int attempt = 0; attempt < 4; ++attempt) {
            // Half of the time one of the characters that can continue a number somewhere, or is near to one.
            static constexpr char nearMissBytes[] = "&+-.,eEdDhHoO0123456789aAfFgG%$x\r\v\f\x00\xa0\xff";
            constexpr std::string_view nearMisses(nearMissBytes, sizeof nearMissBytes - 1);
            const auto c = static_cast<unsigned char>(attempt < 2 ? nearMisses[generator.below(nearMisses.size())]
                                                                  : generator.below(256));
            if (isBlank(c) || continues(taken.state, c))
                continue;
            std::string longer = text;
            longer.append(generator.below(3), generator.blank());
            longer += static_cast<char>(c);
            // Then anything: the text itself, or bytes that could start a number of their own.
            longer += attempt % 2 == 0 ? text : std::string(1 + generator.below(4), "&H1e5-.7"[generator.below(8)]);
            checkSameReading("a character that cannot continue the number ends it", text, value, longer);
        }
    }

    // Reading is linear in the length of the text.
    if (looks > 8 * size + 8)
        fail("each byte is looked at no more than a few times",
             quoted(text) + " (" + std::to_string(size) + " bytes) took " + std::to_string(looks) + " looks");
    // Typed numbers are first tried a quick way, which gives up after at most a sign, a period and 20 digits; a
    // leading blank sends a text straight to the whole reading rule, which must be linear on its own.
    std::string tenTimes = " ";
    for (int i = 0; i < 10; ++i)
        tenTimes += text;
    const std::size_t wholeRuleLooks = readCounted(" " + text).looks;
    const Counted longer = readCounted(tenTimes);
    if (longer.looks > 10 * wholeRuleLooks + 16)
        fail("a text ten times longer takes at most about ten times the work",
             quoted(text) + " took " + std::to_string(wholeRuleLooks) + " looks after a blank, ten times over " +
                 std::to_string(longer.looks));
    return 0;
}
