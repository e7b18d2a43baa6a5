#include "engine/gfx/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Velloran {

Bitmap::Bitmap(int width, int height, PixelFormat format) : _width(width), _height(height), _format(format) {
    if (width < 0 || height < 0 || format == PixelFormat::RGB565) {
        throw std::invalid_argument("A bitmap needs a size that is not negative and 8-bit channels");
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
    Bitmap result(_width, _height, format);
    const int sourceSize = BytesPerPixel(_format);
    const int targetSize = BytesPerPixel(format);
    constexpr std::uint8_t missingChannel[] = {0, 0, 0, 255};
    std::uint8_t* target = result._data.data();
    for (const std::uint8_t *source = _data.data(), *end = source + _data.size(); source != end; source += sourceSize) {
        for (int channel = 0; channel < targetSize; ++channel) {
            *target++ = channel < sourceSize ? source[channel] : missingChannel[channel];
        }
    }
    return result;
}

void Bitmap::FlipVertically() {
    for (int y = 0; y < _height / 2; ++y) {
        std::ranges::swap_ranges(Row(y), Row(_height - 1 - y));
    }
}

}  // namespace Velloran
