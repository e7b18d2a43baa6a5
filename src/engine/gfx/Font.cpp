/*
 * Opens font files and turns characters into glyph indices, measures and images. FreeType renders
 * into the single glyph slot of its face, while HarfBuzz shapes short buffers to find ligatures
 * and kerning; both read the same file, so a glyph index means the same to either. Measures come
 * out in ems and images in pixels. Fonts chooses the font for a character or icon, opens it on
 * first use and returns its address with the index.
 */
#include "engine/gfx/Font.h"

#include <ft2build.h>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <algorithm>
#include <array>
#include <stdexcept>

#include <hb.h>

namespace Velloran {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/truetype";
/// FreeType counts in 64ths of a pixel.
constexpr float UnitsPerPixel = 64;

// The destroying function is part of the type, so an Owned pointer stores no function pointer.
template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;
using ShapeBuffer = Owned<hb_buffer_t, hb_buffer_destroy>;

// A file that cannot be read throws before the assignment, so font stays null and the next call
// tries again.
Font& Open(std::unique_ptr<Font>& font, std::string_view file) {
    if (!font) {
        font = std::make_unique<Font>(std::filesystem::path(FontFolder) / file);
    }
    return *font;
}

GlyphImage CopyImage(const FT_GlyphSlotRec& slot) {
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    // bitmap_top is the height of the upper edge above the baseline; less the rows it gives the
    // lower edge. A top of 10 with 12 rows gives -2, which is below the baseline.
    GlyphImage image{Bitmap(width, height, PixelFormat::R8), {slot.bitmap_left, slot.bitmap_top - height}};
    for (int row = 0; row < height && width > 0; ++row) {
        // FreeType's rows run from the top here and lie pitch bytes apart, which can be more than
        // the width; the target row is counted from the bottom.
        std::copy_n(slot.bitmap.buffer + std::ptrdiff_t{row} * slot.bitmap.pitch, width,
                    image.Pixels.Row(height - 1 - row).begin());
    }
    return image;
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz reads the kerning and ligature tables, which FreeType does not.
struct Font::Backend {
    // Members are destroyed in reverse order, so the face goes before the library that it belongs
    // to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec, FT_Done_Face> Face;
    Owned<hb_font_t, hb_font_destroy> Shaper;

    // The shaper keeps its default scale, the font's design units: 500 units at 1000 to the em
    // give 0.5.
    float ToEms(hb_position_t units) const {
        return static_cast<float>(units) / static_cast<float>(Face->units_per_EM);
    }

    // Expects the buffer to hold text and leaves glyphs and their positions in its place.
    void Shape(const ShapeBuffer& buffer, std::span<const hb_feature_t> features = {}) const {
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(Shaper.get(), buffer.get(), features.data(), features.size());
    }

    bool Render(unsigned glyph, float pixelSize, float shift, FT_Int32 hinting) const {
        // Sizes go in as 64ths, so 12.5 pixels become 800; with both resolutions 0 FreeType
        // assumes 72 dpi, where a point is a pixel. Embedded bitmaps are refused because the shift
        // below needs an outline.
        if (FT_Set_Char_Size(Face.get(), 0, std::lround(pixelSize * UnitsPerPixel), 0, 0) != 0 ||
            FT_Load_Glyph(Face.get(), glyph, FT_LOAD_NO_BITMAP | hinting) != 0) {
            return false;
        }
        FT_Outline_Translate(&Face->glyph->outline, std::lround(shift * UnitsPerPixel), 0);
        return FT_Render_Glyph(Face->glyph, FT_RENDER_MODE_NORMAL) == 0;
    }
};

Font::Font(const std::filesystem::path& file) : _backend(std::make_unique<Backend>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _backend->Library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        // The library already has its owner, so it is released when this throws.
        throw std::runtime_error(fmt::format("The font {} cannot be read", file.string()));
    }
    _backend->Face.reset(face);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // The HarfBuzz font holds its own reference to the face, and the face to the blob, so both
    // locals can end here.
    _backend->Shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

unsigned Font::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(_backend->Face.get(), character);
}

unsigned Font::LigatureOf(std::string_view letters) const {
    const ShapeBuffer buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), letters.data(), static_cast<int>(letters.size()), 0, -1);
    _backend->Shape(buffer);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // A name is known if shaping leaves a single glyph. Otherwise the result is 0, the missing
    // glyph, which FindIcon reports.
    return count == 1 ? glyphs->codepoint : 0;
}

float Font::Advance(unsigned glyph) const {
    return _backend->ToEms(hb_font_get_glyph_h_advance(_backend->Shaper.get(), glyph));
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper half of the key, so AV and VA are separate entries. An
    // entry starts at 0 and stays there if shaping does not give two glyphs.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (isNew) {
        const std::array<std::uint32_t, 2> pair = {left, right};
        // A pair such as f and i could otherwise merge into one glyph, leaving no advance to
        // compare.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        const ShapeBuffer buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, -1);
        _backend->Shape(buffer, {&noLigatures, 1});
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        if (count == pair.size()) {
            // Kerning shows up as a changed advance of the first glyph: 0.55 in the pair against
            // 0.60 alone gives -0.05.
            entry->second = _backend->ToEms(positions->x_advance) - Advance(GlyphOf(left));
        }
    }
    return entry->second;
}

GlyphImage Font::Rasterize(unsigned glyph, float pixelSize, float shift, bool hinted) {
    const bool rendered = _backend->Render(glyph, pixelSize, shift, hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // The next render overwrites the slot, so the pixels are copied out at once.
    return rendered ? CopyImage(*_backend->Face->glyph) : GlyphImage{};
}

GlyphImage Font::RasterizeDistanceField(unsigned glyph, float pixelSize) {
    // Taking the distances from the coverage, not from the outline, copes with contours that overlap.
    FT_GlyphSlot slot = _backend->Face->glyph;
    // The order matters: the first render leaves coverage in the slot, and the second turns that
    // into distances.
    const bool rendered =
        _backend->Render(glyph, pixelSize, 0, FT_LOAD_NO_HINTING) && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
    return rendered ? CopyImage(*slot) : GlyphImage{};
}

Fonts& Fonts::Instance() {
    return Registry::Get<Fonts>();
}

Glyph Fonts::Find(char32_t character, bool bold) {
    Font& text = bold ? Open(_bold, "quicksand/Quicksand-Bold.ttf") : Open(_regular, "quicksand/Quicksand-Medium.ttf");
    // Index 0 means that the font lacks the character. The fallback's index is returned even when
    // it is 0 too.
    if (const unsigned index = text.GlyphOf(character)) {
        return {&text, index};
    }
    Font& fallback = Open(_fallback, "wqy/wqy-microhei.ttc");
    return {&fallback, fallback.GlyphOf(character)};
}

Glyph Fonts::FindIcon(std::string_view name) {
    Font& icons = Open(_icons, "material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    auto known = _iconGlyphs.find(name);
    if (known == _iconGlyphs.end()) {
        // Cached even when it is 0, so an unknown name is shaped and logged once.
        known = _iconGlyphs.emplace(name, icons.LigatureOf(name)).first;
        if (known->second == 0) {
            Log::Error("There is no icon named \"{}\"", name);
        }
    }
    return {&icons, known->second};
}

}  // namespace Velloran
