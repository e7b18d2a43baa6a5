/*
 * Encodes images as WebP, packs files into a password-protected zip archive and computes MD5
 * digests, all in memory. The library calls that can fail are checked through `Require`, which
 * turns a failure into an exception. Since that can leave a function at many points, the order in
 * which library objects are released or handed over matters throughout.
 */
#include "pictures/packing/Formats.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <webp/encode.h>
#include <zip.h>

namespace Velloran::Pictures {
namespace {

void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("Cannot {}", step));
    }
}

std::string EncodeWebp(const Image& image, bool lossless, float quality) {
    WebPConfig config;
    WebPPicture picture;
    Require(WebPConfigInit(&config) && WebPPictureInit(&picture), "set up the WebP encoder");
    config.lossless = lossless;
    config.quality = quality;
    config.method = 1;
    config.exact = 1;  // also keeps the encoder from writing to the pixels

    std::string bytes;
    // The encoder reads the caller's pixels in place, with the stride counted in pixels.
    // `WebPPictureFree` leaves them alone, as the picture did not allocate them.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.Width;
    picture.height = image.Height;
    picture.argb = const_cast<uint32_t*>(image.Pixels.data());
    picture.custom_ptr = &bytes;
    // Called for each piece of output. A plain function pointer can capture nothing, so the string
    // travels in `custom_ptr`.
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* written) {
        static_cast<std::string*>(written->custom_ptr)->append(data, data + size);
        return 1;
    };
    // The result is kept until the picture is freed, because `Require` may throw.
    const bool encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    Require(encoded, "encode a WebP image");
    return bytes;
}

}  // namespace

std::string EncodeLosslessWebp(const Image& image) {
    // In lossless mode the quality setting means effort: a higher value takes longer for a smaller
    // file, and the pixels come out the same.
    constexpr float Effort = 10;
    return EncodeWebp(image, true, Effort);
}

std::string EncodeLossyWebp(const Image& image, float quality) {
    return EncodeWebp(image, false, quality);
}

std::string ZipWithPassword(const NamedFiles& files, const std::string& password, ZipCipher cipher) {
    const zip_uint16_t method = cipher == ZipCipher::Aes256 ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
    using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Require(buffer != nullptr, "make a zip buffer");
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr, "begin a zip archive");
    // The archive takes over one reference to the buffer and drops it on closing. This second one
    // keeps the written bytes readable afterwards.
    zip_source_keep(buffer.get());

    for (const auto& [name, content] : files) {
        // The content is not copied, so `files` must stay unchanged until `zip_close` has read it.
        Source source(zip_source_buffer(archive.get(), content.data(), content.size(), 0), zip_source_free);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), 0);
        Require(index >= 0, "add a file to a zip archive");
        // The archive owns the source only once adding has succeeded; before that it must still be
        // freed here.
        std::ignore = source.release();
        Require(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, 1) == 0 &&
                    zip_file_set_encryption(archive.get(), index, method, password.c_str()) == 0,
                "protect a file in a zip archive");
    }
    Require(zip_close(archive.get()) == 0, "write a zip archive");
    // A successful close frees the archive, while a failed one leaves it to `zip_discard`. Hence
    // the release comes after the check.
    std::ignore = archive.release();

    zip_stat_t status;
    Require(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0, "open a zip buffer");
    std::string bytes(status.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    Require(read == std::ssize(bytes), "read a zip buffer");
    return bytes;
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "compute MD5");
    // Two digits for each byte, so 10 becomes `0a` and the text has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Velloran::Pictures
