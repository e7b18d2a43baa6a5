#pragma once

#include <optional>
#include <string>

#include "pictures/drawing/Drawing.h"
#include "pictures/packing/Image.h"

// From a drawing to the files that the game downloads. Safe on any thread.
namespace Velloran::Pictures {

constexpr int LayerSize = 2048;
constexpr int ThumbnailSize = 512;

/// The content of a package before it is encoded.
struct Layers {
    /// "detail.json". An area's box is left, lowest row, right, highest row, with rows counted from the bottom edge;
    /// its number's position has y counted from the top edge.
    std::string Meta;
    Image Outline;
    /// Area k, counted from 1, has the colour k; pixels of no area are transparent.
    Image Stencil;
    std::optional<Image> Artwork;
};

Layers MakeLayers(const Drawing& drawing, bool coloured);
/// The zip archive, protected by the password that follows from `uuid` and `packageKey`.
std::string MakePackage(const Layers& layers, const std::string& uuid, const std::string& packageKey);
/// The line art as a WebP image.
std::string MakeThumbnail(const Drawing& drawing);
/// A digest that changes whenever the drawing or the packer's code does.
std::string Fingerprint(const Drawing& drawing);

}  // namespace Velloran::Pictures
