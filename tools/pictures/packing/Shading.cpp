/*
 * Paints a drawing's cut-outs as layers of lit paper. PaintArtwork first gathers one Lighting per
 * cut-out and the distance from each pixel to a covering edge. Then, pixel by pixel, it blends the
 * lit colour into the unlit one along the light, adds shadow according to distance and puts the
 * line colour on last. Mark numbers tie the steps together: they index the lightings, and a higher
 * number lies above a lower one.
 */
#include "pictures/packing/Shading.h"

#include <algorithm>
#include <cmath>

#include "pictures/packing/Distance.h"

namespace Velloran::Pictures {
namespace {

constexpr int Whole = 256;  // shares are in fixed point
constexpr double ShadowStrength = 0.62;
constexpr double LongestShadow = 46;  // pixels
constexpr int ShadowSteps = 64;

// Red and blue share one multiplication: 255 * 256 stays below 65536, so blue cannot spill into
// red. The share must lie in 0 to 256, and the top byte is dropped. From 0x40 to 0x80 at share 64
// gives (64 * 192 + 128 * 64) / 256 = 80.
uint32_t Blend(uint32_t from, uint32_t to, uint32_t share) {
    const auto channels = [&](uint32_t mask) {
        return (((from & mask) * (Whole - share) + (to & mask) * share) / Whole) & mask;
    };
    return channels(0xff00ff) | channels(0x00ff00);
}

/// How one cut-out is lit.
struct Lighting {
    // The defaults serve entry 0, the bare paper: white throughout and both factors 0, so the
    // blending leaves it white.
    uint32_t Lit = 0xffffff, Unlit = 0xffffff, Shadow = 0xffffff, Line = InkColour.Rgb;
    int Nearest = INT32_MAX, Farthest = 0;  // its extent along the light's direction
    float ShadowStepsPerDistance = 0;
    float SharePerStep = 0;
};

int AlongLight(int x, int y) {
    return x + 2 * y;
}

std::vector<Lighting> Light(const Drawing& drawing, const Grid<uint32_t>& marks) {
    std::vector<Lighting> lightings(drawing.Marks().size() + 1);
    for (int y = 0; y < marks.Height; y += 2) {
        for (int x = 0; x < marks.Width; x += 2) {
            Lighting& lighting = lightings[marks.At(x, y)];
            lighting.Nearest = std::min(lighting.Nearest, AlongLight(x, y));
            lighting.Farthest = std::max(lighting.Farthest, AlongLight(x, y));
        }
    }
    for (size_t i = 0; i < drawing.Marks().size(); ++i) {
        const Drawing::Mark& mark = drawing.Marks()[i];
        Lighting& lighting = lightings[i + 1];
        // A cut-out that the sampling of every second pixel missed still has Nearest at INT32_MAX;
        // this makes it 0 and the extent 1 instead of negative.
        lighting.Nearest = std::min(lighting.Nearest, lighting.Farthest);
        if (mark.What != Drawing::Kind::Paint) {
            lighting.Lit = lighting.Unlit = lighting.Shadow = mark.Paint.Rgb;
            continue;
        }
        const double extent = lighting.Farthest - lighting.Nearest + 1;
        // An extent of 240 gives a shadow of 20 pixels; below 96 it stays at 8, above 552 at 46.
        const double shadowLength = std::clamp(extent / 12, 8.0, LongestShadow);
        lighting.Lit = Lighter(mark.Paint, 0.85).Rgb;
        lighting.Unlit = Darker(mark.Paint, 0.55).Rgb;
        lighting.Shadow = Darker(mark.Paint, 2).Rgb;
        lighting.Line = Mix(Darker(mark.Paint, 3.5), InkColour, 0.4).Rgb;
        lighting.SharePerStep = Whole / extent;
        lighting.ShadowStepsPerDistance = ShadowSteps / (shadowLength * DistancePerPixel);
    }
    return lightings;
}

/// From each pixel to the edge of a cut-out that lies above its own. Edges that face the light count as further away.
Distances DistancesToCover(const Grid<uint32_t>& marks) {
    constexpr uint16_t LitEdge = 9 * DistancePerPixel;
    const int width = marks.Width;
    Distances distances(width, marks.Height, FarAway);
    for (int y = 1; y < marks.Height - 1; ++y) {
        const uint32_t* row = &marks.At(0, y);
        uint16_t* distance = &distances.At(0, y);
        for (int x = 1; x < width - 1; ++x) {
            if (row[x - width] > row[x]) {
                distance[x] = 0;
            } else if (row[x - 1] > row[x] || row[x + 1] > row[x] || row[x + width] > row[x]) {
                // With a shadow of 20 pixels this edge starts at step 28 instead of 0; with one of
                // 8 pixels it casts none.
                distance[x] = LitEdge;
            }
        }
    }
    SpreadDistances(distances, marks);
    return distances;
}

}  // namespace

// The map must come from this same drawing, since its mark numbers index the lightings unchecked,
// and its two grids must be equal in size.
Image PaintArtwork(const Drawing& drawing, const AreaMap& map) {
    const std::vector<Lighting> lightings = Light(drawing, map.MarkNumbers);
    const Distances cover = DistancesToCover(map.MarkNumbers);
    uint32_t shadowShares[ShadowSteps];
    for (int step = 0; step < ShadowSteps; ++step) {
        shadowShares[step] = Whole * ShadowStrength * std::pow(1 - 1.0 * step / ShadowSteps, 2.2);
    }

    Image artwork(map.Ink.Width, map.Ink.Height);
    for (int y = 0; y < artwork.Height; ++y) {
        const uint32_t* marks = &map.MarkNumbers.At(0, y);
        const uint16_t* distance = &cover.At(0, y);
        const uint8_t* ink = &map.Ink.At(0, y);
        uint32_t* pixels = &artwork.At(0, y);
        for (int x = 0; x < artwork.Width; ++x) {
            const Lighting& lighting = lightings[marks[x]];
            const int away = (AlongLight(x, y) - lighting.Nearest) * lighting.SharePerStep;
            // Pixels that the sampling skipped can lie slightly outside the extent, hence the
            // clamp.
            uint32_t colour = Blend(lighting.Lit, lighting.Unlit, std::clamp(away, 0, Whole));
            if (const int step = distance[x] * lighting.ShadowStepsPerDistance; step < ShadowSteps) {
                colour = Blend(colour, lighting.Shadow, shadowShares[step]);
            }
            pixels[x] = Opaque | Blend(colour, lighting.Line, ink[x]);
        }
    }
    return artwork;
}

}  // namespace Velloran::Pictures
