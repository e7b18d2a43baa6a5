/*
 * Covers an area with repeated shapes, either row by row on a grid, around a centre, along a path
 * or around scattered sites. Staggered supplies the offset grid for scales, dots and bricks, while
 * NearerPart cuts the panes. Several textures rely on overlap, so their drawing order decides what
 * remains visible. Colours are picked by running index, which can exceed the palette's length.
 */
#include "pictures/motifs/Fills.h"

namespace Velloran::Pictures {
namespace {

/// The part of a convex polygon that is nearer to `own` than to `other`.
Path NearerPart(const Path& polygon, Point own, Point other) {
    // Cuts along the line halfway between the two points. `beyond` is positive on the side of
    // `other`, zero on the line. The polygon must not be empty, because the walk starts from its
    // last corner.
    const Point middle = Between(own, other, 0.5);
    const auto beyond = [&](Point p) {
        return (p.X - middle.X) * (other.X - own.X) + (p.Y - middle.Y) * (other.Y - own.Y);
    };
    Path part;
    Point previous = polygon.back();
    for (const Point point : polygon) {
        if ((beyond(previous) > 0) != (beyond(point) > 0)) {
            // The two values differ in sign, so the divisor is not zero: 3 before and -1 after
            // puts the crossing 0.75 of the way along the edge.
            part.push_back(Between(previous, point, beyond(previous) / (beyond(previous) - beyond(point))));
        }
        if (beyond(point) <= 0) {
            part.push_back(point);
        }
        previous = point;
    }
    return part;
}

/// Visits a grid whose every other row is shifted by half a step.
void Staggered(Extent extent, double width, double height,
               const std::function<void(Point, int row, int column)>& visit) {
    // Odd rows start half a step left of the extent, so with width 10 they visit -5, 5, 15. Both
    // steps must be positive, or the loops never end.
    for (int row = 0; extent.Top + row * height <= extent.Bottom; ++row) {
        for (int column = 0; extent.Left + (column - row % 2 * 0.5) * width <= extent.Right; ++column) {
            visit({extent.Left + (column - row % 2 * 0.5) * width, extent.Top + row * height}, row, column);
        }
    }
}

}  // namespace

void Bands(Drawing& d, const Path& first, double pitch, int count, const Palette& colours) {
    for (int i = 0; i < count; ++i) {
        // Each fill reaches down to the bottom, and the next covers all but its top `pitch`. The
        // last band keeps the whole remainder.
        d.Fill(Below(Moved(first, {0, i * pitch})), colours[i]);
    }
}

void Halo(Drawing& d, Point centre, double innerRadius, double pitch, int count, const Palette& colours) {
    d.Fill(Sheet(), colours.Blend(1));
    // Largest disc first, or it would hide the others. With a count of 4 the blends are 0.75, 0.5,
    // 0.25 and 0; the sheet has taken 1.
    for (int i = count - 1; i >= 0; --i) {
        d.Fill(Circle(centre, innerRadius + i * pitch), colours.Blend(1.0 * i / count));
    }
}

void Rays(Drawing& d, Point centre, int count, const Palette& colours) {
    // A radius of 150 exceeds the sheet's diagonal of about 141, so rays from any centre on the
    // sheet reach its corners.
    d.Around(centre, count, 0,
             [&](int i) { d.Fill(Sector({}, 0, 1.5 * SheetSize, -180.0 / count, 180.0 / count), colours[i]); });
}

void Scales(Drawing& d, Extent extent, double width, const Palette& colours) {
    // The half turn maps the extent onto itself and hangs the arches downwards. Rows then run from
    // the bottom up, each overlapping the one below.
    d.At({extent.Left + extent.Right, extent.Top + extent.Bottom}, 1, 180, [&] {
        Staggered(extent, width, width * 0.62, [&](Point at, int row, int) {
            d.Fill(Arch(at.X - width / 2, at.Y - width / 2, at.X + width / 2, at.Y + width * 0.7), colours[row]);
        });
    });
}

void Dots(Drawing& d, Extent extent, double pitch, double radius, const Palette& colours) {
    Staggered(extent, pitch, pitch * 0.8,
              [&](Point at, int row, int column) { d.Fill(Circle(at, radius), colours[row + column]); });
}

void Checks(Drawing& d, Extent extent, double width, double height, const Palette& colours) {
    for (int row = 0; extent.Top + row * height < extent.Bottom; ++row) {
        for (int column = 0; extent.Left + column * width < extent.Right; ++column) {
            d.Fill(Moved(Box(0, 0, width, height), {extent.Left + column * width, extent.Top + row * height}),
                   colours[row % 2 + column % 2]);
        }
    }
}

void Bricks(Drawing& d, Extent extent, double width, double height, const Palette& colours) {
    Staggered(extent, width, height, [&](Point at, int row, int column) {
        d.Fill(Moved(Box(0, 0, width, height), at), colours[column + row % 2]);
    });
}

void Panes(Drawing& d, const std::vector<Point>& sites, const std::function<Colour(Point, int)>& colourOf) {
    const Path sheet = Sheet().Contours.front();
    for (size_t i = 0; i < sites.size(); ++i) {
        // Each pane starts as the whole sheet and loses the part nearer to every other site.
        Path pane = sheet;
        for (size_t other = 0; other < sites.size() && !pane.empty(); ++other) {
            if (other != i) {
                pane = NearerPart(pane, sites[i], sites[other]);
            }
        }
        if (!pane.empty()) {
            d.Fill(Polygon(pane), colourOf(sites[i], static_cast<int>(i)));
        }
    }
}

void Beads(Drawing& d, const Path& path, int count, double radius, const Palette& colours) {
    for (int i = 0; i < count; ++i) {
        d.Fill(Circle(PointAlong(path, (i + 0.5) / count), radius), colours[i]);
    }
}

void Hoops(Drawing& d, const Path& spine, int count, double thickness, double reach, const Palette& colours) {
    for (int i = 0; i < count; ++i) {
        // The shares keep hoops off both ends: four lie at about 0.17, 0.40, 0.64 and 0.88. The
        // turn to the heading sets each bar across the spine, bowed forwards.
        const double share = (i + 0.7) / (count + 0.2);
        d.At(PointAlong(spine, share), 1, HeadingAlong(spine, share),
             [&] { d.Fill(Ribbon(Bow({-reach, 0}, {reach, 0}, -0.1), {thickness}), colours[i]); });
    }
}

}  // namespace Velloran::Pictures
