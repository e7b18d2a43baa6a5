/*
 * Turns short descriptions of shapes into polylines dense enough to look curved. Splines through
 * knots give the organic outlines, arcs give the round ones, and Ribbon lays a varying width along
 * any path. Angles are in degrees clockwise from straight up, with Y pointing down, and Heading,
 * Polar and Arc all share this rule. Contours are not wound in one fixed direction here;
 * Drawing::Add sees to that.
 */
#include "pictures/drawing/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velloran::Pictures {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;
// An open curve through 5 knots gets 1 + 4 * 14 = 57 points.
constexpr int StepsPerSpan = 14;
constexpr double Margin = 30;  // how far backdrops reach beyond the sheet, so that their outline never shows

// The zero vector stays zero, so coinciding knots do not cause a division by zero.
Point Unit(Point vector) {
    const double length = Length(vector);
    return length > 0 ? vector * (1 / length) : Point{};
}

Point Bezier(Point a, Point b, Point c, Point d, double t) {
    const double s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

// The direction at a smooth knot bisects its two chords, and handles scale with their own chord, so that uneven
// spacing causes no overshoot.
Path Spline(const Knots& knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    const auto at = [&](int i) { return knots[(i + count) % count].At; };
    // The ends of an open curve count as corners, having a neighbour on one side only.
    const auto smooth = [&](int i) { return !knots[i % count].Corner && (closed || (i > 0 && i < count - 1)); };
    const auto direction = [&](int i) { return Unit(Unit(at(i) - at(i - 1)) + Unit(at(i + 1) - at(i))); };

    Path path{at(0)};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = at(i);
        const Point to = at(i + 1);
        const double handle = Length(to - from) * 0.36;
        Point leaving = from + direction(i) * handle;
        Point arriving = to - direction(i + 1) * handle;
        // A corner has no direction of its own, so its handle aims at the handle of the other end,
        // or at the other knot if that is a corner too.
        if (!smooth(i)) {
            leaving = Between(from, smooth(i + 1) ? arriving : to, 0.45);
        }
        // Must come after the step above, because it uses the final `leaving`. Between two corners
        // both handles then lie on the chord, and the span is straight.
        if (!smooth(i + 1)) {
            arriving = Between(to, leaving, 0.45);
        }
        // Starts at 1 because the previous span has already added its end point. A closed curve
        // therefore ends on its first point.
        for (int step = 1; step <= StepsPerSpan; ++step) {
            path.push_back(Bezier(from, leaving, arriving, to, 1.0 * step / StepsPerSpan));
        }
    }
    return path;
}

// The running length up to each point, so the result has as many entries as the path and begins
// with 0.
std::vector<double> Distances(const Path& path) {
    std::vector<double> distances{0};
    for (size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + Length(path[i] - path[i - 1]));
    }
    return distances;
}

// Runs a smooth curve through evenly spaced values. For {0, 4, 5, 3.25, 0} a share of 0.125 lies
// halfway between the first two and gives about 2.19.
double Interpolated(const std::vector<double>& values, double share) {
    const int last = static_cast<int>(values.size()) - 1;
    const int i = std::min(static_cast<int>(share * last), last);
    const auto at = [&](int index) { return values[std::clamp(index, 0, last)]; };
    // The slope is taken across both neighbours, two intervals apart, and a Bezier handle is a
    // third of it, hence 6. At either end one neighbour is clamped away and only one interval
    // remains, hence 3.
    const double slopeIn = (at(i + 1) - at(i - 1)) / (i == 0 ? 3 : 6);
    const double slopeOut = (at(i + 2) - at(i)) / (i + 1 == last ? 3 : 6);
    // The curve can dip below zero between small values, and a width must not. Bezier works on
    // points, so the values travel in X.
    return std::max(0.0, Bezier({at(i)}, {at(i) + slopeIn}, {at(i + 1) - slopeOut}, {at(i + 1)}, share * last - i).X);
}

void Append(Path& path, const Path& more) {
    path.insert(path.end(), more.begin(), more.end());
}

