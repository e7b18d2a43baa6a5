#pragma once

#include <string>

#include <fmt/format.h>

namespace Velloran {

/// As the debug tools write sizes: "12.50MB".
inline std::string MegabytesText(float megabytes) {
    return fmt::format("{:.2f}MB", megabytes);
}

}  // namespace Velloran
