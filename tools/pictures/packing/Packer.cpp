#include "pictures/packing/Packer.h"

#include <algorithm>
#include <future>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "pictures/packing/ColourGroups.h"
#include "pictures/packing/Formats.h"
#include "pictures/packing/Raster.h"
#include "pictures/packing/Shading.h"

namespace Velloran::Pictures {
namespace {

constexpr size_t MostAreas = 9999;  // the game draws no more
constexpr float ArtworkQuality = 88;
constexpr float ThumbnailQuality = 85;
constexpr double ThumbnailLineGain = 1.35;  // lines of their true width look faint on a small tile

// The game reveals numbers size by size as the player zooms in, and a hint zooms in by one step for each size down to
// its area's. So all roomy areas share two sizes, which show at once, and the others spread over many, which makes the
// steps small.
constexpr int LargeFont = 28;
constexpr int MediumFont = 22;
constexpr int SmallestFont = 5;
constexpr size_t FewestFontSizes = 6;
// A label of two digits reaches this many times its font size from its centre.
constexpr double LabelReach = 1.15;

std::vector<int> FontSizesFor(const std::vector<Area>& areas) {
    std::vector<int> sizes;
    for (const Area& area : areas) {
        const int fitting = std::max(static_cast<int>(area.Depth / LabelReach), SmallestFont);
        sizes.push_back(fitting >= LargeFont ? LargeFont : std::min(fitting, MediumFont));
    }
    // In a simple picture, small areas that are alike take sizes that are still unused.
    std::set<int> used(sizes.begin(), sizes.end());
    for (int& size : sizes) {
        if (used.size() < FewestFontSizes && size < MediumFont && std::ranges::count(sizes, size) > 1) {
            while (size > SmallestFont && used.contains(size)) {
                --size;
            }
            used.insert(size);
        }
    }
    return sizes;
}

std::string Describe(const std::vector<Area>& areas, std::vector<ColourGroup> groups) {
    const std::vector<int> fontSizes = FontSizesFor(areas);
    std::vector<std::string> indices;
    for (ColourGroup& group : groups) {
        // The tutorial and the hints go through a group in this order.
        std::ranges::stable_sort(group.AreaNumbers, std::greater(), [&](uint32_t area) { return fontSizes[area - 1]; });
        indices.push_back(
            fmt::format("{}:{:06x}:{}", indices.size() + 1, group.Paint.Rgb, fmt::join(group.AreaNumbers, ",")));
    }
    std::vector<std::string> regions;
    for (const Area& area : areas) {
        regions.push_back(fmt::format("r:{}:{},{},{},{}:{}:{}.5,{}.5", regions.size() + 1, area.Left,
                                      LayerSize - 1 - area.Bottom, area.Right, LayerSize - 1 - area.Top,
                                      fontSizes[regions.size()], area.DeepestX, area.DeepestY));
    }
    return nlohmann::ordered_json{{"size", fmt::format("{0},{0}", LayerSize)},
                                  {"axis", "0,0"},
                                  {"indices", fmt::format("{}", fmt::join(indices, ";"))},
                                  {"regions", fmt::format("{}", fmt::join(regions, ";"))}}
        .dump();
}

}  // namespace

Layers MakeLayers(const Drawing& drawing, bool coloured) {
    AreaMap map = FindAreas(drawing, LayerSize);
    if (map.Areas.empty() || map.Areas.size() > MostAreas) {
        throw std::runtime_error(fmt::format("A picture needs 1 to {} areas, not {}", MostAreas, map.Areas.size()));
    }
    auto artwork = std::async(std::launch::async,
                              [&] { return coloured ? std::optional(PaintArtwork(drawing, map)) : std::nullopt; });

    Layers layers{Describe(map.Areas, GroupColours(drawing, map)), {LayerSize, LayerSize}, std::move(map.AreaNumbers)};
    std::ranges::transform(map.Ink.Pixels, layers.Outline.Pixels.begin(),
                           [](uint32_t ink) { return ink << 24 | InkColour.Rgb; });
    for (uint32_t& key : layers.Stencil.Pixels) {
        key |= key == 0 ? 0 : Opaque;
    }
    layers.Artwork = artwork.get();
    return layers;
}

std::string MakePackage(const Layers& layers, const std::string& uuid, const std::string& packageKey) {
    auto outline = std::async(std::launch::async, [&] { return EncodeLosslessWebp(layers.Outline); });
    auto stencil = std::async(std::launch::async, [&] { return EncodeLosslessWebp(layers.Stencil); });
    NamedFiles files{{"detail.json", layers.Meta}};
    if (layers.Artwork) {
        files.emplace_back(uuid + "_colored", EncodeLossyWebp(*layers.Artwork, ArtworkQuality));
    }
    files.emplace_back(uuid + "_origin", outline.get());
    files.emplace_back(uuid + "_region", stencil.get());
    return ZipWithPassword(files, Md5(uuid + packageKey));
}

std::string MakeThumbnail(const Drawing& drawing) {
    Drawing bolder = drawing;
    bolder.LineWidth *= ThumbnailLineGain;
    return EncodeLossyWebp(RenderLineArt(bolder, ThumbnailSize), ThumbnailQuality);
}

std::string Fingerprint(const Drawing& drawing) {
    std::string bytes = fmt::format("{} {}", TINTWORKS_PACKER_DIGEST, drawing.LineWidth);
    for (const Drawing::Mark& mark : drawing.Marks()) {
        bytes += fmt::format(";{} {} {}", static_cast<int>(mark.What), mark.Paint.Rgb, mark.Weight);
        for (const Path& contour : mark.Outline.Contours) {
            bytes.append(reinterpret_cast<const char*>(contour.data()), contour.size() * sizeof(Point)).append("|");
        }
    }
    return Md5(bytes);
}

}  // namespace Velloran::Pictures
