#pragma once

// Number parsing for the programs' command lines: the whole text must be the number, nothing else.

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "devtools/HandGestures.h"

namespace wb::app {

inline std::optional<long long> ParseInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

inline std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The hand overlay's mode by its name ("neverClose", "CloseafterClick", "CloseAfterTime", "drawOnlyHolding")
// or its number, 0 to 3.
inline std::optional<HandGestures::handType> ParseHandMode(const std::string& text) {
    using Mode = HandGestures::handType;
    constexpr std::pair<const char*, Mode> kModes[] = {{"neverClose", Mode::neverClose},
                                                       {"CloseafterClick", Mode::CloseafterClick},
                                                       {"CloseAfterTime", Mode::CloseAfterTime},
                                                       {"drawOnlyHolding", Mode::drawOnlyHolding}};
    for (size_t i = 0; i < std::size(kModes); ++i)
        if (text == kModes[i].first || text == std::to_string(i)) return kModes[i].second;
    return std::nullopt;
}

inline constexpr const char* kHandModes =
    "neverClose, CloseafterClick, CloseAfterTime or drawOnlyHolding (or 0-3)";

}  // namespace wb::app
