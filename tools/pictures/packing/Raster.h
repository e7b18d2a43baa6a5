#pragma once

#include <filesystem>
#include <string>

#include "pictures/drawing/Drawing.h"
#include "pictures/packing/Image.h"

// Turns drawings into square images of `size` pixels, which must be a multiple of 4.
namespace Velloran::Pictures {

/// How much ink lies on each pixel, anti-aliased.
Coverage RenderInk(const Drawing& drawing, int size);
/// For each pixel the index in `Drawing::Marks()` of the cut-out that shows there, plus 1; 0 where there is none.
Grid<uint32_t> RenderMarkNumbers(const Drawing& drawing, int size);
/// Ink on white paper.
Image RenderLineArt(const Drawing& drawing, int size);
/// A quick view of the finished picture in flat colours.
Image RenderFinished(const Drawing& drawing, int size);

/// Writes one line of text, starting at `baseline`, on an opaque image.
void Letter(Image& image, const std::string& text, const std::filesystem::path& font, double size, Point baseline,
            Colour colour);

}  // namespace Velloran::Pictures
