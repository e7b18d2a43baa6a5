#pragma once

#include <ranges>
#include <string_view>
#include <vector>

#include "app/util/ValueText.h"

namespace Velloran {

/// The whole numbers in a text such as "10, 5,5"; parts that are none are left out.
inline std::vector<int> ParseNumberList(std::string_view text) {
    std::vector<int> numbers;
    for (const auto range : std::views::split(text, ',')) {
        std::string_view part(range.begin(), range.end());
        part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
        if (const auto number = ParseNumber<int>(part.substr(0, part.find_last_not_of(' ') + 1))) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

}  // namespace Velloran
