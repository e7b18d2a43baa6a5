#pragma once

#include <optional>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/Shape.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextLayout.h"

namespace Velloran {

/// The way in which a sprite appears as its fill amount grows. The radial ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// Two colours that blend along a line. Its ends are fractions of the rectangle; by default, from top to bottom.
struct Gradient {
    Color From;
    Color To;
    Vec2 Start{0, 1};
    Vec2 End{0, 0};

    static Gradient Horizontal(Color left, Color right) { return {left, right, {0, 0}, {1, 0}}; }
    bool operator==(const Gradient&) const = default;
};

struct SpriteStyle {
    /// Multiplies the tint.
    std::optional<Gradient> Shading;
    FillMethod Fill = FillMethod::LeftToRight;
    float FillAmount = 1;
    /// Fits a drawing or texture inside the rectangle without stretching it.
    bool PreserveAspect = false;
};

/// Draws sprites, textures, text and meshes, given in local coordinates, into one target. Whatever is at rest is
/// aligned with the pixel grid and rasterised for exactly its size. Lives for one pass; main thread only.
class Painter {
public:
    /// Where and how the next things are drawn.
    struct State {
        /// From local coordinates to the target's pixels.
        Affine Transform;
        /// Pixels to a unit for whatever is not scaled.
        float RestingScale = 1;
        Rect Clip;
        float Alpha = 1;
    };

    explicit Painter(RenderTarget target);

    void SetState(const State& state);

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, const SpriteStyle& style = {});
    /// With a `material`, the texture is its _MainTex.
    void DrawTexture(const Texture* texture, const Rect& rect, Color tint, const Rect& uv = WholeTexture,
                     Corners radii = {}, const Material* material = nullptr);
    void DrawText(const TextLayout& layout, Vec2 topLeft, Color color);
    /// Without a `material`, the mesh shows `texture` in its vertex colours.
    void DrawMesh(const Mesh& mesh, const Material* material, const Texture* texture, Color tint);

    /// Sends what was drawn to the device.
    void Finish();

private:
    struct Brush {
        const Material* Look = nullptr;
        const Texture* Pixels = nullptr;
        /// Whether every pixel it gives is opaque when the tint is.
        bool Opaque = false;
    };
    struct Figure {
        Shape Geometry;
        Brush Paint;
    };

    // The "frame" is local space stretched so that its unit is one pixel.
    Rect ToFrame(const Rect& rect) const;
    Rect Snapped(const Rect& area) const;
    Corners ToFrame(Corners radii) const;
    bool IsVisible(const Rect& rect, float margin, float alpha) const;

    Shape Box(const Rect& rect, Corners radii, const Rect& uv) const;
    Figure FigureOf(const Sprite& sprite, const Rect& rect) const;
    Figure IconFigure(std::string_view name, const Rect& rect) const;
    Figure PictureFigure(const Sprite& sprite, const Rect& rect) const;
    Figure GlyphFigure(Glyph glyph, float size, Vec2 pen, bool isText) const;
    Brush TextureBrush(const Texture* texture) const;
    void Add(Figure figure, Color tint);

    struct Shared;
    Shared& _shared;
    RenderTarget _target;
    DrawList _list;
    State _state;
    Vec2 _scale{1, 1};
    /// Pixels to a unit at which glyphs and drawings are rasterised.
    float _rasterScale = 1;
    Affine _frameToPixels;
    /// What the frame's origin lost by being moved onto the pixel grid.
    Vec2 _frameOffset{};
    bool _upright = true;
    bool _atRest = true;
};

}  // namespace Velloran
