#pragma once

#include <string>
#include <string_view>

namespace Velloran {

/// The MD5 digest as 32 lower-case hexadecimal digits. Safe on any thread.
std::string Md5Hex(std::string_view data);

}  // namespace Velloran