/// Half of a petal of length 1 and width 2, from its base to its tip.
Knots PetalProfile(Tip form) {
    // X is the distance from the middle line and Y runs from base to tip. The base and tip knots
    // need X exactly 0, since Symmetric would otherwise double them.
    switch (form) {
        case Tip::Pointed:
            return {{0, 0, Sharp}, {0.75, 0.22}, {1, 0.52}, {0.65, 0.8}, {0, 1, Sharp}};
        case Tip::Round:
            return {{0, 0, Sharp}, {0.62, 0.3}, {1, 0.7}, {0.68, 0.93}, {0, 1}};
        case Tip::Flame:
            return {{0, 0, Sharp}, {0.75, 0.15}, {1, 0.45}, {0.68, 0.72}, {0.24, 0.87}, {0, 1, Sharp}};
        case Tip::Notched:
            return {{0, 0, Sharp}, {0.65, 0.3}, {1, 0.72}, {0.55, 0.99}, {0, 0.91, Sharp}};
        case Tip::Diamond:
            break;
    }
    return {{0, 0, Sharp}, {1, 0.6, Sharp}, {0, 1, Sharp}};
}

}  // namespace

double Sin(double degrees) {
    return std::sin(degrees * RadiansPerDegree);
}

double Cos(double degrees) {
    return std::cos(degrees * RadiansPerDegree);
}

double Length(Point vector) {
    return std::sqrt(vector.X * vector.X + vector.Y * vector.Y);
}

double Heading(Point vector) {
    // Up is 0, right is 90 and left is -90.
    return std::atan2(vector.X, -vector.Y) / RadiansPerDegree;
}

Point Between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

Point Polar(Point centre, double radius, double angle) {
    return centre + Point{Sin(angle), -Cos(angle)} * radius;
}

Point Turned(Point vector, double angle) {
    return {vector.X * Cos(angle) - vector.Y * Sin(angle), vector.X * Sin(angle) + vector.Y * Cos(angle)};
}

// Measures by length, not by number of points, so unevenly spaced points do not matter. The path
// must not be empty.
Point PointAlong(const Path& path, double share) {
    const auto distances = Distances(path);
    const double wanted = std::clamp(share, 0.0, 1.0) * distances.back();
    for (size_t i = 1; i < path.size(); ++i) {
        // The strict comparison passes over repeated points, so the division below never meets a
        // zero length. At share 1 nothing is greater, and the last point is returned.
        if (distances[i] > wanted) {
            return Between(path[i - 1], path[i], (wanted - distances[i - 1]) / (distances[i] - distances[i - 1]));
        }
    }
    return path.back();
}

double HeadingAlong(const Path& path, double share) {
    // Looks 1 percent to either side; PointAlong clamps at the ends, where the chord becomes
    // one-sided.
    return Heading(PointAlong(path, share + 0.01) - PointAlong(path, share - 0.01));
}

Path Moved(Path path, Point offset) {
    for (Point& point : path) {
        point = point + offset;
    }
    return path;
}

Shape operator+(Shape first, const Shape& second) {
    first.Contours.insert(first.Contours.end(), second.Contours.begin(), second.Contours.end());
    return first;
}

Shape Moved(Shape shape, Point offset) {
    for (Path& contour : shape.Contours) {
        contour = Moved(contour, offset);
    }
    return shape;
}

Shape Mirrored(Shape shape) {
    for (Path& contour : shape.Contours) {
        for (Point& point : contour) {
            // This reverses the winding of each contour, which Drawing::Add puts right.
            point.X = SheetSize - point.X;
        }
    }
    return shape;
}

Shape Paired(const Shape& shape) {
    return shape + Mirrored(shape);
}

Path Curve(const Knots& knots) {
    return Spline(knots, false);
}

Path Arc(Point centre, double radius, double fromAngle, double toAngle) {
    // Small circles get by with coarser steps.
    const double degreesPerStep = radius < 4 ? 10 : 3;
    // The 2 keeps the division below valid for an empty sweep. A full circle of radius 10 has 122
    // steps, and its last point repeats the first. If `toAngle` is the smaller, the arc runs
    // anticlockwise.
    const int steps = 2 + static_cast<int>(std::abs(toAngle - fromAngle) / degreesPerStep);
    Path path;
    for (int step = 0; step <= steps; ++step) {
        path.push_back(Polar(centre, radius, std::lerp(fromAngle, toAngle, 1.0 * step / steps)));
    }
    return path;
}

