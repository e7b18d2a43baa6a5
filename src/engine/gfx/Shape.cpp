/*
 * Builds figures as triangle lists and cuts them along lines. The rounded figures come from
 * RoundedRect, which gives contours at chosen distances from the edge. These have equal numbers of
 * points, so AddBand can join any two of them point by point, and the alpha set at each contour
 * blends across the band. Cut and CutSector work on finished triangles: Clip trims them, and the
 * new edge gets a fringe of its own in Rim.
 */
#include "engine/gfx/Shape.h"

#include <array>
#include <numbers>

namespace Velloran {
namespace {

using Triangles = std::vector<ColoredVertex>;
using Contour = std::vector<ColoredVertex>;

// Contours of full and of zero coverage lie this far inside and outside the true edge, so the
// fringe is centred on it.
constexpr float HalfPixel = 0.5f;
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
/// With this many segments times the root of the radius, an arc strays about a tenth of a pixel.
constexpr float SharpDetail = 1.7f;
constexpr float BlurredDetail = 0.8f;
constexpr int MaxSegments = 48;
constexpr int ShadowBands = 5;

void AddQuad(Triangles& triangles, const ColoredVertex& a, const ColoredVertex& b, const ColoredVertex& c,
             const ColoredVertex& d) {
    triangles.insert(triangles.end(), {a, b, c, c, d, a});
}

void AddRect(Triangles& triangles, const Rect& area, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return ColoredVertex{area.Min() + area.Size() * Vec2(x, y), {}, uv.Min() + uv.Size() * Vec2(x, y)};
    };
    AddQuad(triangles, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

// Both contours must have the same number of points. The last point is joined to the first, which
// closes the ring.
void AddBand(Triangles& triangles, const Contour& outer, const Contour& inner) {
    for (std::size_t index = 0; index < outer.size(); ++index) {
        const std::size_t next = (index + 1) % outer.size();
        AddQuad(triangles, outer[index], outer[next], inner[next], inner[index]);
    }
}

/// Gives the contours that run parallel to the edge of a rounded rectangle, all with the same number of points.
class RoundedRect {
public:
    RoundedRect(const Rect& area, Corners radii, float detail, float leastRadius = 0)
        : _area(area), _radii{radii.BottomLeft, radii.BottomRight, radii.TopRight, radii.TopLeft} {
        for (float& radius : _radii) {
            // The limit is applied last, so an infinite radius becomes half the shorter side, and
            // `leastRadius` cannot exceed that either.
            radius = std::min(std::max(radius, leastRadius), Depth());
        }
        // The largest radius sets the count for all four corners. A radius of 16 at a detail of
        // 1.7 gives 6.8, so 7 segments, 8 points a corner and 32 in the contour. Square corners
        // still get one segment, whose two points coincide.
        const int segments = std::clamp(RoundToInt(detail * std::sqrt(std::ranges::max(_radii))), 1, MaxSegments);
        for (int step = 0; step <= segments; ++step) {
            const float angle = QuarterTurn * static_cast<float>(step) / static_cast<float>(segments);
            _arc.emplace_back(-std::cos(angle), -std::sin(angle));
        }
    }

    /// Anticlockwise from the left end of the lower left corner.
    Contour At(float inset, float coverage) const {
        // Keeps a deep contour from turning inside out: at most it shrinks to a line or a point.
        inset = std::min(inset, Depth());
        constexpr std::array<Vec2, 4> sides = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        Contour contour;
        contour.reserve(sides.size() * _arc.size());
        glm::mat2 turn(1);
        for (std::size_t corner = 0; corner < sides.size(); ++corner) {
            // A square corner stays square at every inset, while a round one grows outwards and
            // shrinks inwards: a radius of 8 is 8.5 at an inset of -0.5, and 0 at 10.
            const float radius = _radii[corner] > 0 ? std::max(_radii[corner] - inset, 0.0f) : 0;
            // While the inset is below the radius, the two cancel out and the arcs stay
            // concentric. With a width of 100 and a radius of 8, the centre is 42 from the middle
            // at an inset of 0 (50 - 0 - 8) and also at 0.5 (50 - 0.5 - 7.5).
            const Vec2 center = _area.Center() + sides[corner] * (_area.Size() / 2.0f - inset - radius);
            for (const Vec2 direction : _arc) {
                contour.push_back({center + turn * direction * radius, {1, 1, 1, coverage}});
            }
            // Turns the arc a quarter anticlockwise for the next corner, in step with `sides` and
            // `_radii`.
            turn = glm::mat2(0, 1, -1, 0) * turn;
        }
        return contour;
    }

private:
    float Depth() const { return std::min(_area.Width, _area.Height) / 2; }

    Rect _area;
    std::array<float, 4> _radii;
    std::vector<Vec2> _arc;
};

/// Keeps the part of each triangle where `distance` is not negative.
Triangles Clip(const Triangles& triangles, const auto& distance) {
    Triangles kept;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        // A line cuts a triangle into a polygon of at most four corners.
        std::array<ColoredVertex, 4> polygon;
        std::size_t count = 0;
        for (std::size_t side = 0; side < 3; ++side) {
            const ColoredVertex& from = triangles[first + side];
            const ColoredVertex& to = triangles[first + (side + 1) % 3];
            const float fromDistance = distance(from.Position);
            const float toDistance = distance(to.Position);
            if (fromDistance >= 0) {
                polygon[count++] = from;
            }
            if ((fromDistance >= 0) != (toDistance >= 0)) {
                // One distance is negative and the other is not, so the divisor is never zero.
                // Distances of 3 and -1 put the new corner at t = 0.75.
                const float t = fromDistance / (fromDistance - toDistance);
                polygon[count++] = {Lerp(from.Position, to.Position, t), Lerp(from.Tint, to.Tint, t),
                                    Lerp(from.Uv, to.Uv, t)};
            }
        }
        // Splits the polygon into a fan; with fewer than three corners nothing is kept.
        for (std::size_t last = 2; last < count; ++last) {
            kept.insert(kept.end(), {polygon[0], polygon[last - 1], polygon[last]});
        }
    }
    return kept;
}

/// The unit vector a quarter turn anticlockwise from the direction `angle`.
Vec2 NormalAt(float angle) {
    return {-std::sin(angle), std::cos(angle)};
}

}  // namespace

Shape Shape::Quad(const Rect& area, const Rect& uv) {
    Shape shape;
    AddRect(shape.Core, area, uv);
    return shape;
}

Shape Shape::Sliced(const Rect& area, Insets border, Insets uvBorder) {
    const Vec2 low(border.Left, border.Bottom);
    const Vec2 high(border.Right, border.Top);
    // Borders that do not fit are shrunk on that axis. With a width of 30 and borders of 20 and 20
    // the factor is 30 / 40, so each becomes 15 and the middle column has no width. Borders that
    // fit give a factor of 1.
    const Vec2 squeeze = area.Size() / glm::max(low + high, area.Size());
    const std::array lines = {area.Min(), area.Min() + low * squeeze, area.Max() - high * squeeze, area.Max()};
    // `uvBorder` is in fractions of the texture, measured inwards from its edges.
    const std::array uvLines = {Vec2(0), Vec2(uvBorder.Left, uvBorder.Bottom),
                                1.0f - Vec2(uvBorder.Right, uvBorder.Top), Vec2(1)};
    Shape shape;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            AddRect(shape.Core, cell(lines), cell(uvLines));
        }
    }
    return shape;
}

