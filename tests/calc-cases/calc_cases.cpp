// Runs the calculation library on cases read one per line and writes one result text per line: the program that
// the differential test (calc_differential.py) runs on this machine and, cross-built, on Windows under Wine, to
// compare the two byte for byte. It links the calculation library only.
//
//   calc-cases [INPUT [OUTPUT]]      (standard input and output when not given)
//
// A case is one line of 11 columns separated by tabs:
//   kind  decimal-symbol  group-symbol  primary-group-size  secondary-group-size  leading-zero  negative-form
//   field-1  field-2  field-3  field-4
// kind is 0 to 4 (Simple Interest, Compound Interest, Effective Rate, Amortized Loan, Remaining Balance), or 5 to 9
// for the table behind the same calculator's result (calc/schedule.h); the sizes are integers, leading-zero is 0 or
// 1 and negative-form 0 to 4 (the order of calc::NegativeForm). The texts are written with escapes so that any byte
// can be given: \\ \t \n \r and \xHH. The result is the result text, escaped the same way, or "failure" (a result
// text never is: it holds a digit). A table gives its rows' cells as shown, a tab, and the same as copied (plain),
// each with a tab between cells and a line feed after each row and escaped; or "refused" and the refusal's number.
// A table's case may have 6 more columns, the what-if entries (calc/whatif.h): extra each month, from, one-time
// extra, with, deposit, within; and after them 3 more for each of up to five rate changes: from, rate, over. It gives
// the table with them, or "wrong", the entry's number, the problem's, the payment that clears the loan and the
// change's place in the list (-1 for an entry that is not a change's); then a tab and the payoff: "payoff", its
// problem, months, extra in cents and payment.
// A line that is not a case gives "error".
// Both files are read and written as bytes, on Windows too.

#include "calculation.h"
#include "regionalsettings.h"
#include "schedule.h"
#include "whatif.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescape(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            const int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::string escape(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else
            out += c;
    }
    return out;
}

std::optional<int> integer(const std::string &text, int low, int high)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// A table's cells: a tab between cells, a line feed after each row.
std::string tableText(const std::vector<std::vector<std::string>> &cells)
{
    std::string text;
    for (const auto &row : cells) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

std::string scheduleText(const calc::Schedule &schedule, const calc::RegionalSettings &settings)
{
    if (schedule.refused())
        return "refused " + std::to_string(static_cast<int>(schedule.refusal));
    return escape(tableText(calc::scheduleCells(schedule, settings, calc::Figures::Shown))) + "\t" +
           escape(tableText(calc::scheduleCells(schedule, settings, calc::Figures::Plain)));
}

// The table with the what-if entries, and the least extra each month that pays a loan off within the years.
std::string whatIfText(const calc::Schedule &agreed, const calc::WhatIfTexts &entries,
                       const std::vector<calc::RateChangeTexts> &changes, const calc::RegionalSettings &settings)
{
    const calc::WhatIf whatIf = calc::whatIf(agreed, entries, changes);
    const calc::Payoff payoff = calc::payoffWithin(agreed, entries, changes);
    const auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    const std::string table = whatIf.refused() ? "wrong " + number(whatIf.entry) + " " + number(whatIf.problem) +
                                                     " " + number(whatIf.paidOffWith) + " " + number(whatIf.change)
                                               : scheduleText(whatIf.schedule, settings);
    return table + "\tpayoff " + number(payoff.problem) + " " + number(payoff.months) + " " +
           number(payoff.eachMonth) + " " + number(payoff.paidOffWith);
}

std::string runCase(const std::string &line)
{
    std::vector<std::string> columns(1);
    for (const char c : line) {
        if (c == '\t')
            columns.emplace_back();
        else
            columns.back() += c;
    }
    if (columns.size() != 11 && (columns.size() < 17 || columns.size() > 32 || (columns.size() - 17) % 3 != 0))
        return "error";
    std::array<std::string, 32> texts;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<std::string> text = unescape(columns[i]);
        if (!text)
            return "error";
        texts[i] = *text;
    }
    const auto kind = integer(texts[0], 0, 9), primary = integer(texts[3], 0, 99), secondary = integer(texts[4], 0, 99),
               leadingZero = integer(texts[5], 0, 1), negative = integer(texts[6], 0, 4);
    if (!kind || !primary || !secondary || !leadingZero || !negative)
        return "error";
    calc::RegionalSettings settings;
    settings.decimalSymbol = texts[1];
    settings.groupSymbol = texts[2];
    settings.primaryGroupSize = *primary;
    settings.secondaryGroupSize = *secondary;
    settings.leadingZero = *leadingZero == 1;
    settings.negativeForm = static_cast<calc::NegativeForm>(*negative);
    const calc::FieldTexts fields{texts[7], texts[8], texts[9], texts[10]};
    if (*kind >= 5 && columns.size() >= 17) {
        std::vector<calc::RateChangeTexts> changes;
        for (std::size_t i = 17; i + 2 < columns.size(); i += 3)
            changes.push_back({texts[i], texts[i + 1], texts[i + 2]});
        return whatIfText(calc::schedule(static_cast<calc::CalculatorKind>(*kind - 5), fields),
                          {texts[11], texts[12], texts[13], texts[14], texts[15], texts[16]}, changes, settings);
    }
    if (*kind >= 5)
        return scheduleText(calc::schedule(static_cast<calc::CalculatorKind>(*kind - 5), fields), settings);
    const calc::CalculationOutcome outcome =
        calc::calculate(static_cast<calc::CalculatorKind>(*kind), fields, settings);
    return outcome.failed() ? std::string("failure") : escape(outcome.text());
}

} // namespace

int main(int argc, char **argv)
{
    std::FILE *in = stdin, *out = stdout;
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc > 3) {
        std::fprintf(stderr, "usage: calc-cases [INPUT [OUTPUT]]\n");
        return 2;
    }
    if (argc > 1 && !(in = std::fopen(argv[1], "rb"))) {
        std::fprintf(stderr, "calc-cases: cannot read %s\n", argv[1]);
        return 1;
    }
    if (argc > 2 && !(out = std::fopen(argv[2], "wb"))) {
        std::fprintf(stderr, "calc-cases: cannot write %s\n", argv[2]);
        return 1;
    }
    std::string line;
    int c;
    bool pending = false;
    while ((c = std::fgetc(in)) != EOF) {
        if (c == '\n') {
            const std::string result = runCase(line) + "\n";
            std::fwrite(result.data(), 1, result.size(), out);
            line.clear();
            pending = false;
        } else {
            line += static_cast<char>(c);
            pending = true;
        }
    }
    if (pending) {
        const std::string result = runCase(line) + "\n";
        std::fwrite(result.data(), 1, result.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