Path Spiral(Point centre, double radius, double turns, double startAngle) {
    const int steps = static_cast<int>(std::abs(turns) * 60);
    Path path;
    for (int step = 0; step <= steps; ++step) {
        const double share = 1.0 * step / steps;
        // The radius shrinks evenly to 12 percent, so the spiral stops short of its centre.
        path.push_back(Polar(centre, radius * (1 - 0.88 * share), startAngle + 360 * turns * share));
    }
    return path;
}

Path Wave(double y, double height, double wavelength, double phase) {
    Path path;
    // Covers x from -5 to 105 in half units, so both ends lie off the sheet.
    for (int step = -10; step <= 210; ++step) {
        const double x = step / 2.0;
        path.push_back({x, y + height * Sin(phase + 360 * x / wavelength)});
    }
    return path;
}

Shape Polygon(Path corners) {
    return {{std::move(corners)}};
}

Shape Blob(const Knots& knots) {
    return Polygon(Spline(knots, true));
}

Shape Symmetric(const Knots& half, double axis) {
    Knots knots = half;
    // Walks back up the other side in reverse order to keep the outline in one loop. Knots on the
    // axis belong to both halves and are added once, so they must match `axis` exactly. The 5
    // knots of a heart, two of them on the axis, become 8.
    for (auto knot = half.rbegin(); knot != half.rend(); ++knot) {
        if (knot->At.X != axis) {
            knots.emplace_back(2 * axis - knot->At.X, knot->At.Y, knot->Corner);
        }
    }
    return Blob(knots);
}

Shape Sheet() {
    return Box(-Margin, -Margin, SheetSize + Margin, SheetSize + Margin);
}

Shape Circle(Point centre, double radius) {
    return Polygon(Arc(centre, radius, 0, 360));
}

Shape Ellipse(Point centre, double radiusX, double radiusY, double angle) {
    Path path = Arc({}, radiusX, 0, 360);
    for (Point& point : path) {
        // A circle of radiusX is first squeezed or stretched vertically and then turned, so
        // radiusX must not be 0.
        point = centre + Turned({point.X, point.Y * radiusY / radiusX}, angle);
    }
    return Polygon(path);
}

Shape Box(double left, double top, double right, double bottom, double rounding) {
    if (rounding == 0) {
        return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }
    // The four corner arcs follow one another clockwise, and the gaps between them become the
    // straight sides. `rounding` should not exceed half the shorter side, or the arcs overlap.
    Path path = Arc({right - rounding, top + rounding}, rounding, 0, 90);
    Append(path, Arc({right - rounding, bottom - rounding}, rounding, 90, 180));
    Append(path, Arc({left + rounding, bottom - rounding}, rounding, 180, 270));
    Append(path, Arc({left + rounding, top + rounding}, rounding, 270, 360));
    return Polygon(path);
}

Shape Arch(double left, double top, double right, double bottom) {
    const double radius = (right - left) / 2;
    Path path = Arc({left + radius, top + radius}, radius, -90, 90);
    Append(path, {{right, bottom}, {left, bottom}});
    return Polygon(path);
}

Shape Sector(Point centre, double innerRadius, double outerRadius, double fromAngle, double toAngle) {
    Path path = Arc(centre, outerRadius, fromAngle, toAngle);
    // The inner arc runs backwards, so that the ends join without crossing.
    Append(path, Arc(centre, innerRadius, toAngle, fromAngle));
    return Polygon(path);
}

Shape Star(Point centre, double radius, double innerRadius, int points, double angle) {
    Path path;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners are tips, odd ones are notches; a star of 5 points has 10 corners, 36
        // degrees apart.
        path.push_back(Polar(centre, i % 2 == 0 ? radius : innerRadius, angle + 180.0 * i / points));
    }
    return Polygon(path);
}

Shape Scalloped(Point centre, double radius, int lobes, double angle) {
    const double half = 180.0 / lobes;
    // The distance from the centre to the valleys, chosen so that the lobes reach out to about
    // `radius`. 0.8 approximates (1 - cos 77) / sin 77. For 8 lobes and a radius of 10 the valleys
    // lie at 8.13.
    const double valley = radius / (Cos(half) + 0.8 * Sin(half));
    Path path;
    for (int i = 0; i < lobes; ++i) {
        const double middle = angle + 2 * half * i;
        const double lobeRadius = valley * Sin(half) / Sin(77);
        // The lobe's centre is set back just enough for its arc of 154 degrees to begin and end in
        // the two valleys beside it.
        Append(path, Arc(Polar(centre, valley * Cos(half) - lobeRadius * Cos(77), middle), lobeRadius, middle - 77,
                         middle + 77));
    }
    return Polygon(path);
}

