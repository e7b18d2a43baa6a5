#pragma once

#include <cstdint>
#include <vector>

namespace Velloran::Pictures {

/// Pixels row by row from the top.
template <typename Pixel>
struct Grid {
    Grid(int width, int height, Pixel value = {})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, value) {}

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }

    int Width;
    int Height;
    std::vector<Pixel> Pixels;
};

/// Pixels are 0xAARRGGBB, not premultiplied.
using Image = Grid<uint32_t>;
using Coverage = Grid<uint8_t>;

constexpr uint32_t Opaque = 0xff000000;

}  // namespace Velloran::Pictures
