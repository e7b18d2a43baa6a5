#pragma once

#include <string>
#include <string_view>

namespace Velloran {

inline constexpr std::string_view CurrentLanguageCode = "en";
inline constexpr std::string_view CurrentRegionCode = "US";

/// The text for `term`, from the JSON files in "Translations/<language>". A term that they lack is logged as an error
/// and shown as it is.
std::string Translate(const std::string& term);

}  // namespace Velloran
