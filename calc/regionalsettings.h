#pragma once

#include <string>

namespace calc {

// How a negative number is written, in the five forms a desktop regional-settings panel offers.
enum class NegativeForm {
    Parentheses,        // (1.1)
    LeadingMinus,       // -1.1
    LeadingMinusBlank,  // - 1.1
    TrailingMinus,      // 1.1-
    TrailingBlankMinus, // 1.1 -
};

// The user's regional number settings, as a plain value handed to the formatter. The calculation library never
// looks them up itself: the windows read them from the system and pass them in.
struct RegionalSettings {
    std::string decimalSymbol = ".";
    // May be empty (no grouping shown) or several bytes of UTF-8, such as the narrow no-break space U+202F.
    std::string groupSymbol = ",";
    // Digits in the group next to the decimal symbol; 0 turns grouping off.
    int primaryGroupSize = 3;
    // Digits in every further group to the left (2 for Hindi (India): 12,34,567.89); 0 leaves the rest ungrouped.
    int secondaryGroupSize = 3;
    // Whether a number below one keeps its zero before the decimal symbol (0.5 or .5).
    bool leadingZero = true;
    NegativeForm negativeForm = NegativeForm::LeadingMinus;

    static RegionalSettings englishUnitedStates() { return {}; }

    friend bool operator==(const RegionalSettings &, const RegionalSettings &) = default;
};

} // namespace calc
