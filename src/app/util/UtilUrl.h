#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velloran {

namespace UtilUrl {

/// The query's values by key, exactly as written: nothing is percent-decoded, and the values of a repeated key are
/// joined with commas. Nothing when `url` is not an absolute address.
std::optional<std::map<std::string, std::string>> ParseQueryString(std::string_view url);

}  // namespace UtilUrl

}  // namespace Velloran
