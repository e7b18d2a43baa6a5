#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace Velloran {

/// The radii of a rectangle's corners. Each is limited to half the shorter side, so `Infinity` makes a pill or disc.
struct Corners {
    float TopLeft = 0;
    float TopRight = 0;
    float BottomRight = 0;
    float BottomLeft = 0;

    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : TopLeft(topLeft), TopRight(topRight), BottomRight(bottomRight), BottomLeft(bottomLeft) {}
    static constexpr Corners Top(float radius) { return {radius, radius, 0, 0}; }
    static constexpr Corners Bottom(float radius) { return {0, 0, radius, radius}; }

    bool operator==(const Corners&) const = default;
};

/// What an image shows: a small value that describes a look and holds no pixels of any one size, so it is crisp at
/// every scale. Lengths are in canvas units. The default is a plain rectangle.
struct Sprite {
    enum class Kind { Box, Outline, Shadow, Icon, Art, Texture, None };

    static Sprite None() { return {.Type = Kind::None}; }
    static Sprite Rounded(Corners radii) { return {.Radii = radii}; }
    /// A disc in a square, a pill in any other rectangle.
    static Sprite Circle() { return Rounded(Infinity); }
    /// A line along the inside of the rectangle's edge.
    static Sprite Outline(Corners radii, float thickness) { return {Kind::Outline, radii, thickness}; }
    static Sprite Ring(float thickness) { return Outline(Infinity, thickness); }
    /// Fades from full `blur` inside the rectangle's edge to nothing `blur` outside it. The middle is left out, since
    /// the surface that casts the shadow covers it.
    static Sprite Shadow(Corners radii, float blur) { return {Kind::Shadow, radii, blur}; }
    /// A Material icon by name, such as "arrow_back", in the largest square that fits.
    static Sprite Icon(std::string name) { return {.Type = Kind::Icon, .Name = std::move(name)}; }
    /// The drawing "art/NAME.svg".
    static Sprite Art(std::string name) { return {.Type = Kind::Art, .Name = std::move(name)}; }
    static Sprite FromTexture(TexturePtr texture) { return {.Type = Kind::Texture, .Pixels = std::move(texture)}; }

    /// The same drawing or texture, but `border` keeps its size and only the middle stretches.
    Sprite Sliced(Insets border) const;
    /// The size of the drawing or texture; zero for the other kinds, which have none of their own.
    Vec2 NativeSize() const;

    bool operator==(const Sprite&) const = default;

    Kind Type = Kind::Box;
    Corners Radii;
    /// Of an outline, or the blur of a shadow.
    float Thickness = 0;
    std::string Name;
    TexturePtr Pixels;
    Insets Border;
};

}  // namespace Velloran
