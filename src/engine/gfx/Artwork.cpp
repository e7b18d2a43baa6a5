/*
 * Loads SVG drawings with librsvg, renders them through cairo into bitmaps and caches the textures
 * made from them. Open keeps a Drawing for each name asked for, failed ones included, and sizes,
 * bitmaps and textures all start from it. A texture is stamped with the current frame number when
 * used, and Trim advances that number after dropping the stalest textures.
 */
#include "engine/gfx/Artwork.h"

#include <algorithm>

#include <librsvg/rsvg.h>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

namespace Velloran {
namespace {

// This is 24 MiB; one texture of MaxSide squared at 4 bytes a pixel takes 16 of them.
constexpr std::size_t Budget = 24 << 20;
constexpr int MaxSide = 2048;

std::size_t MemoryOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.Width()) * texture.Height() * BytesPerPixel(texture.Format());
}

}  // namespace

struct Artwork::Drawing {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> Document{nullptr, g_object_unref};
    Vec2 Size{};

    Bitmap RenderPremultiplied(Vec2i size) const {
        Bitmap bitmap(size.x, size.y);
        // An empty bitmap has no memory to draw into, and without a document Size is zero and
        // cannot be divided by. The result is then fully transparent.
        if (!Document || bitmap.IsEmpty()) {
            return bitmap;
        }
        const std::span<std::uint8_t> data = bitmap.Data();
        // Cairo draws straight into the bitmap's memory. Rows of 4-byte pixels without padding
        // already meet its stride alignment.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_ARGB32, size.x, size.y,
                                                static_cast<int>(bitmap.RowSize())),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
        // A drawing of 100 by 50 rendered at 200 by 200 gets the factors 2 and 4, so its
        // proportions are not kept.
        const Vec2 scale = Vec2(size) / Size;
        cairo_scale(context.get(), scale.x, scale.y);
        const RsvgRectangle viewport{0, 0, Size.x, Size.y};
        rsvg_handle_render_document(Document.get(), context.get(), &viewport, nullptr);
        // Pending drawing has to reach the memory before the loop below edits the bytes directly.
        cairo_surface_flush(surface.get());

        // Cairo keeps blue in the first byte, and the top row first.
        for (std::uint8_t *pixel = data.data(), *end = pixel + data.size(); pixel != end; pixel += sizeof(Color32)) {
            std::swap(pixel[0], pixel[2]);
        }
        bitmap.FlipVertically();
        return bitmap;
    }
};

// Defined here because destroying the map of drawings needs the complete Drawing, which the header
// only declares.
Artwork::Artwork() = default;
Artwork::~Artwork() = default;

Artwork& Artwork::Instance() {
    return Registry::Get<Artwork>();
}

Vec2 Artwork::SizeOf(std::string_view name) {
    return Open(name).Size;
}

Bitmap Artwork::Rasterize(std::string_view name, Vec2i size) {
    Bitmap bitmap = Open(name).RenderPremultiplied(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color32 pixel = bitmap.GetPixel(x, y);
            const auto divide = [&](int value) {
                // A premultiplied 64 at alpha 128 becomes 64 * 255 / 128 = 127. The lower bound of
                // 1 avoids dividing by zero where the pixel is transparent.
                return static_cast<std::uint8_t>(value * 255 / std::max<int>(pixel.A, 1));
            };
            bitmap.SetPixel(x, y, {divide(pixel.R), divide(pixel.G), divide(pixel.B), pixel.A});
        }
    }
    return bitmap;
}

const Texture* Artwork::TextureOf(std::string_view name, Vec2i size) {
    const Drawing& drawing = Open(name);
    if (!drawing.Document) {
        return nullptr;
    }
    size = glm::clamp(size, 1, MaxSide);
    // The address can serve as a key because drawings are never removed and stay in place behind
    // their unique_ptr. The size is clamped first, so widths of 3000 and 4000 share an entry.
    Cached& cached = _textures[{&drawing, size.x, size.y}];
    if (!cached.Pixels) {
        cached.Pixels = Texture::Create(drawing.RenderPremultiplied(size));
        _memory += MemoryOf(*cached.Pixels);
    }
    cached.LastUse = _frame;
    return cached.Pixels.get();
}

void Artwork::Trim() {
    while (_memory > Budget) {
        const auto oldest = std::ranges::min_element(_textures, {}, [](auto& entry) { return entry.second.LastUse; });
        // If even the oldest was used in this frame, all were, and the cache stays over budget
        // rather than lose them.
        if (oldest->second.LastUse == _frame) {
            break;
        }
        _memory -= MemoryOf(*oldest->second.Pixels);
        _textures.erase(oldest);
    }
    ++_frame;
}

Artwork::Drawing& Artwork::Open(std::string_view name) {
    if (const auto found = _drawings.find(name); found != _drawings.end()) {
        return *found->second;
    }
    // Stored before loading, so a failure stays in the map and the file is not read again.
    Drawing& drawing = *_drawings.emplace(name, std::make_unique<Drawing>()).first->second;
    const std::string file = fmt::format("art/{}.svg", name);
    if (const auto source = Resources::ReadText(file)) {
        drawing.Document.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source->data()), source->size(), nullptr));
    }
    double width = 0;
    double height = 0;
    if (drawing.Document && rsvg_handle_get_intrinsic_size_in_pixels(drawing.Document.get(), &width, &height) &&
        width > 0 && height > 0) {
        drawing.Size = Vec2(width, height);
    } else {
        // Also drops a document that parsed but has no usable size, so a Document that is set
        // implies a Size above zero.
        drawing.Document = nullptr;
        Log::Error("{} is missing, faulty or without a width and height", file);
    }
    return drawing;
}

}  // namespace Velloran
