#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Velloran {

/// "True" or "False", as logs and analytics spell them.
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

/// The decimal number that the whole text spells, or nothing. The same on every device.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// `names` counts from 0, with an empty text for a gap. A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value, std::initializer_list<std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    const std::string_view name = index < names.size() ? names.begin()[index] : "";
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// Lowers the letters A to Z.
inline std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

}  // namespace Velloran
