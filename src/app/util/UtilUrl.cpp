/*
 * Splits the query of an absolute address into a map by cutting views off the front of the text,
 * first at the fragment and the question mark, then at each "&" and "=".
 */
#include "app/util/UtilUrl.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace Velloran {
namespace {

bool HasScheme(std::string_view url) {
    // Without a colon the scheme is the whole text, which the size comparison then rejects.
    const std::string_view scheme = url.substr(0, url.find(':'));
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !scheme.empty() && scheme.size() < url.size() && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
           std::ranges::all_of(scheme, isAllowed);
}

/// Takes the text up to the first `separator` off the front of `text`, together with that separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The `min` covers a missing separator, when nothing is left to skip.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

std::optional<std::map<std::string, std::string>> UtilUrl::ParseQueryString(std::string_view url) {
    if (!HasScheme(url)) {
        return std::nullopt;
    }
    // The fragment goes first, so a "?" inside it starts no query.
    std::string_view query = TakeUntil(url, '#');
    TakeUntil(query, '?');

    std::map<std::string, std::string> values;
    while (!query.empty()) {
        std::string_view pair = TakeUntil(query, '&');
        std::string_view key;
        // Leading "=" signs are skipped: "=a=1" gives "a" the value "1". Later ones stay, so
        // "a=1=2" gives "1=2".
        while (key.empty() && !pair.empty()) {
            key = TakeUntil(pair, '=');
        }
        if (key.empty()) {
            continue;
        }
        if (const auto [entry, isNew] = values.emplace(key, pair); !isNew) {
            entry->second.append(",").append(pair);
        }
    }
    return values;
}

}  // namespace Velloran
