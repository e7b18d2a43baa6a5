#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace Velloran {

/// The drawings "art/NAME.svg" among the resources, rasterised for the sizes at which they show. A drawing that is
/// missing or faulty is logged as an error once and is empty. Lives in the registry; main thread only.
class Artwork {
public:
    Artwork();
    ~Artwork();
    static Artwork& Instance();

    /// The width and height that the drawing gives itself.
    Vec2 SizeOf(std::string_view name);
    /// The drawing stretched to `size`, with straight alpha: for textures of the caller's own, such as patterns.
    Bitmap Rasterize(std::string_view name, Vec2i size);
    /// The same, cached and with premultiplied alpha. Valid until the next Trim; null for an empty drawing.
    const Texture* TextureOf(std::string_view name, Vec2i size);

    /// Drops the textures unused for longest while the cache is over its budget. To be called between frames.
    void Trim();

private:
    struct Drawing;
    struct Cached {
        TexturePtr Pixels;
        std::uint64_t LastUse = 0;
    };

    Drawing& Open(std::string_view name);

    std::map<std::string, std::unique_ptr<Drawing>, std::less<>> _drawings;
    std::map<std::tuple<const Drawing*, int, int>, Cached> _textures;
    std::size_t _memory = 0;
    std::uint64_t _frame = 0;
};

}  // namespace Velloran
