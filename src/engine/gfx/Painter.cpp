/*
 * Turns sprites, textures, text and meshes into draws and collects them in a list that Finish
 * submits. SetState splits the transform in two: local units times the scale give the frame, where
 * shapes are built and snapped to whole pixels, and _frameToPixels carries them on to the target.
 * The Draw methods skip what cannot be seen, build a Figure of geometry and brush in the frame,
 * and hand it to Add, which applies the rest of the transform, the tint and the alpha. DrawMesh
 * alone bypasses the frame and passes the whole transform to the list.
 */
#include "engine/gfx/Painter.h"

#include <numbers>

#include "engine/core/Registry.h"
#include "engine/gfx/Artwork.h"

namespace Velloran {
namespace {

constexpr float Tolerance = 1e-3f;
constexpr float LeastVisibleAlpha = 0.5f / 255;
/// From this many pixels on, drawing an opaque area without blending is worth a draw call of its own.
constexpr float LargeArea = 128 * 128;
constexpr float SmallestRasterZoom = 0.25f;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

Color Multiply(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

// Halves go up for negative values too, where std::round would go away from zero: -0.5 becomes 0,
// so shapes keep their spacing across the origin.
Vec2 RoundHalfUp(Vec2 point) {
    return glm::floor(point + 0.5f);
}

float AreaOf(std::span<const ColoredVertex> triangles) {
    float area = 0;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const Vec2 a = triangles[first + 1].Position - triangles[first].Position;
        const Vec2 b = triangles[first + 2].Position - triangles[first].Position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::Anticlockwise;
}

/// The direction in which a linear fill grows.
Vec2 DirectionOf(FillMethod method) {
    // Indexed by the enum's value, so the order must follow FillMethod and callers rule out the
    // radial methods first.
    constexpr Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return directions[static_cast<int>(method)];
}

// Moves the edge that the fill grows towards. For x from 0 to 100 at 0.3, 70 are missing:
// direction (1, 0) leaves 0 to 30, and (-1, 0) leaves 70 to 100.
Rect FilledPart(const Rect& rect, const SpriteStyle& style) {
    const Vec2 missing = DirectionOf(style.Fill) * rect.Size() * (1 - style.FillAmount);
    return Rect::FromCorners(rect.Min() - glm::min(missing, 0.0f), rect.Max() - glm::max(missing, 0.0f));
}

// A radial fill starts at a quarter turn: at 0.25, clockwise covers 0 to 90 degrees and
// anticlockwise 90 to 180. A linear one is cut at its front, which for 0 to 100 at 0.3 is 50 - 20
// = 30.
void CutToFill(Shape& shape, const Rect& area, const SpriteStyle& style) {
    if (IsRadial(style.Fill)) {
        const float sweep = FullTurn * style.FillAmount;
        const float from = FullTurn / 4 - (style.Fill == FillMethod::Clockwise ? sweep : 0);
        shape.CutSector(area.Center(), from, from + sweep);
    } else {
        const Vec2 direction = DirectionOf(style.Fill);
        shape.Cut(area.Center() + direction * area.Size() * (style.FillAmount - 0.5f), -direction);
    }
}

void Shade(Shape& shape, const Rect& area, const Gradient& gradient) {
    const Vec2 line = gradient.End - gradient.Start;
    for (auto* triangles : {&shape.Core, &shape.Rim}) {
        for (ColoredVertex& vertex : *triangles) {
            const Vec2 place = (vertex.Position - area.Min()) / area.Size();
            // The projection on the gradient line is 0 at Start and 1 at End. The lower bound
            // avoids a division by zero when both coincide; everything then takes From.
            const float along = glm::dot(place - gradient.Start, line) / std::max(glm::dot(line, line), Tolerance);
            vertex.Tint = Multiply(vertex.Tint, Lerp(gradient.From, gradient.To, Clamp01(along)));
        }
    }
}

}  // namespace

/// The materials of all painters.
struct Painter::Shared {
    Material Solid{Shader::Find("Solid")};
    Material Textured{Shader::Find("Textured")};
    Material Premultiplied{Shader::Find("Premultiplied"), BlendMode::Premultiplied};
    Material Glyph{Shader::Find("Glyph")};
};

Painter::Painter(RenderTarget target) : _shared(Registry::Get<Shared>()), _target(target) {
    SetState({.Clip = target.Bounds()});
}

void Painter::SetState(const State& state) {
    _state = state;
    const Affine& transform = state.Transform;
    _scale = {glm::length(transform.AxisX), glm::length(transform.AxisY)};
    // Written as a negation so that NaN is caught too. Zero alpha makes the Draw methods add
    // nothing, so the derived values left from before are not used.
    if (!(_scale.x > 0 && _scale.y > 0)) {
        _state.Alpha = 0;
        return;
    }
    _frameToPixels = {transform.AxisX / _scale.x, transform.AxisY / _scale.y, transform.Origin};
    _upright = std::abs(_frameToPixels.AxisX.y) < Tolerance && std::abs(_frameToPixels.AxisY.x) < Tolerance;

    // Whatever is being scaled is rasterised in a few steps of size, and moves freely between the pixels.
    const Vec2 zoom = _scale / state.RestingScale;
    const bool unscaled = std::abs(zoom.x - 1) < Tolerance && std::abs(zoom.y - 1) < Tolerance;
    const float largestZoom = std::max({zoom.x, zoom.y, SmallestRasterZoom});
    // Rounds the zoom up to the next half power of two, so a running animation reuses rasters and
    // shrinks rather than enlarges them: 1.2 gives 1.41 and 1.5 gives 2.
    _rasterScale = state.RestingScale * (unscaled ? 1 : std::exp2(std::ceil(2 * std::log2(largestZoom)) / 2));
    _atRest = _upright && unscaled;
    _frameOffset = {};
    if (_atRest) {
        // With a whole origin, whole frame coordinates land on whole pixels. The lost fraction,
        // such as 0.3 of 10.3, moves into the frame so that rounding still sees it; upright axes
        // are 1 or -1, so applying them also inverts them.
        _frameToPixels.Origin = RoundHalfUp(transform.Origin);
        _frameOffset = _frameToPixels.ApplyToVector(transform.Origin - _frameToPixels.Origin);
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, const SpriteStyle& style) {
    if (style.FillAmount <= 0 || !IsVisible(rect, sprite.Thickness, tint.A)) {
        return;
    }
    Rect shown = rect;
    if (const Vec2 native = style.PreserveAspect ? sprite.NativeSize() : Vec2(0); native.x > 0) {
        shown = Rect::Around(rect.Center(), native * std::min(rect.Width / native.x, rect.Height / native.y));
    }
    // A bar keeps its rounded end as it grows; everything else is cut off.
    const bool partial = style.FillAmount < 1;
    const bool grows = partial && sprite.Type == Sprite::Kind::Box && !IsRadial(style.Fill);
    Figure figure = FigureOf(sprite, grows ? FilledPart(shown, style) : shown);
    if (partial && !grows) {
        CutToFill(figure.Geometry, Snapped(ToFrame(shown)), style);
    }
    if (style.Shading) {
        Shade(figure.Geometry, ToFrame(shown), *style.Shading);
        // A translucent end needs blending, so the core may no longer be drawn opaque.
        figure.Paint.Opaque &= style.Shading->From.A >= 1 && style.Shading->To.A >= 1;
    }
    Add(std::move(figure), tint);
}

void Painter::DrawTexture(const Texture* texture, const Rect& rect, Color tint, const Rect& uv, Corners radii,
                          const Material* material) {
    if (IsVisible(rect, 0, tint.A) && (!texture || texture->IsAlive())) {
        const Brush brush =
            material ? Brush{material, texture, material->Blend() == BlendMode::Opaque} : TextureBrush(texture);
        Add({Box(rect, radii, uv), brush}, tint);
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 topLeft, Color color) {
    // The text moves by whole pixels, so its glyphs keep their looks while it scrolls.
    const Vec2 origin = Snapped(ToFrame(Rect{topLeft.x, topLeft.y, 0, 0})).Min();
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const CharacterStyle& style = glyph.Character.Style;
        const Rect bounds = Rect::Around(topLeft + glyph.Pen, Vec2(style.Size));
        // Spaces and control characters have nothing to draw. The margin of one font size allows
        // for glyphs that reach outside their bounds.
        if (glyph.Character.Code > U' ' && IsVisible(bounds, style.Size, color.A)) {
            Add(GlyphFigure(glyph.Shape, style.Size, origin + glyph.Pen * _scale, true),
                style.Tint ? style.Tint->WithAlpha(style.Tint->A * color.A) : color);
        }
    }
}

void Painter::DrawMesh(const Mesh& mesh, const Material* material, const Texture* texture, Color tint) {
    tint.A *= _state.Alpha;
    if (tint.A < LeastVisibleAlpha || (texture && !texture->IsAlive())) {
        return;
    }
    const Material& look = material ? *material : *TextureBrush(texture).Look;
    // Without blending, a faded mesh would show at full strength.
    const BlendMode blend = look.Blend() == BlendMode::Opaque && tint.A < 1 ? BlendMode::Alpha : look.Blend();
    _list.AddMesh(mesh, look, {_state.Transform, tint, texture, blend, _state.Clip});
}

void Painter::Finish() {
    // The queued draws use atlas and artwork textures, so they go out before those caches are
    // trimmed.
    _list.Submit(_target);
    GlyphAtlas::Instance().Trim();
    Artwork::Instance().Trim();
}

Rect Painter::ToFrame(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() * _scale + _frameOffset, rect.Max() * _scale + _frameOffset);
}

/// Rounds the size by itself, so that a disc stays round and a moving shape keeps its size.
Rect Painter::Snapped(const Rect& area) const {
    if (!_atRest) {
        return area;
    }
    // Rounds to the nearest whole, halves up: 10.3 gives 10 and 10.5 gives 11, while 0.4 vanishes.
    const Vec2 size = glm::ceil(area.Size() - 0.49f);
    const Vec2 min = RoundHalfUp(area.Center() - size / 2.0f);
    return Rect::FromCorners(min, min + size);
}

Corners Painter::ToFrame(Corners radii) const {
    // One factor for both axes keeps corners circular under uneven scaling.
    const float scale = std::min(_scale.x, _scale.y);
    return {radii.TopLeft * scale, radii.TopRight * scale, radii.BottomRight * scale, radii.BottomLeft * scale};
}

bool Painter::IsVisible(const Rect& rect, float margin, float alpha) const {
    return alpha * _state.Alpha >= LeastVisibleAlpha && !rect.IsEmpty() &&
           !_state.Transform.Apply(rect.Expanded(margin)).Intersection(_state.Clip).IsEmpty();
}

Shape Painter::Box(const Rect& rect, Corners radii, const Rect& uv) const {
    const Rect area = ToFrame(rect);
    if (radii != Corners() || !_upright) {
        const Rect snapped = Snapped(area);
        return snapped.IsEmpty() ? Shape() : Shape::Rounded(snapped, ToFrame(radii), uv);
    }
    if (!_atRest) {
        return Shape::Quad(area, uv);
    }
    // Each edge is rounded by itself, so that neighbours meet. A hairline stays visible.
    const Vec2 min = RoundHalfUp(area.Min());
    // An edge at 10.4 shared by two boxes goes to 10 in both, while 3.1 to 3.3 widens to 3 to 4.
    return Shape::Quad(Rect::FromCorners(min, glm::max(RoundHalfUp(area.Max()), min + 1.0f)), uv);
}

Painter::Figure Painter::FigureOf(const Sprite& sprite, const Rect& rect) const {
    const Brush solid = TextureBrush(nullptr);
    const float thickness = sprite.Thickness * std::min(_scale.x, _scale.y);
    switch (sprite.Type) {
        case Sprite::Kind::Box:
            return {Box(rect, sprite.Radii, WholeTexture), solid};
        case Sprite::Kind::Outline:
            return {Shape::Outline(Snapped(ToFrame(rect)), ToFrame(sprite.Radii),
                                   _atRest ? std::round(thickness) : thickness),
                    solid};
        case Sprite::Kind::Shadow:
            return {Shape::Shadow(ToFrame(rect), ToFrame(sprite.Radii), thickness), solid};
        case Sprite::Kind::Icon:
            return IconFigure(sprite.Name, rect);
        case Sprite::Kind::Art:
        case Sprite::Kind::Texture:
            return PictureFigure(sprite, rect);
        case Sprite::Kind::None:
            break;
    }
    // Without a Look, Add draws nothing.
    return {};
}

Painter::Figure Painter::IconFigure(std::string_view name, const Rect& rect) const {
    const Glyph icon = Fonts::Instance().FindIcon(name);
    if (icon.Index == 0) {
        return {};
    }
    // An icon fills the em square that stands on the baseline.
    const Rect square = Snapped(ToFrame(Rect::Around(rect.Center(), Vec2(std::min(rect.Width, rect.Height)))));
    // GlyphFigure scales the size itself, so the snapped width goes back to local units.
    return GlyphFigure(icon, square.Width / _scale.x, square.Min(), false);
}

Painter::Figure Painter::PictureFigure(const Sprite& sprite, const Rect& rect) const {
    const Rect area = Snapped(ToFrame(rect));
    const Vec2 native = sprite.NativeSize();
    const bool sliced = sprite.Border != Insets();
    Brush brush = TextureBrush(sprite.Pixels.get());
    if (sprite.Type == Sprite::Kind::Art) {
        // At rest, art is rasterised at exactly the pixels it covers. Otherwise it follows the
        // stepped _rasterScale, and a sliced picture uses its native size, so that resizing it
        // needs no new raster.
        const Vec2 pixels =
            _atRest && !sliced ? area.Size() : glm::round((sliced ? native : rect.Size()) * _rasterScale);
        brush = {&_shared.Premultiplied, Artwork::Instance().TextureOf(sprite.Name, pixels)};
    }
    if (!brush.Pixels || !brush.Pixels->IsAlive() || area.IsEmpty()) {
        return {};
    }
    if (!sliced) {
        return {Shape::Quad(area), brush};
    }
    const auto border = [&](Vec2 factor) {
        const Insets& insets = sprite.Border;
        return Insets{insets.Left * factor.x, insets.Top * factor.y, insets.Right * factor.x, insets.Bottom * factor.y};
    };
    // The border is given twice, in the frame and as a share of the texture: 12 of 48 at scale 2
    // becomes 24 and 0.25.
    return {Shape::Sliced(area, border(_scale), border(1.0f / native)), brush};
}

/// `size` is in local units and `pen` in the frame.
Painter::Figure Painter::GlyphFigure(Glyph glyph, float size, Vec2 pen, bool isText) const {
    const float pixelSize = std::min(size * _rasterScale, GlyphAtlas::MaxPixelSize);
    if (pixelSize < 1) {
        return {};
    }
    int shift = 0;
    if (_atRest) {
        // Splits the pen into a whole pixel and a raster shift. With 4 steps, say, 10.3 becomes 41
        // steps, so pixel 10 and shift 1; 10.9 rounds to 44, so pixel 11 and shift 0.
        const float steps = std::round(pen.x * GlyphAtlas::ShiftSteps);
        pen = {std::floor(steps / GlyphAtlas::ShiftSteps), std::round(pen.y)};
        shift = RoundToInt(steps - pen.x * GlyphAtlas::ShiftSteps);
    }
    const GlyphQuad& quad = GlyphAtlas::Instance().Get(glyph, pixelSize, shift, isText && _atRest);
    if (!quad.Atlas) {
        return {};
    }
    // Makes up for the difference between raster and drawn size, including the cap at
    // MaxPixelSize. With a resting scale of 1, a 20-unit glyph at scale 1.2 is rasterised at 28.3
    // and shrinks by 0.85 to 24.
    const Vec2 stretch = _scale * size / pixelSize;
    return {Shape::Quad(Rect::FromCorners(pen + quad.Area.Min() * stretch, pen + quad.Area.Max() * stretch), quad.Uv),
            {&_shared.Glyph, quad.Atlas}};
}

Painter::Brush Painter::TextureBrush(const Texture* texture) const {
    if (!texture) {
        return {&_shared.Solid, nullptr, true};
    }
    return {&_shared.Textured, texture, texture->Format() != PixelFormat::RGBA32};
}

void Painter::Add(Figure figure, Color tint) {
    auto& [shape, brush] = figure;
    if (!brush.Look) {
        return;
    }
    tint.A *= _state.Alpha;
    for (auto* triangles : {&shape.Core, &shape.Rim}) {
        for (ColoredVertex& vertex : *triangles) {
            vertex.Position = _frameToPixels.Apply(vertex.Position);
            vertex.Tint = Multiply(vertex.Tint, tint);
        }
    }
    // The rim is blended even under an opaque material; only the core may go without.
    const BlendMode blend = brush.Look->Blend() == BlendMode::Opaque ? BlendMode::Alpha : brush.Look->Blend();
    const bool plain = brush.Look == &_shared.Solid || brush.Look == &_shared.Textured;
    // Leaving out blending needs full alpha in brush and tint. For the two plain materials it must
    // also pay for the extra draw call, so a core of 100 by 100 stays blended and one of 128 by
    // 128 does not.
    const bool opaqueCore = brush.Opaque && tint.A >= 1 && (!plain || AreaOf(shape.Core) >= LargeArea);
    _list.AddTriangles(shape.Rim, *brush.Look, brush.Pixels, blend, _state.Clip);
    _list.AddTriangles(shape.Core, *brush.Look, brush.Pixels, opaqueCore ? BlendMode::Opaque : blend, _state.Clip);
}

}  // namespace Velloran