Shape Shape::Rounded(const Rect& area, Corners radii, const Rect& uv) {
    const RoundedRect rounded(area, radii, SharpDetail);
    Contour inner = rounded.At(HalfPixel, 1);
    Contour outer = rounded.At(-HalfPixel, 0);
    for (Contour* contour : {&inner, &outer}) {
        for (ColoredVertex& vertex : *contour) {
            // The outer contour lies half a pixel beyond the area, so its coordinates pass
            // slightly beyond `uv`: for a width of 100 and the whole texture, they start at
            // -0.005.
            vertex.Uv = uv.Min() + uv.Size() * (vertex.Position - area.Min()) / area.Size();
        }
    }
    Shape shape;
    AddBand(shape.Rim, outer, inner);
    // Horizontal slices from the bottom up: a rasteriser is much slower over the slivers of a fan.
    const std::size_t perCorner = inner.size() / 4;
    // Goes back from the last point of the lower left corner and wraps round to the upper left
    // one, while `right` goes forward from the lower right. With 8 points a corner, left visits 7
    // to 0 and then 31 to 24, right 8 to 23. Adding the size first keeps the unsigned index from
    // going below zero.
    const auto left = [&](std::size_t slice) { return inner[(inner.size() + perCorner - 1 - slice) % inner.size()]; };
    const auto right = [&](std::size_t slice) { return inner[perCorner + slice]; };
    for (std::size_t slice = 0; slice + 1 < 2 * perCorner; ++slice) {
        AddQuad(shape.Core, left(slice), right(slice), right(slice + 1), left(slice + 1));
    }
    return shape;
}

