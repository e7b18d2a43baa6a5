/*
 * Rasterizes the pattern artworks into repeating textures and stores them in the config model in
 * the order of the list, so that a stored style finds its texture by position.
 */
#include "painting/render/HighlightConfigController.h"

#include <array>

#include "app/MainBus.h"
#include "app/state/ConfigModel.h"
#include "engine/gfx/Artwork.h"

namespace Velloran {
namespace {

/// The stored style is a position in this list.
constexpr std::array Patterns{"highlights/dots", "highlights/checks", "highlights/stripes", "highlights/diamonds"};
constexpr Vec2i PatternSize{64, 64};

}  // namespace

Task<> HighlightConfigController::HandOverPatterns() {
    co_await MainBus::FrameworkReady();
    std::vector<TexturePtr> textures;
    for (const char* pattern : Patterns) {
        textures.push_back(Texture::Create(Artwork::Instance().Rasterize(pattern, PatternSize),
                                           {.Wrap = WrapMode::Repeat, .Mipmaps = true}));
    }
    // Replaces the whole list at once, so no reader meets a partly filled one.
    MainBus::Get<ConfigModel>().TextureHighlights = std::move(textures);
}

}  // namespace Velloran
