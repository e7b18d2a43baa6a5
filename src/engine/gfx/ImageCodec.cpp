/*
 * Reads the type and size of WebP, JPEG and PNG files, decodes them into bitmaps and encodes
 * bitmaps as JPEG or PNG. Decode calls ReadHeader, checks the size, makes a bitmap to match and
 * has the decoder for that type write straight into it. Bitmaps hold the bottom row first while
 * the files start at the top, so the decoders and encoders flip the rows.
 */
#include "engine/gfx/ImageCodec.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

namespace Velloran::ImageCodec {
namespace {

using JpegHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

/// From this quality on, colour is stored at full resolution.
constexpr int FullChromaQuality = 80;
/// A wider image is worth the start of a second thread.
constexpr int WidestSingleThreaded = 1024;

// Frees libpng's inner state on each way out of a function. libpng wants the version set and the
// rest zeroed before its first call. A copy would free the same state twice, so there is none.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

bool IsRgbOrRgba(PixelFormat format) {
    return format == PixelFormat::RGBA32 || format == PixelFormat::RGB24;
}

bool HasAlpha(const Bitmap& bitmap) {
    return bitmap.Format() == PixelFormat::RGBA32;
}

int JpegFormat(const Bitmap& bitmap) {
    return HasAlpha(bitmap) ? TJPF_RGBA : TJPF_RGB;
}

/// libpng takes a negative stride to mean that the bottom row comes first.
png_int_32 PngStride(const Bitmap& bitmap) {
    // libpng counts the stride in components. These are single bytes in the 8-bit formats used
    // here, so the row size in bytes fits.
    return -static_cast<png_int_32>(bitmap.RowSize());
}

bool DecodeWebP(ByteView file, Bitmap& bitmap) {
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0) {
        return false;
    }
    // The options have to follow WebPInitDecoderConfig, which overwrites the whole struct.
    config.options.flip = 1;
    config.options.use_threads = bitmap.Width() > WidestSingleThreaded;
    config.output.colorspace = HasAlpha(bitmap) ? MODE_RGBA : MODE_RGB;
    // The pixels go into the bitmap's own memory, so libwebp allocates no output that would need
    // freeing. The bitmap must already have the image's size; a buffer too small makes decoding
    // fail.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {bitmap.Data().data(), static_cast<int>(bitmap.RowSize()), bitmap.Data().size()};
    return WebPDecode(file.data(), file.size(), &config) == VP8_STATUS_OK;
}

bool DecodeJpeg(ByteView file, Bitmap& bitmap) {
    const JpegHandle decoder(tjInitDecompress(), tjDestroy);
    // Pitch 0 means rows without padding. A warning, such as for a file cut short, counts as
    // failure, so no half-decoded picture is returned. The scan limit bounds the work on a
    // progressive file.
    return decoder && tjDecompress2(decoder.get(), file.data(), file.size(), bitmap.Data().data(), bitmap.Width(), 0,
                                    bitmap.Height(), JpegFormat(bitmap),
                                    TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
}

bool DecodePng(ByteView file, Bitmap& bitmap) {
    PngImage image;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        return false;
    }
    // Set after the header is read, because libpng first fills this field with the file's own
    // format. The bitmap must therefore be RGBA32, which Decode sees to for PNG.
    image.format = PNG_FORMAT_RGBA;
    return png_image_finish_read(&image, nullptr, bitmap.Data().data(), PngStride(bitmap), nullptr) != 0;
}

}  // namespace

