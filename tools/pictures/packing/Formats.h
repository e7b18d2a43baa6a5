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
/// Every zip reader knows the traditional scheme.
enum class ZipCipher { Traditional, Aes256 };
std::string ZipWithPassword(const NamedFiles& files, const std::string& password,
                            ZipCipher cipher = ZipCipher::Traditional);

/// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);

}  // namespace Velloran::Pictures
