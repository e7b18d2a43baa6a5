/*
 * Draws skies, land, trees, sea life and parts of buildings, each by a function that stands alone
 * and keeps no state. Many motifs are written in a small frame with the foot at the origin and
 * negative y upwards, and Drawing::At scales that frame to the requested size. Layers go from back
 * to front, and details given as a nested callback count on being confined to the shape around
 * them. Hill differs in returning its shape for the caller to fill.
 */
#include "pictures/motifs/Scenery.h"

#include <cmath>

#include "pictures/motifs/Fills.h"

namespace Velloran::Pictures {

void SkyBands(Drawing& d, double horizon, int count, const Palette& colours) {
    d.Fill(Sheet(), colours[0]);
    // Each band covers everything below its wave, so they must go from the top down. With 5 bands
    // and a horizon of 50 the waves lie at 10, 20, 30 and 40. A count of 1 skips the loop and its
    // division by count - 1.
    for (int i = 1; i < count; ++i) {
        d.Fill(Below(Wave(horizon * i / count, 1.6, 70, 70.0 * i)), colours.Blend(1.0 * i / (count - 1)));
    }
}

void Cloud(Drawing& d, Point centre, double width, Colour colour) {
    d.At(centre, width / 20, 0, [&] {
        // Joining the parts into one shape makes a single fill with no inner edges. The box is 20
        // units wide, which is why the scale is width / 20.
        d.Fill(Box(-10, -1.5, 10, 3.5, 2.5) + Circle({-4.6, -1.6}, 3.1) + Circle({0.4, -2.8}, 4.2) +
                   Circle({5.4, -0.9}, 2.8),
               colour, [&] {
                   // These circles hang mostly below the cloud, so only their tops show as shading
                   // along its base. Small clouds leave it out.
                   if (width > 17) {
                       d.Fill(Circle({-5, 4.6}, 3) + Circle({-0.5, 4.4}, 3.4) + Circle({4.2, 4.8}, 3),
                              Mix(colour, Lavender, 0.3));
                   }
               });
    });
}

void Sun(Drawing& d, Point centre, double radius) {
    // The rays start at the centre and alternate between 1.7 and 1.5 radii; the disc painted
    // afterwards hides where they meet.
    d.Around(centre, 12, 0, [&](int i) {
        d.Fill(Petal({}, {0, -radius * (i % 2 == 0 ? 1.7 : 1.5)}, radius * 0.6, Tip::Diamond),
               i % 2 == 0 ? Gold : Orange);
    });
    d.Fill(Circle(centre, radius), Yellow);
    d.Fill(Circle(centre, radius * 0.7), Butter);
}

void Stars(Drawing& d, const std::vector<Point>& places, double radius) {
    for (size_t i = 0; i < places.size(); ++i) {
        const double size = radius * (i % 2 == 0 ? 1.15 : 0.9);
        // Turning each star by its x position keeps a scattered group from looking stamped,
        // without any randomness.
        d.Fill(Star(places[i], size, size * 0.5, 5, places[i].X * 3), i % 2 == 0 ? Yellow : Cream);
    }
}

void Gulls(Drawing& d, const std::vector<Point>& places) {
    for (const Point at : places) {
        d.Ink(Leaf(at, at + Point{-3.2, -1}, 0.6, 0.22) + Leaf(at, at + Point{3.2, -1.4}, 0.6, -0.22));
    }
}

Shape Hill(const std::vector<double>& heights) {
    Knots knots;
    for (const double height : heights) {
        // The size is read before the new knot is added, so it serves as the index. Five heights
        // give x values of -3, 23.5, 50, 76.5 and 103. At least two heights are required, since
        // one would divide zero by zero.
        knots.emplace_back(-3 + 106.0 * knots.size() / (heights.size() - 1), height);
    }
    return Below(Curve(knots));
}

void Mountain(Drawing& d, Point peak, double halfWidth, double foot, Colour colour, bool snowy) {
    // Measures from the peak: `across` in half widths and `down` as a share of the drop to the
    // foot, so 1 is foot level. The outlines go on to 1.3, below the foot.
    const auto at = [&](double across, double down) {
        return peak + Point{across * halfWidth, down * (foot - peak.Y)};
    };
    // The shaded side: a jagged line down from the peak, closed far out to the right, where the
    // mountain's outline cuts it off.
    const Path ridge{peak,           at(0.06, 0.2), at(-0.04, 0.36), at(0.16, 0.58),
                     at(0.06, 0.76), at(0.3, 1.3),  at(2, 1.3),      at(2, 0)};
    // Only the zigzag lower edge matters; the upper corners lie outside the mountain.
    const Shape snow = Polygon({at(-1, -0.1), at(-0.5, 0.42), at(-0.22, 0.3), at(-0.14, 0.44), at(0.04, 0.3),
                                at(0.18, 0.42), at(0.24, 0.28), at(0.5, 0.4), at(1, -0.1)});
    d.Fill(
        Polygon({at(-1.3, 1.3), at(-0.62, 0.58), at(-0.48, 0.52), peak, at(0.36, 0.42), at(0.5, 0.46), at(1.3, 1.3)}),
        colour, [&] {
            d.Fill(Polygon({at(-0.48, 0.52), at(-0.34, 0.74), at(-0.5, 1.3), at(-2, 1.3)}), Lighter(colour));
            d.Fill(Polygon(ridge), Darker(colour));
            if (snowy) {
                // Reusing the ridge lets the shadow's edge run on unbroken from the rock across
                // the snow.
                d.Fill(snow, White, [&] { d.Fill(Polygon(ridge), Mix(White, colour, 0.3)); });
            }
        });
}

void Fir(Drawing& d, Point foot, double height, Colour colour) {
    d.At(foot, height / 10, 0, [&] {
        d.Fill(Box(-0.5, -2, 0.5, 0), Brown);
        const int tiers = height > 22 ? 4 : 3;
        // Tiers go from the ground up, each overlapping the point of the one below. With three
        // tiers the hems are at -1.4, -4.2 and -7 and the reach shrinks from 3 to 1.5.
        for (int i = 0; i < tiers; ++i) {
            const double hem = -1.4 - 5.6 * i / (tiers - 1);
            const double reach = 3 - 1.5 * i / (tiers - 1);
            // The top tier always ends at -10, so the tree has exactly the requested height.
            d.Fill(Symmetric({{0, i == tiers - 1 ? -10 : hem - 4.8, Sharp},
                              {-reach * 0.5, hem - 1.3},
                              {-reach, hem, Sharp},
                              {0, hem + 0.45}},
                             0),
                   i % 2 == 0 ? colour : Lighter(colour, 0.7));
        }
    });
}

void RoundTree(Drawing& d, Point foot, double height, Colour colour) {
    d.At(foot, height / 10, 0, [&] {
        d.Fill(Scalloped({0, -6.4}, 3.8, 9), colour,
               [&] { d.Fill(Scalloped({-1.2, -7.8}, 3.2, 8, 15), Lighter(colour)); });
        // The trunk comes after the crown so that its thin upper end and branch show against the
        // leaves.
        d.Fill(Ribbon(Bow({0, -0.3}, {-0.3, -6.4}, 0.03), {1, 0.6, 0.2}) +
                   Ribbon(Bow({0.1, -3}, {1.6, -5.4}, 0.1), {0.55, 0.2}),
               Brown);
    });
}

void Bush(Drawing& d, Point foot, double width, Colour colour) {
    d.At(foot, width / 10, 0, [&] {
        d.Fill(Scalloped({0, -3.2}, 3.2, 8), Darker(colour));
        d.Fill(Scalloped({-2.7, -1.8}, 2.4, 7), colour);
        d.Fill(Scalloped({2.5, -1.7}, 2.5, 7, 20), Lighter(colour));
    });
}

void Rock(Drawing& d, Point foot, double width, Colour colour) {
    // The outline is 10 units wide and stands on the line through its foot; the nested blob
    // overshoots to the right and darkens that side only.
    d.At(foot, width / 10, 0, [&] {
        d.Fill(Blob({{-5, 0, Sharp}, {-3.8, -3.6}, {-0.5, -5.4}, {3.2, -4}, {5, 0, Sharp}}), colour,
               [&] { d.Fill(Blob({{0.5, -6}, {1.8, -2.6}, {-0.5, 1}, {7, 1}, {7, -6}}), Darker(colour)); });
    });
}

void Fence(Drawing& d, Point from, Point to, int posts, double height) {
    d.Fill(Ribbon(Moved(Path{from, to}, {0, -height * 0.45}), {height * 0.2}), Sand);
    for (int i = 0; i < posts; ++i) {
        // Posts stand in the middle of equal slices, at 0.125, 0.375, 0.625 and 0.875 for four, so
        // the rail sticks out at both ends.
        d.At(Between(from, to, (i + 0.5) / posts), height, 0,
             [&] { d.Fill(Polygon({{-0.13, 0}, {-0.13, -0.82}, {0, -1}, {0.13, -0.82}, {0.13, 0}}), White); });
    }
}

void Sea(Drawing& d, double top, double pitch, int rows, const Palette& colours) {
    const double length = pitch * 2.6;
    for (int row = 0; row < rows; ++row) {
        Path crest;
        // Odd rows start half a wave further left, which sets their peaks between those of the row
        // above. Starting at a negative x and running past SheetSize leaves no gap at the sides.
        for (double x = -length * (row % 2 == 0 ? 0.3 : 0.8); x < SheetSize + 2; x += length) {
            // Each arc begins where the last one ended, and the joints form the pointed crests.
            const Path trough = Bow({x, top + row * pitch}, {x + length, top + row * pitch}, 0.18);
            crest.insert(crest.end(), trough.begin(), trough.end());
        }
        // A row fills everything below its crests, so rows must go downwards, and the last one
        // colours the rest of the sheet.
        d.Fill(Below(crest), colours[row]);
    }
}

void Ripples(Drawing& d, const std::vector<Point>& places, double width, Colour colour) {
    for (const Point at : places) {
        d.Fill(Ellipse(at, width / 2, 0.95), colour);
    }
}

void Bubbles(Drawing& d, Point lowest) {
    d.Fill(Circle(lowest, 1.2), Ice);
    d.Fill(Circle(lowest + Point{2.5, -4.5}, 1.7), White);
    d.Fill(Circle(lowest + Point{-0.5, -10}, 2.4), Ice);
}

void Seaweed(Drawing& d, Point root, double height, Colour colour) {
    // The outer strands come first so that the tall middle one stands in front of them.
    for (const int strand : {-1, 1, 0}) {
        const double tall = height * (strand == 0 ? 1 : 0.7);
        Path spine;
        for (int step = 0; step <= 40; ++step) {
            const double up = step / 40.0;
            // The sway depends on the height climbed, not on the share of the strand, so short and
            // tall strands wave at the same pitch. The root's x shifts it, so plants side by side
            // differ.
            spine.push_back(root + Point{strand * (1.5 + 6 * up) + 1.8 * Sin(up * tall * 17 + root.X * 9), -tall * up});
        }
        d.Fill(Ribbon(spine, {2, 3.8, 3.2, 0.2}), strand == 0 ? colour : strand < 0 ? Darker(colour) : Lighter(colour));
    }
}

void BranchCoral(Drawing& d, Point root, double height, Colour colour) {
    const auto arm = [](Point from, Point to, double bend) { return Ribbon(Bow(from, to, bend), {1.2, 1.05, 1.15}); };
    d.At(root, height / 10, 0, [&] {
        // The arms are joined before filling, so they merge into one branching shape without seams
        // at the forks.
        d.Fill(arm({0, 0}, {0.3, -9.5}, -0.06) + arm({0, -1.5}, {-4.2, -6.5}, -0.22) + arm({0, -2}, {4.2, -7}, 0.22) +
                   arm({-0.3, -5.5}, {-2.2, -8.6}, -0.15) + arm({-0.2, -5}, {2.3, -8.3}, 0.15) +
                   arm({2, -2.8}, {5, -3.6}, 0.15) + arm({-2, -2.6}, {-4.8, -3.2}, -0.15),
               colour);
    });
}

void Starfish(Drawing& d, Point centre, double radius, Colour colour) {
    Knots knots;
    for (int i = 0; i < 10; ++i) {
        // Even steps are arm tips and get two knots 12 degrees apart, which makes them blunt; odd
        // steps are the notches between arms and get one. That makes 15 knots in all.
        for (const double spread : i % 2 == 0 ? std::vector{-6.0, 6.0} : std::vector{0.0}) {
            knots.emplace_back(Polar(centre, radius * (i % 2 == 0 ? 1 : 0.42), 36 * i + spread + centre.X));
        }
    }
    d.Fill(Blob(knots), colour);
    d.Fill(Circle(centre, radius * 0.2), Cream);
}

void Window(Drawing& d, Point centre, double width, double height, Colour glass) {
    const Extent frame{centre.X - width / 2, centre.Y - height / 2, centre.X + width / 2, centre.Y + height / 2};
    // Checks of half the width and height divide the glass into four panes.
    d.Fill(Box(frame.Left, frame.Top, frame.Right, frame.Bottom), glass,
           [&] { Checks(d, frame, width / 2, height / 2, {glass, Darker(glass, 0.7)}); });
    d.Fill(Box(frame.Left - 0.6, frame.Bottom, frame.Right + 0.6, frame.Bottom + 1.1), White);
}

void Door(Drawing& d, Point foot, double width, double height, Colour colour) {
    d.At(foot, 1, 0, [&] {
        // The surround is 1.2 larger at the sides and top but ends level with the door at the
        // foot, and is drawn first so that it shows as a frame.
        d.Fill(Arch(-width / 2 - 1.2, -height - 1.2, width / 2 + 1.2, 0), Sand);
        d.Fill(Arch(-width / 2, -height, width / 2, 0), colour,
               [&] { d.Fill(Box(-width / 6, -height - 1, width / 6, 1), Lighter(colour)); });
        d.Ink(Circle({width / 3, -height * 0.4}, 0.4));
    });
}

void Pennant(Drawing& d, Point foot, double size, Colour colour) {
    d.At(foot, size, 0, [&] {
        d.Fill(Blob({{0, -1, Sharp}, {0.45, -0.98}, {1.1, -0.72, Sharp}, {0.5, -0.6}, {0, -0.45, Sharp}}), colour);
        // The pole follows the flag so that it covers its straight edge, and it rises slightly
        // above it.
        d.Line({{0, 0}, {0, -1.05}}, 1.4);
    });
}

}  // namespace Velloran::Pictures