Shape Shape::Outline(const Rect& area, Corners radii, float thickness) {
    const RoundedRect rounded(area, radii, SharpDetail);
    // Below one pixel the two fully covered contours would cross; at exactly one they coincide.
    thickness = std::max(thickness, 1.0f);
    const Contour outer = rounded.At(HalfPixel, 1);
    const Contour inner = rounded.At(thickness - HalfPixel, 1);
    Shape shape;
    // A thickness of 3 gives contours at insets of -0.5, 0.5, 2.5 and 3.5 with coverages 0, 1, 1
    // and 0. The solid middle band goes into Rim too, so Core stays empty.
    AddBand(shape.Rim, rounded.At(-HalfPixel, 0), outer);
    AddBand(shape.Rim, outer, inner);
    AddBand(shape.Rim, inner, rounded.At(thickness + HalfPixel, 0));
    return shape;
}

Shape Shape::Shadow(const Rect& area, Corners radii, float blur) {
    // Passing `blur` as the least radius rounds even square corners of the shadow.
    const RoundedRect rounded(area, radii, BlurredDetail, blur);
    Shape shape;
    Contour outer = rounded.At(-blur, 0);
    for (int band = 1; band <= ShadowBands; ++band) {
        const float depth = static_cast<float>(band) / ShadowBands;
        // With a blur of 10, the first band ends at an inset of -6 with a coverage of 0.104, and
        // the last at 10 with 1.
        Contour inner = rounded.At(Lerp(-blur, blur, depth), glm::smoothstep(0.0f, 1.0f, depth));
        AddBand(shape.Rim, outer, inner);
        outer = std::move(inner);
    }
    return shape;
}

void Shape::Cut(Vec2 point, Vec2 normal) {
    // The signed distance from the line plus a half: 0 half a pixel outside it and 1 half a pixel
    // inside.
    const auto coverage = [&](Vec2 position) { return glm::dot(position - point, normal) + HalfPixel; };
    const auto pastFringe = [&](Vec2 position) { return coverage(position) - 1; };
    // Taken from both lists before they are clipped below, since these then lose the strip where
    // coverage is under 1.
    Triangles fringe = Rim;
    fringe.insert(fringe.end(), Core.begin(), Core.end());
    fringe = Clip(Clip(fringe, coverage), [&](Vec2 position) { return -pastFringe(position); });
    for (ColoredVertex& vertex : fringe) {
        // Multiplied, so that a fringe which the figure already had here keeps its own fading.
        vertex.Tint.A *= Clamp01(coverage(vertex.Position));
    }
    Core = Clip(Core, pastFringe);
    Rim = Clip(Rim, pastFringe);
    Rim.insert(Rim.end(), fringe.begin(), fringe.end());
}

void Shape::CutSector(Vec2 center, float from, float to) {
    // Each half of the sector spans at most half a turn, so two straight cuts make it. The halves meet edge to edge.
    const auto half = [&](float sign, float end) {
        // Points to the side of the bisector that this half keeps: anticlockwise for a sign of 1,
        // clockwise for -1. From 0 to 270 degrees the bisector is at 135, and each half spans 135.
        // The bisector is clipped without a fringe, as a faded edge on both sides would show as a
        // seam.
        const Vec2 inwards = sign * NormalAt((from + to) / 2);
        const auto distance = [&](Vec2 position) { return glm::dot(position - center, inwards); };
        Shape part{Clip(Core, distance), Clip(Rim, distance)};
        part.Cut(center, -sign * NormalAt(end));
        return part;
    };
    // Must be made before the assignment below, because both halves are cut from the current Core
    // and Rim.
    const Shape second = half(1, to);
    *this = half(-1, from);
    Core.insert(Core.end(), second.Core.begin(), second.Core.end());
    Rim.insert(Rim.end(), second.Rim.begin(), second.Rim.end());
}

}  // namespace Velloran
