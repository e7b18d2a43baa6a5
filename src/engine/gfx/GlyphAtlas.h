#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"

namespace Velloran {

/// A rectangle that shows one glyph, and where in `Atlas` its pixels are.
struct GlyphQuad {
    Rect Area;
    Rect Uv;
    const Texture* Atlas = nullptr;
};

/// Packs glyph images into one-channel textures, row by row. Main thread only.
class GlyphPages {
public:
    GlyphPages(int side, TextureOptions options) : _side(side), _options(options) {}

    /// The quad is in pixels from the pen. It has no atlas when the image is empty or larger than a page.
    GlyphQuad Add(const GlyphImage& image);
    const std::vector<TexturePtr>& Textures() const { return _pages; }
    void Clear() { _pages.clear(); }

private:
    int _side;
    TextureOptions _options;
    std::vector<TexturePtr> _pages;
    Vec2i _cursor{};
    int _rowHeight = 0;
};

/// Glyphs rasterised for the pixel sizes at which they show. Lives in the registry; main thread only.
class GlyphAtlas {
public:
    /// Larger glyphs are to be stretched from this size.
    static constexpr float MaxPixelSize = 400;
    /// The pen stands on one of this many positions within a pixel.
    static constexpr int ShiftSteps = 3;

    static GlyphAtlas& Instance();

    /// The glyph's quad in pixels from the pen. It stays valid until the next Trim.
    const GlyphQuad& Get(Glyph glyph, float pixelSize, int shiftStep, bool hinted);
    /// Starts afresh when old sizes have piled up. To be called between frames.
    void Trim();

private:
    static constexpr int PageSide = 1024;
    static constexpr std::size_t MaxPages = 4;

    GlyphPages _pages{PageSide, {}};
    std::map<std::tuple<unsigned, int, int, bool, Font*>, GlyphQuad> _quads;
};

/// The digits 0 to 9 as a distance field, which the shader "DistanceField" draws sharply at every scale. For numbers
/// that are laid out once and then zoomed. Lives in the registry; main thread only.
class DigitAtlas {
public:
    DigitAtlas();
    static DigitAtlas& Instance();

    const TexturePtr& GetTexture() const { return _pages.Textures().front(); }
    /// One quad for each digit of `digits`, the number centred on the origin. Other characters are skipped.
    std::vector<GlyphQuad> LayOut(std::string_view digits, float fontSize) const;

private:
    struct Digit {
        GlyphQuad Quad;
        float Advance = 0;
    };

    GlyphPages _pages;
    std::vector<Digit> _digits;
};

}  // namespace Velloran
