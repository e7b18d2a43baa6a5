#pragma once

#include <initializer_list>
#include <vector>

// The geometry of drawings. The sheet is 100 by 100 units with y downwards. Angles are in degrees, clockwise from
// straight up. Curves are flattened as soon as they are made, so that they are easy to move, measure and follow.
namespace Velloran::Pictures {

constexpr double SheetSize = 100;

struct Point {
    double X = 0;
    double Y = 0;

    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    Point operator*(double factor) const { return {X * factor, Y * factor}; }
};

constexpr Point Middle{SheetSize / 2, SheetSize / 2};

double Sin(double degrees);
double Cos(double degrees);
double Length(Point vector);
double Heading(Point vector);
Point Between(Point from, Point to, double share);
Point Polar(Point centre, double radius, double angle);
Point Turned(Point vector, double angle);

using Path = std::vector<Point>;

/// The point that lies `share` (0 to 1) of the way along a path, and the direction of travel there.
Point PointAlong(const Path& path, double share);
double HeadingAlong(const Path& path, double share);
Path Moved(Path path, Point offset);

/// One closed contour, or the union of several, which is outlined as a whole.
struct Shape {
    std::vector<Path> Contours;
};

Shape operator+(Shape first, const Shape& second);
Shape Moved(Shape shape, Point offset);
/// The shape's mirror image in the sheet's vertical axis.
Shape Mirrored(Shape shape);
/// The union of a shape and its mirror image.
Shape Paired(const Shape& shape);

/// A point that a curve passes through: smoothly, or with a corner when marked `Sharp`.
struct Knot {
    Knot(double x, double y, bool corner = false) : At{x, y}, Corner(corner) {}
    Knot(Point at, bool corner = false) : At(at), Corner(corner) {}

    Point At;
    bool Corner;
};
constexpr bool Sharp = true;
using Knots = std::vector<Knot>;

Path Curve(const Knots& knots);
Path Arc(Point centre, double radius, double fromAngle, double toAngle);
/// Winds inwards from `startAngle`; negative `turns` wind anticlockwise.
Path Spiral(Point centre, double radius, double turns, double startAngle = 0);
/// A sine wave across the whole sheet.
Path Wave(double y, double height, double wavelength, double phase = 0);

Shape Polygon(Path corners);
/// The smooth closed curve through the knots.
Shape Blob(const Knots& knots);
/// A blob given by its left half, from the top of the vertical line x = `axis` to its bottom.
Shape Symmetric(const Knots& half, double axis = Middle.X);
Shape Sheet();
Shape Circle(Point centre, double radius);
Shape Ellipse(Point centre, double radiusX, double radiusY, double angle = 0);
Shape Box(double left, double top, double right, double bottom, double rounding = 0);
/// A box with a semicircular top.
Shape Arch(double left, double top, double right, double bottom);
Shape Sector(Point centre, double innerRadius, double outerRadius, double fromAngle, double toAngle);
Shape Star(Point centre, double radius, double innerRadius, int points, double angle = 0);
/// A disc with a rim of round lobes.
Shape Scalloped(Point centre, double radius, int lobes, double angle = 0);
Shape Heart(Point centre, double radius);
Shape Crescent(Point centre, double radius);
/// Everything under a path that runs from left to right.
Shape Below(Path skyline);
/// A stroke with round ends along a path; its width passes evenly through `widths`.
Shape Ribbon(const Path& spine, const std::vector<double>& widths);

enum class Tip { Pointed, Round, Flame, Notched, Diamond };
/// A petal, scale or feather that grows from `base`.
Shape Petal(Point base, Point tip, double width, Tip form = Tip::Round);
/// The bowed line between two points; `bend` is the bow's height as a share of its length, positive to the right.
Path Bow(Point from, Point to, double bend);
/// A shape pointed at both ends, around `Bow(base, tip, bend)`.
Shape Leaf(Point base, Point tip, double width, double bend = 0);

}  // namespace Velloran::Pictures