std::optional<Header> ReadHeader(ByteView file) {
    constexpr std::size_t signatureSize = 8;
    // This also covers the two bytes looked at for JPEG below.
    if (file.size() < signatureSize) {
        return std::nullopt;
    }
    Header header;
    if (png_sig_cmp(file.data(), 0, signatureSize) == 0) {
        PngImage image;
        if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
            return std::nullopt;
        }
        header = {FileType::Png, static_cast<int>(image.width), static_cast<int>(image.height)};
    } else if (file[0] == 0xFF && file[1] == 0xD8) {
        header.Type = FileType::Jpeg;
        const JpegHandle decoder(tjInitDecompress(), tjDestroy);
        int subsampling = 0;
        int colorSpace = 0;
        // Reads the header alone; no pixels are decoded.
        if (!decoder || tjDecompressHeader3(decoder.get(), file.data(), file.size(), &header.Width, &header.Height,
                                            &subsampling, &colorSpace) != 0) {
            return std::nullopt;
        }
    } else if (WebPGetInfo(file.data(), file.size(), &header.Width, &header.Height) != 0) {
        header.Type = FileType::WebP;
    }
    return header.Width > 0 && header.Height > 0 ? std::optional(header) : std::nullopt;
}

Result<Bitmap> Decode(ByteView file, PixelFormat format, int maxSide) {
    const auto header = ReadHeader(file);
    if (!header) {
        return Failure{"Not a WebP, JPEG or PNG image"};
    }
    // Checked before the bitmap is allocated: 30000 x 30000 pixels in RGBA would take 3.6 GB. A
    // side equal to `maxSide` still passes.
    if (header->Width > maxSide || header->Height > maxSide) {
        return Failure{fmt::format("The image is too large: {} x {} pixels", header->Width, header->Height)};
    }
    // Asked for RGB, libpng would blend alpha away, where the other two drop it.
    const bool direct = IsRgbOrRgba(format) && header->Type != FileType::Png;
    // For a format the decoder cannot write, the image is decoded as RGBA32 and converted at the
    // end.
    Bitmap bitmap(header->Width, header->Height, direct ? format : PixelFormat::RGBA32);
    const auto decode = header->Type == FileType::WebP   ? DecodeWebP
                        : header->Type == FileType::Jpeg ? DecodeJpeg
                                                         : DecodePng;
    if (!decode(file, bitmap)) {
        return Failure{"The image is damaged"};
    }
    if (bitmap.Format() != format) {
        return bitmap.Converted(format);
    }
    return bitmap;
}

Result<Bytes> EncodeJpeg(const Bitmap& bitmap, int quality) {
    if (!IsRgbOrRgba(bitmap.Format())) {
        // Recurs only once, as the converted bitmap is RGB24.
        return EncodeJpeg(bitmap.Converted(PixelFormat::RGB24), quality);
    }
    const JpegHandle encoder(tjInitCompress(), tjDestroy);
    if (!encoder || bitmap.IsEmpty()) {
        return Failure{"There is no image to encode"};
    }
    // Quality 79 stores colour at half the resolution in both directions; 80 keeps all of it.
    const int subsampling = quality >= FullChromaQuality ? TJSAMP_444 : TJSAMP_420;
    // A null buffer of size 0 makes the library allocate the output itself.
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(encoder.get(), bitmap.Data().data(), bitmap.Width(), 0, bitmap.Height(), JpegFormat(bitmap),
                    &output, &size, subsampling, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP);
    // Takes the buffer over before the status is checked, so that it is freed on failure too.
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owner(output, tjFree);
    if (status != 0) {
        return Failure{tjGetErrorStr2(encoder.get())};
    }
    return Bytes(output, output + size);
}

Result<Bytes> EncodePng(const Bitmap& bitmap) {
    if (!IsRgbOrRgba(bitmap.Format())) {
        return EncodePng(bitmap.Converted(PixelFormat::RGB24));
    }
    if (bitmap.IsEmpty()) {
        return Failure{"There is no image to encode"};
    }
    PngImage image;
    image.width = bitmap.Width();
    image.height = bitmap.Height();
    image.format = HasAlpha(bitmap) ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // An upper bound computed from width, height and format, so these must be set first. The write
    // lowers `size` to the bytes really used, and the file is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.Data().data(), PngStride(bitmap), nullptr) ==
        0) {
        return Failure{image.message};
    }
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

}  // namespace Velloran::ImageCodec
