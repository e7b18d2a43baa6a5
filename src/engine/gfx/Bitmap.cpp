/*
 * Stores pixels as tightly packed rows and converts them between formats. The size and format
 * fixed at construction give the length of the buffer, and all row and pixel offsets follow from
 * them. The 8-bit formats hold the leading channels of RGBA, so a pixel is read or written by
 * copying its first few bytes. Conversion to 16 bits takes a separate dithering path that reads
 * RGBA32 rows.
 */
#include "engine/gfx/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Velloran {
namespace {

/// Packs a row of RGBA pixels into 16 bits each, with a fine grain in place of the bands that smooth shading would get.
void DitherRow(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, std::uint16_t y) {
    // Steps that spread the thresholds evenly over any few neighbouring pixels, in 65,536ths.
    constexpr std::uint16_t stepX = 49472;
    constexpr std::uint16_t stepY = 37345;
    // Sums wrap at 65,536, so row 2 starts at 74,690 - 65,536 = 9,154. The product is unsigned
    // because high rows would overflow an int.
    auto phase = static_cast<std::uint16_t>(y * static_cast<unsigned>(stepY));
    for (std::size_t x = 0; x < target.size() / 2; ++x, phase += stepX) {
        std::uint32_t rgba = 0;
        std::memcpy(&rgba, &source[x * 4], sizeof rgba);
        // The threshold decides which way a value rounds: 100 on a scale to 31 is 3100 / 255,
        // which gives 12 with threshold 0 and 3354 / 255 = 13 with 254. The cap at 254 keeps 0 at
        // 0 and 255 at the highest level.
        const auto level = [threshold = std::min(phase >> 8, 254)](std::uint8_t channel, int highest) {
            return static_cast<std::uint16_t>(channel * highest + threshold) / 255;
        };
        // On a little-endian machine red is the lowest byte, and the 8-bit parameter cuts off the
        // channels above the wanted one.
        const auto packed =
            static_cast<std::uint16_t>(level(rgba, 31) << 11 | level(rgba >> 8, 63) << 5 | level(rgba >> 16, 31));
        std::memcpy(&target[x * 2], &packed, sizeof packed);
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : _width(width), _height(height), _format(format) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("A bitmap needs a size that is not negative");
    }
    _data.resize(RowSize() * height);
}

Bitmap::Bitmap(int width, int height, Color32 fill) : Bitmap(width, height) {
    for (std::size_t offset = 0; offset < _data.size(); offset += sizeof fill) {
        std::memcpy(&_data[offset], &fill, sizeof fill);
    }
}

Color32 Bitmap::GetPixel(int x, int y) const {
    if (!Contains(x, y)) {
        return {};
    }
    const std::size_t size = BytesPerPixel(_format);
    Color32 color{0, 0, 0, 255};
    std::memcpy(&color, &Row(y)[x * size], size);
    return color;
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    if (Contains(x, y)) {
        const std::size_t size = BytesPerPixel(_format);
        std::memcpy(&Row(y)[x * size], &color, size);
    }
}

Bitmap Bitmap::Converted(PixelFormat format) const {
    if (format == _format) {
        return *this;
    }
    if (_format == PixelFormat::RGB565) {
        throw std::invalid_argument("A 16-bit bitmap can only be uploaded");
    }
    // DitherRow reads 4 bytes a pixel, so narrower formats are widened first.
    if (format == PixelFormat::RGB565 && _format != PixelFormat::RGBA32) {
        return Converted(PixelFormat::RGBA32).Converted(format);
    }
    Bitmap result(_width, _height, format);
    if (format == PixelFormat::RGB565) {
        for (int y = 0; y < _height; ++y) {
            DitherRow(Row(y), result.Row(y), static_cast<std::uint16_t>(y));
        }
        return result;
    }
    const int sourceSize = BytesPerPixel(_format);
    const int targetSize = BytesPerPixel(format);
    constexpr std::uint8_t missingChannel[] = {0, 0, 0, 255};
    std::uint8_t* target = result._data.data();
    // From RG16 to RGBA32 the pixel 10, 20 becomes 10, 20, 0, 255. From RGBA32 to R8 just the
    // first byte is kept and the step skips the rest.
    for (const std::uint8_t *source = _data.data(), *end = source + _data.size(); source != end; source += sourceSize) {
        for (int channel = 0; channel < targetSize; ++channel) {
            *target++ = channel < sourceSize ? source[channel] : missingChannel[channel];
        }
    }
    return result;
}

void Bitmap::FlipVertically() {
    // With 5 rows, 0 swaps with 4 and 1 with 3, while the middle row stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::ranges::swap_ranges(Row(y), Row(_height - 1 - y));
    }
}

}  // namespace Velloran
