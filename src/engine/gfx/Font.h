#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/gfx/Bitmap.h"

namespace Velloran {

/// One glyph's pixels in one channel. `Offset` leads from the pen on the baseline to the lower left corner.
struct GlyphImage {
    Bitmap Pixels;
    Vec2i Offset{};
};

/// One typeface. Measures are in ems and do not depend on the size shown. Owned by Fonts; main thread only.
class Font {
public:
    /// Throws std::runtime_error when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// 0, the glyph for a missing character, when the font has none.
    unsigned GlyphOf(char32_t character) const;
    /// The one glyph into which the font joins these letters, or 0.
    unsigned LigatureOf(std::string_view letters) const;
    float Advance(unsigned glyph) const;
    /// What to add to the advance of `left` when `right` follows.
    float Kerning(char32_t left, char32_t right);

    /// Coverage at `pixelSize` pixels to the em, with the pen `shift` (0 to 1) pixels to the right. A `hinted` glyph
    /// has its horizontal strokes fitted to the pixel rows.
    GlyphImage Rasterize(unsigned glyph, float pixelSize, float shift, bool hinted);
    /// The signed distance to the outline: 128 on it, more inside.
    GlyphImage RasterizeDistanceField(unsigned glyph, float pixelSize);

private:
    struct Backend;
    std::unique_ptr<Backend> _backend;
    std::unordered_map<std::uint64_t, float> _kerning;
};

struct Glyph {
    Font* Face = nullptr;
    unsigned Index = 0;
};

/// The program's typefaces, each opened on first use. Lives in the registry; main thread only.
class Fonts {
public:
    /// Heights above and below the baseline, and of a capital or digit, in ems.
    static constexpr float Ascent = 0.975f;
    static constexpr float Descent = 0.275f;
    static constexpr float CapHeight = 0.7f;

    static Fonts& Instance();

    /// From the text face, or else from the Chinese one.
    Glyph Find(char32_t character, bool bold);
    /// A Material icon by its name, such as "arrow_back". An unknown name is logged as an error and has index 0.
    Glyph FindIcon(std::string_view name);

private:
    std::unique_ptr<Font> _regular;
    std::unique_ptr<Font> _bold;
    std::unique_ptr<Font> _fallback;
    std::unique_ptr<Font> _icons;
    std::map<std::string, unsigned, std::less<>> _iconGlyphs;
};

}  // namespace Velloran
