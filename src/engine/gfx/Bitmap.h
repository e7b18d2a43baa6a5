#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velloran {

/// The layout of a pixel. RGB565 exists on the graphics device only, never in a bitmap.
enum class PixelFormat { RGBA32, RGB24, RG16, R8, RGB565 };

constexpr int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA32:
            return 4;
        case PixelFormat::RGB24:
            return 3;
        case PixelFormat::RG16:
        case PixelFormat::RGB565:
            return 2;
        case PixelFormat::R8:
            return 1;
    }
    return 0;
}

/// One pixel with 8 bits a channel; alpha is not multiplied into the colour.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Color32&) const = default;
};

/// A rectangle of whole pixels; (X, Y) is its lower left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory. A plain value, usable on any thread.
///
/// Y runs upwards everywhere in the engine: row 0 of a bitmap, a texture, a render target and the screen is the
/// BOTTOM row, and texture coordinate (0, 0) is the lower left corner. Only the codecs turn rows over.
class Bitmap {
public:
    Bitmap() = default;
    /// Every channel starts at 0.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::RGBA32);
    Bitmap(int width, int height, Color32 fill);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    bool IsEmpty() const { return _data.empty(); }

    /// Rows from the bottom to the top, without padding.
    std::span<std::uint8_t> Data() { return _data; }
    std::span<const std::uint8_t> Data() const { return _data; }
    std::size_t RowSize() const { return static_cast<std::size_t>(_width) * BytesPerPixel(_format); }
    std::span<std::uint8_t> Row(int y) { return Data().subspan(y * RowSize(), RowSize()); }
    std::span<const std::uint8_t> Row(int y) const { return Data().subspan(y * RowSize(), RowSize()); }

    /// Colour channels that the format lacks read as 0 and alpha as 255. Outside the bitmap all four are 0.
    Color32 GetPixel(int x, int y) const;
    /// Does nothing outside the bitmap.
    void SetPixel(int x, int y, Color32 color);

    Bitmap Converted(PixelFormat format) const;
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA32;
    std::vector<std::uint8_t> _data;
};

}  // namespace Velloran
