#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pictures/packing/Image.h"

// The standard formats that packages are made of. Bytes are held in strings; a failing library throws.
namespace Velloran::Pictures {

std::string EncodeLosslessWebp(const Image& image);
std::string EncodeLossyWebp(const Image& image, float quality);

/// File names with their content.
using NamedFiles = std::vector<std::pair<std::string, std::string>>;
/// A zip archive under the traditional password scheme, which every zip reader knows.
std::string ZipWithPassword(const NamedFiles& files, const std::string& password);

/// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);

}  // namespace Velloran::Pictures
