/*
 * Finds response headers regardless of case and turns transfer states into text.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

namespace Velloran {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // Unsigned, because std::tolower is undefined for negative values other than EOF, and a plain
    // char above 127 may be negative.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : Headers) {
        if (std::ranges::equal(key, name, sameLetter)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string_view ToString(HttpState state) {
    switch (state) {
        case HttpState::Finished:
            return "Finished";
        case HttpState::Error:
            return "Error";
        case HttpState::Aborted:
            return "Aborted";
        case HttpState::ConnectionTimedOut:
            return "ConnectionTimedOut";
        case HttpState::TimedOut:
            return "TimedOut";
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return {};
}

}  // namespace Velloran
