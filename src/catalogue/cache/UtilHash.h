#pragma once

#include <cstdint>
#include <string_view>

namespace Velloran::UtilHash {

/// A hash over the UTF-16 form of a UTF-8 text, up to its first zero. Files of earlier runs are found by it, so it must
/// never change. Safe on any thread.
std::int32_t StringHash(std::string_view text);

}  // namespace Velloran::UtilHash
