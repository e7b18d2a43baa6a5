/*
 * Rasterises glyphs on demand, packs them into texture pages and hands out quads that point into
 * those pages. An image goes through GlyphPages::Add, which returns its place. GlyphAtlas
 * remembers that place by face, glyph, size, shift and hinting, while DigitAtlas packs ten digits
 * once and scales them to the font size asked for. The quads hold plain pointers to the pages, so
 * they must not outlive them.
 */
#include "engine/gfx/GlyphAtlas.h"

#include "engine/core/Registry.h"

namespace Velloran {
namespace {

/// Empty pixels between glyphs, so that filtering picks up nothing of a neighbour.
constexpr int Gap = 2;
constexpr float SizeStepsPerPixel = 4;
constexpr float DigitPixelSize = 64;
constexpr int DigitPageSide = 256;

}  // namespace

GlyphQuad GlyphPages::Add(const GlyphImage& image) {
    const Vec2i size(image.Pixels.Width(), image.Pixels.Height());
    // A gap is needed on both sides, so a page of 256 takes images of at most 252.
    if (image.Pixels.IsEmpty() || std::max(size.x, size.y) + 2 * Gap > _side) {
        return {};
    }
    if (_cursor.x + size.x + Gap > _side) {
        _cursor = {Gap, _cursor.y + _rowHeight + Gap};
        _rowHeight = 0;
    }
    // Comes after the row break, since the new row may no longer fit below. It also resets the
    // cursor after Clear, which leaves it where it was.
    if (_pages.empty() || _cursor.y + size.y + Gap > _side) {
        _pages.push_back(Texture::Create(Bitmap(_side, _side, PixelFormat::R8), _options));
        _cursor = {Gap, Gap};
        _rowHeight = 0;
    }
    _pages.back()->UploadRegion(_cursor.x, _cursor.y, image.Pixels);
    const auto side = static_cast<float>(_side);
    const GlyphQuad quad{Rect::FromCorners(image.Offset, image.Offset + size),
                         Rect::FromCorners(Vec2(_cursor) / side, Vec2(_cursor + size) / side), _pages.back().get()};
    _cursor.x += size.x + Gap;
    _rowHeight = std::max(_rowHeight, size.y);
    return quad;
}

GlyphAtlas& GlyphAtlas::Instance() {
    return Registry::Get<GlyphAtlas>();
}

const GlyphQuad& GlyphAtlas::Get(Glyph glyph, float pixelSize, int shiftStep, bool hinted) {
    const int sizeSteps = RoundToInt(pixelSize * SizeStepsPerPixel);
    // Sizes are rounded to quarter pixels: 13.3 gives 53 steps and is drawn at 13.25. A quad
    // without an atlas is remembered too, so an empty glyph is not rasterised again.
    const auto [entry, isNew] = _quads.try_emplace({glyph.Index, sizeSteps, shiftStep, hinted, glyph.Face});
    if (isNew) {
        entry->second = _pages.Add(glyph.Face->Rasterize(glyph.Index, static_cast<float>(sizeSteps) / SizeStepsPerPixel,
                                                         static_cast<float>(shiftStep) / ShiftSteps, hinted));
    }
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (_pages.Textures().size() > MaxPages) {
        // Both go together, as the quads point into the pages.
        _quads.clear();
        _pages.Clear();
    }
}

DigitAtlas::DigitAtlas() : _pages(DigitPageSide, {}) {
    for (char32_t character = '0'; character <= '9'; ++character) {
        const Glyph glyph = Fonts::Instance().Find(character, true);
        _digits.push_back({_pages.Add(glyph.Face->RasterizeDistanceField(glyph.Index, DigitPixelSize)),
                           glyph.Face->Advance(glyph.Index)});
    }
}

DigitAtlas& DigitAtlas::Instance() {
    return Registry::Get<DigitAtlas>();
}

std::vector<GlyphQuad> DigitAtlas::LayOut(std::string_view digits, float fontSize) const {
    std::vector<GlyphQuad> quads;
    Vec2 pen(0, -Fonts::CapHeight * fontSize / 2);
    for (const char character : digits) {
        if (character < '0' || character > '9') {
            continue;
        }
        const Digit& digit = _digits[character - '0'];
        GlyphQuad& quad = quads.emplace_back(digit.Quad);
        quad.Area = Affine::From(pen, 0, Vec2(fontSize / DigitPixelSize)).Apply(quad.Area);
        pen.x += digit.Advance * fontSize;
    }
    for (GlyphQuad& quad : quads) {
        // By now pen.x is the width of the whole number.
        quad.Area.X -= pen.x / 2;
    }
    return quads;
}

}  // namespace Velloran
