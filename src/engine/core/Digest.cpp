/*
 * Hashes the data in one OpenSSL call and pads each byte to two digits, so 0x0a gives "0a"; a
 * failed call throws.
 */
#include "engine/core/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Velloran {

std::string Md5Hex(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Velloran
