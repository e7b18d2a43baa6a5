#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace Velloran {

// glm leaves vectors uninitialised by default: write `Vec2 offset{};` for a field.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

/// An axis-aligned rectangle; (X, Y) is its lower left corner.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.0f, center + size / 2.0f); }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }
    Rect Expanded(float margin) const { return FromCorners(Min() - margin, Max() + margin); }
    Rect Intersection(const Rect& other) const {
        return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }
    bool operator==(const Insets&) const = default;
};

/// A colour with straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;
};

/// A transform of the plane: scale and rotation as the images of the two axes, then a translation.
struct Affine {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0, 0};

    /// Scales, then rotates anticlockwise, then translates.
    static Affine From(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return Origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
    /// The smallest axis-aligned rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    /// A transform that squashes the plane flat has no inverse; the result then maps everything to the origin.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.AxisX), ApplyToVector(inner.AxisY), Apply(inner.Origin)};
    }
};

constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Interpolates without clamping `t`.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

/// Equal but for rounding.
bool Approximately(float a, float b);

/// To the nearest integer, halves to even. Values beyond the range give its ends, and NaN gives 0.
int RoundToInt(double value);

/// One step of a critically damped spring from `current` towards `target`. It arrives in about `smoothTime` seconds
/// and never overshoots; `velocity` carries its state from one frame to the next.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Velloran
