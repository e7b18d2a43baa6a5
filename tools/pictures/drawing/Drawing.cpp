/*
 * Records drawing calls as a flat list of marks in sheet coordinates. Each call goes through Add,
 * which applies the current frame to its own copy of the shape. At replaces the frame while its
 * steps run and then restores it, so that transformations nest; Place, BothSides and Around are
 * built on At. The steps run at once, before the call returns, so they may capture locals by
 * reference.
 */
#include "pictures/drawing/Drawing.h"

#include <algorithm>
#include <cmath>

namespace Velloran::Pictures {
namespace {

// The sum is twice the signed area. With Y pointing down, a positive one means clockwise on the
// sheet. The contour must not be empty.
bool WindsClockwise(const Path& contour) {
    double area = 0;
    Point previous = contour.back();
    for (const Point point : contour) {
        area += previous.X * point.Y - point.X * previous.Y;
        previous = point;
    }
    return area > 0;
}

}  // namespace

void Drawing::Fill(const Shape& shape, Colour colour) {
    Add(Kind::Paint, shape, colour);
}

void Drawing::Fill(const Shape& shape, Colour colour, const Steps& inside) {
    Add(Kind::Paint, shape, colour);
    // The marks made by `inside` lie between a begin and an end mark that carry the same shape.
    // Such pairs can nest.
    Add(Kind::BeginInside, shape, colour);
    inside();
    Add(Kind::EndInside, shape, colour);
}

void Drawing::Line(const Path& path, double weight) {
    Add(Kind::Line, {{path}}, InkColour, weight);
}

void Drawing::Ink(const Shape& shape) {
    Add(Kind::Ink, shape, InkColour);
}

void Drawing::Glint(const Shape& shape) {
    Add(Kind::Glint, shape, {0xffffff});
}

void Drawing::At(Point origin, double scale, double angle, const Steps& steps) {
    const Frame outer = _frame;
    // Only the right axis takes the sign of the scale, so -1 mirrors without turning upside down:
    // (10, 20) goes to (-10, 20) from the origin.
    _frame = {outer.Origin + outer.Direction(origin), outer.Direction(Turned({scale, 0}, angle)),
              outer.Direction(Turned({0, std::abs(scale)}, angle))};
    steps();
    _frame = outer;
}

void Drawing::Place(Point centre, double scale, double angle, const Steps& steps) {
    // The inner shift works in the scaled and turned frame, so the sheet's middle ends exactly on
    // `centre`.
    At(centre, scale, angle, [&] { At(Middle * -1, 1, 0, steps); });
}

void Drawing::BothSides(const Steps& steps) {
    steps();
    // Mirrors about the middle of the current frame: x = 20 lands at 80 on a sheet 100 wide.
    Place(Middle, -1, 0, steps);
}

void Drawing::Around(Point centre, int count, double firstAngle, const std::function<void(int)>& steps) {
    for (int i = 0; i < count; ++i) {
        At(centre, 1, firstAngle + 360.0 * i / count, [&] { steps(i); });
    }
}

void Drawing::Add(Kind kind, Shape shape, Colour colour, double weight) {
    for (Path& contour : shape.Contours) {
        for (Point& point : contour) {
            point = _frame.Origin + _frame.Direction(point);
        }
        // Checked after the transformation, because a mirrored frame reverses the winding. A
        // line's path passes through here too and may be stored from its other end.
        if (!WindsClockwise(contour)) {
            std::ranges::reverse(contour);
        }
    }
    // The weight is stored as given, so a scaled frame does not make lines thicker or thinner.
    _marks.push_back({kind, std::move(shape), colour, weight});
}

}  // namespace Velloran::Pictures