Shape Heart(Point centre, double radius) {
    Knots half{{0, -0.5, Sharp}, {-0.5, -0.9}, {-1, -0.35}, {-0.62, 0.4}, {0, 1, Sharp}};
    for (Knot& knot : half) {
        knot.At = knot.At * radius;
    }
    return Moved(Symmetric(half, 0), centre);
}

Shape Crescent(Point centre, double radius) {
    Path path = Arc(centre, radius, 120, 360);
    // The inner circle is centred on the chord between the horns at 0 and 120 degrees and has half
    // that chord as its radius. Its arc therefore starts and ends exactly on the horns.
    Append(path, Arc(Polar(centre, radius / 2, 60), radius * Sin(60), 330, 150));
    return Polygon(path);
}

Shape Below(Path skyline) {
    const double leftHeight = skyline.front().Y;
    const double rightHeight = skyline.back().Y;
    constexpr double Far = SheetSize + Margin;
    // Closes the outline well outside the sheet, so only the skyline itself can show. The skyline
    // must run from left to right, or the closing lines would cross it.
    Append(skyline, {{Far, rightHeight}, {Far, Far}, {-Margin, Far}, {-Margin, leftHeight}});
    return Polygon(skyline);
}

// Traces the round cap at the start, one side, the cap at the end and the other side back.
// `widths` are full widths, spread evenly over the length of the spine. The spine needs at least
// two points and some length.
Shape Ribbon(const Path& spine, const std::vector<double>& widths) {
    const auto distances = Distances(spine);
    const size_t last = spine.size() - 1;
    // Uses the neighbours on both sides, or the only one at an end.
    const auto heading = [&](size_t i) { return Heading(spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1]); };
    const auto side = [&](size_t i, double turn) {
        return Polar(spine[i], Interpolated(widths, distances[i] / distances.back()) / 2, heading(i) + turn);
    };
    // A width of 0 shrinks the cap to a point, which is how a leaf gets its tips.
    Path path = Arc(spine.front(), widths.front() / 2, heading(0) + 90, heading(0) + 270);
    for (size_t i = 1; i < last; ++i) {
        path.push_back(side(i, -90));
    }
    Append(path, Arc(spine.back(), widths.back() / 2, heading(last) - 90, heading(last) + 90));
    for (size_t i = last - 1; i > 0; --i) {
        path.push_back(side(i, 90));
    }
    return Polygon(path);
}

Shape Petal(Point base, Point tip, double width, Tip form) {
    const Point along = tip - base;
    const Point across = Turned(Unit(along), 90) * (width / 2);
    Knots half = PetalProfile(form);
    for (Knot& knot : half) {
        knot.At.X *= 0.3;  // the curve is fitted at a petal's usual proportions, then stretched
    }
    Shape petal = Symmetric(half, 0);
    for (Point& point : petal.Contours.front()) {
        // Undoes the factor 0.3 and maps the unit petal onto the real one: X of 1 becomes half the
        // width, Y of 1 the full length.
        point = base + across * (point.X / 0.3) + along * point.Y;
    }
    return petal;
}

Path Bow(Point from, Point to, double bend) {
    // A quadratic curve passes halfway between chord and control point, hence the 2. From (0, 0)
    // to (10, 0) a bend of 0.1 puts the control point at (5, 2) and the middle of the curve at (5,
    // 1).
    const Point control = Between(from, to, 0.5) + Turned(to - from, 90) * (2 * bend);
    constexpr int Steps = 24;
    Path path;
    for (int step = 0; step <= Steps; ++step) {
        const double t = 1.0 * step / Steps;
        path.push_back(Between(Between(from, control, t), Between(control, to, t), t));
    }
    return path;
}

Shape Leaf(Point base, Point tip, double width, double bend) {
    // The widths fall at the quarters of the length: a leaf of width 5 measures 0, 4, 5, 3.25 and
    // 0.
    return Ribbon(Bow(base, tip, bend), {0, 0.8 * width, width, 0.65 * width, 0});
}

}  // namespace Velloran::Pictures
