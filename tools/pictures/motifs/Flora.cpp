/*
 * Draws leaves, stems, small plants and flower heads as layers of filled shapes, where whatever is
 * filled later covers what came before. Headings are in degrees with 0 pointing up the sheet, and
 * y grows downwards. The round heads mostly build on Whorl, which sets petals about a centre, and
 * pick their middle colour through EyeFor. Flower and Posy take a head as a function pointer and
 * paint it over leaves from VeinedLeaf. Many sizes switch detail on or off at a threshold, so
 * small drawings stay simple.
 */
#include "pictures/motifs/Flora.h"

#include <algorithm>
#include <cmath>

#include "pictures/motifs/Fills.h"

namespace Velloran::Pictures {
namespace {

// In degrees. Items placed at successive multiples of this angle never line up in rows, which
// suits both the rose petals and the sunflower seeds.
constexpr double GoldenAngle = 137.508;

// Yellow is the usual eye, but petals closer than 130 to yellow would swallow it, so those get
// Rust instead.
Colour EyeFor(Colour petals) {
    return Difference(petals, Yellow) < 130 ? Rust : Yellow;
}

// Each petal is drawn straight up from the origin and Around turns the frame for it. Callers pass
// one or two colours for as many as 16 petals, so this relies on Palette accepting an index beyond
// its size.
void Whorl(Drawing& d, Point centre, int count, double angle, double length, double width, Tip form,
           const Palette& colours) {
    d.Around(centre, count, angle, [&](int i) { d.Fill(Petal({}, {0, -length}, width, form), colours[i]); });
}

}  // namespace

// Fills the leaf outline, then paints panels inside it that start at the midrib and reach far
// beyond the edge. It relies on the nested fills being confined to the leaf.
void VeinedLeaf(Drawing& d, Point base, Point tip, double width, Colour colour, double bend) {
    const Path rib = Bow(base, tip, bend);
    const Point side = Turned(tip - base, 90);
    // A leaf 30 long and over 7.5 wide gets 4 veins. A narrow one gets 0, and the loop below still
    // runs once to give the two halves their tones.
    const int veins = width > 7.5 ? static_cast<int>(Length(tip - base) / 7) : 0;
    d.Fill(Leaf(base, tip, width, bend), colour, [&] {
        for (int i = 0; i <= veins; ++i) {
            // Each round starts further up the rib and covers the previous panels from there to
            // the tip, leaving a band of each. With 4 veins the starts are 0, 0.14, 0.34, 0.54 and
            // 0.74.
            const double from = i == 0 ? 0 : (i - 0.3) / (veins + 1);
            // The first panel begins a little behind the base so that it covers the whole half.
            // Later ones slant forward, and that slanting edge is what reads as a vein.
            const Point sweep = (tip - base) * (i == 0 ? -0.2 : 0.8);
            Path half;
            // The inner edge follows the bent rib in 12 steps, so the two halves meet on the curve
            // and not on a straight line.
            for (int step = 0; step <= 12; ++step) {
                half.push_back(PointAlong(rib, std::lerp(from, 1.0, step / 12.0)));
            }
            for (const double sign : {-1, 1}) {
                Path panel = half;
                panel.push_back(tip + (tip - base) + side * sign);
                panel.push_back(half.front() + sweep + side * sign);
                const Colour tone = sign > 0 ? Darker(colour) : colour;
                // Tones alternate from band to band, yet the half with positive sign stays one
                // step darker than its partner: Darker against plain, then plain against Lighter.
                d.Fill(Polygon(panel), i % 2 == 0 ? tone : sign > 0 ? colour : Lighter(colour));
            }
        }
    });
}

// Sets leaves in pairs up the stem, adds one at the end, and draws the stem last so that it covers
// the leaf bases. The stem must not be empty, because its last point is read even with no pairs.
void Sprig(Drawing& d, const Path& stem, int pairs, double leafLength, const Palette& colours, Tip form) {
    for (int i = 0; i < pairs; ++i) {
        // The lowest quarter stays bare and the pairs sit in the middle of equal slices of the
        // rest. Three pairs land at 0.375, 0.625 and 0.875.
        const double share = 0.25 + 0.75 * (i + 0.5) / pairs;
        const Point node = PointAlong(stem, share);
        const double length = leafLength * (1.15 - 0.35 * share);
        for (const int side : {0, 1}) {
            // The side turns the leaf 52 degrees to the left or right of the stem's own heading at
            // that node.
            d.Fill(Petal(node, Polar(node, length, HeadingAlong(stem, share) + 104 * side - 52), length * 0.48, form),
                   colours[i + side]);
        }
    }
    d.Fill(Petal(stem.back(), Polar(stem.back(), leafLength * 0.85, HeadingAlong(stem, 1)), leafLength * 0.4, form),
           colours[pairs]);
    d.Line(stem, 1.4);
}

void Stem(Drawing& d, const Path& path, double width, Colour colour) {
    d.Fill(Ribbon(path, {width}), colour);
}

// Blades are drawn from the outermost rank inwards, so the upright one ends up in front. An even
// count gives one blade more: 4 yields ranks 2, 1 and 0, which is five blades.
void Tuft(Drawing& d, Point root, double height, const Palette& colours, int blades) {
    for (int rank = blades / 2; rank >= 0; --rank) {
        // Rank 0 starts at side 1 and so is drawn once, while other ranks get a blade on each
        // side.
        for (int side = rank == 0 ? 1 : -1; side <= 1; side += 2) {
            const Point tip = Polar(root, height * (1 - 0.13 * rank), side * rank * 27);
            d.Fill(Leaf(root, tip, height * 0.22, -0.09 * side * std::min(rank, 1)), colours[rank]);
        }
    }
}

void BerrySprig(Drawing& d, Point base, Point tip, Colour colour) {
    constexpr double Size = 1.7;
    d.Line(Bow(base, tip, 0), 1.4);
    for (int i = 0; i < 4; ++i) {
        // A negative distance steps back from the tip, here by 4.2, 6.5, 8.8 and 11.1. These
        // distances are fixed, so a stem shorter than that would have berries below its base.
        const Point node = Polar(tip, -4.2 - 2.3 * i, Heading(tip - base));
        const Point berry = Polar(node, 3.8, Heading(tip - base) + (i % 2 == 0 ? 55 : -55));
        d.Line({node, berry}, 1.2);
        d.Fill(Circle(berry, Size), i < 2 ? colour : Darker(colour));
    }
    d.Fill(Circle(tip, Size), Lighter(colour));
}

void Spire(Drawing& d, Point base, Point tip, Colour colour) {
    const double heading = Heading(tip - base);
    d.Line({base, tip}, 1.5);
    d.Fill(Petal(Polar(tip, -2, heading), Polar(tip, 2, heading), 2.2), Lighter(colour));
    for (int i = 0; i < 5; ++i) {
        // Floret pairs sit 3 to 13.8 behind the tip whatever the length of the stem, and grow
        // slightly on the way down.
        const Point node = Polar(tip, -3 - 2.7 * i, heading);
        for (const int side : {-1, 1}) {
            d.Fill(Petal(node, Polar(node, 3.6 + 0.25 * i, heading + 48 * side), 2.4),
                   i % 2 == 0 ? colour : Darker(colour));
        }
    }
}

void Toadstool(Drawing& d, Point foot, double height, Colour cap, double lean) {
    // The shapes inside are written for a toadstool about 10 units high with its foot at the
    // origin, so a height of 20 draws them at double size.
    d.At(foot, height / 10, lean, [&] {
        d.Fill(Ellipse({0, -5.2}, 4.4, 1.1), Sand);
        d.Fill(Symmetric({{0, -6}, {-1, -5.4}, {-1.7, -0.8}, {0, 0.2}}, 0), Cream);
        d.Fill(Symmetric({{0, -10.5}, {-3.6, -8.8}, {-5, -5.6}, {0, -5.3}}, 0), cap, [&] {
            d.Fill(Circle({-2.5, -7.4}, 1), White);
            d.Fill(Circle({0.6, -8.8}, 0.9), White);
            d.Fill(Circle({2.9, -6.8}, 0.8), White);
        });
    });
}

// Six sectors of 55 degrees cover 330, which leaves a notch of 30 degrees opposite `angle`.
void LilyPad(Drawing& d, Point centre, double radius, double squash, Colour colour, double angle) {
    constexpr int Segments = 6;
    for (int i = 0; i < Segments; ++i) {
        Shape segment = Sector({}, 0, radius, angle + 195 + 55 * i, angle + 250 + 55 * i);
        // Squashing happens while the sector is still centred on the origin and already turned.
        // The pad therefore flattens vertically about its own centre at any angle, and only then
        // moves into place.
        for (Point& point : segment.Contours.front()) {
            point.Y *= squash;
        }
        d.Fill(Moved(segment, centre), i % 2 == 0 ? colour : Lighter(colour));
    }
}

void Bulrush(Drawing& d, Point root, Point tip) {
    const double heading = Heading(tip - root);
    Stem(d, {root, tip}, 1.1, Green);
    // The brown head ends 4 short of the tip so that a bit of stem shows above it.
    d.Fill(Ribbon({Polar(tip, -12, heading), Polar(tip, -4, heading)}, {3.6}), Brown);
}

void Daisy(Drawing& d, Point centre, double radius, Colour colour) {
    const int petals = radius > 7 ? 12 : 8;
    // Above 11 there are always 12 petals, 30 degrees apart, so a turn of 15 puts the dark ones
    // exactly in the gaps.
    if (radius > 11) {
        Whorl(d, centre, petals, 15, radius * 0.97, radius * 0.34, Tip::Round, {Darker(colour)});
    }
    Whorl(d, centre, petals, 0, radius, radius * 3.9 / petals, Tip::Round,
          {colour, Difference(colour, White) < 90 ? Cream : Lighter(colour)});
    d.Fill(Scalloped(centre, radius * 0.32, 10), EyeFor(colour));
    if (radius > 7) {
        d.Fill(Circle(centre, radius * 0.17), Gold);
    }
}

void Blossom(Drawing& d, Point centre, double radius, Colour colour) {
    // The turn depends on the position, so neighbouring blossoms differ but a redraw gives the
    // same picture. Flower passes the origin as centre, which makes this turn zero.
    Whorl(d, centre, 5, centre.X * 7, radius, radius * 0.82, radius > 4 ? Tip::Notched : Tip::Round, {colour});
    if (radius > 5.5) {
        Whorl(d, centre, 5, centre.X * 7, radius * 0.6, radius * 0.3, Tip::Pointed,
              {colour == White ? Butter : Darker(colour, 1.5)});
    }
    d.Fill(Circle(centre, radius * (radius > 5.5 ? 0.18 : 0.28)), EyeFor(colour));
}

void RoseBloom(Drawing& d, Point centre, double radius, Colour colour) {
    // A radius of 10 gives 13 petals; the clamp keeps tiny roses full and large ones from growing
    // too busy.
    const int petals = std::clamp(static_cast<int>(radius * 0.9 + 4), 9, 23);
    d.Fill(Circle(centre, radius * 0.7), Darker(colour, 2));
    for (int i = 0; i < petals; ++i) {
        // Petals shrink from the full radius to a little over a fifth of it, and each smaller one
        // lies on top of the larger. The factor 1.0 avoids integer division, which would make
        // every petal full size.
        const double size = radius * (1 - 0.8 * std::pow(1.0 * i / petals, 1.25));
        d.At(centre, size, i * GoldenAngle + centre.X * 5, [&] {
            const Palette tones{Lighter(colour), colour, Darker(colour, 0.8)};
            d.Fill(Symmetric({{0, -1.02}, {-0.3, -0.93}, {-0.62, -0.76}, {-0.72, -0.3}, {-0.4, 0.12}, {0, 0.2}}, 0),
                   tones[i]);
        });
    }
    d.Fill(Circle(centre, radius * 0.15), Darker(colour, 2));
    d.Line(Spiral(centre, radius * 0.15, 0.8));
}

void Sunflower(Drawing& d, Point centre, double radius, Colour colour) {
    const int petals = radius > 12 ? 16 : 12;
    Whorl(d, centre, petals, 180.0 / petals, radius, radius * 0.36, Tip::Pointed,
          {Darker(Mix(colour, Orange, 0.4), 0.3)});
    Whorl(d, centre, petals, 0, radius, radius * 4.6 / petals, Tip::Pointed, {colour, Lighter(colour)});
    d.Fill(Scalloped(centre, radius * 0.48, petals), Brown);
    d.Fill(Circle(centre, radius * 0.36), Cocoa, [&] {
        std::vector<Point> seeds;
        // The square root spreads seeds at even density, and the count is matched to the disc:
        // radius 14 gives 18 seeds out to about 5.02 in a disc of 5.04. A head of 12 or less
        // passes Panes an empty list.
        for (int i = 0; radius > 12 && i < radius * radius / 11; ++i) {
            seeds.push_back(Polar(centre, 1.2 * std::sqrt(i + 0.5), i * GoldenAngle));
        }
        Panes(d, seeds, [](Point, int i) { return Palette{Cocoa, Caramel, Tan, Rust}[i]; });
    });
}

void Dahlia(Drawing& d, Point centre, double radius, Colour colour) {
    // At least two whorls are needed, because the blend below divides by whorls - 1.
    const int whorls = std::clamp(static_cast<int>(radius / 4.5), 2, 7);
    const int petals = radius > 20 ? 16 : 10;
    for (int i = 0; i < whorls; ++i) {
        const double length = radius * (1 - 0.85 * i / whorls);
        const Colour tone = Palette{Darker(colour), colour, Lighter(colour, 2.5)}.Blend(1.0 * i / (whorls - 1));
        // Small inner whorls of a large head use 8 petals in place of 16. The width is derived
        // from the count, so these petals become twice as wide for their length.
        const int count = length < radius * 0.4 && petals > 10 ? petals / 2 : petals;
        Whorl(d, centre, count, i * 180.0 / petals, length, length * 4.2 / count, Tip::Pointed, {tone});
        if (length > 20) {
            // The highlights must use the same count and turn as the whorl above, or they would
            // slide off their petals.
            d.Around(centre, count, i * 180.0 / petals, [&](int) {
                d.Fill(Petal({0, -length * 0.5}, {0, -length * 0.88}, length * 0.1, Tip::Pointed), Lighter(tone, 2));
            });
        }
    }
    d.Fill(Circle(centre, radius * 0.5 / whorls), EyeFor(colour));
}

void Poppy(Drawing& d, Point centre, double radius, Colour colour) {
    for (const double layer : {1.0, 0.88}) {
        // The front three petals are turned by 60 degrees, half their spacing, so the darker back
        // ones show between them.
        d.Around(centre, 3, centre.Y * 9 + (layer < 1 ? 60 : 0), [&](int) {
            d.At({}, radius * layer, 0, [&] {
                d.Fill(Symmetric(
                           {{0, -0.95}, {-0.26, -1}, {-0.48, -0.84}, {-0.68, -0.62}, {-0.45, -0.22}, {0, 0, Sharp}}, 0),
                       layer < 1 ? colour : Darker(colour));
            });
        });
    }
    d.Fill(Scalloped(centre, radius * 0.34, 9), Indigo);
    d.Fill(Circle(centre, radius * 0.16), Lime);
}

void Lily(Drawing& d, Point centre, double radius, Colour colour) {
    for (const int layer : {0, 1}) {
        d.Around(centre, 3, centre.X * 3 + 60 * layer, [&](int) {
            d.Fill(Leaf({}, {0, -radius * 1.1}, radius * 0.52, 0.08), Lighter(colour, 1 + layer));
            d.Fill(Leaf({}, {0, -radius * 0.78}, radius * 0.2, 0.08), Darker(colour, 0.5));
        });
    }
    d.Fill(Star(centre, radius * 0.24, radius * 0.12, 6), Butter);
}

void Tulip(Drawing& d, Point centre, double radius, Colour colour) {
    d.At(centre, radius, 0, [&] {
        d.Fill(Petal({0, 0.8}, {0, -1.05}, 1.1, Tip::Pointed), Darker(colour));
        for (const int side : {-1, 1}) {
            // One outline serves both outer petals through a scale of -1 or 1. It crosses the
            // middle line, so the second, lighter petal overlaps the first.
            d.At({}, side, 0, [&] {
                d.Fill(Blob({{0.66, -0.9, Sharp}, {0.78, 0.1}, {0.45, 0.76}, {-0.15, 0.8}, {-0.22, 0.2}, {0.15, -0.5}}),
                       side < 0 ? colour : Lighter(colour));
            });
        }
    });
}

void Lotus(Drawing& d, Point centre, double radius, Colour colour) {
    const Point base = centre + Point{0, radius * 0.5};
    const auto pair = [&](double angle, double length, Colour tone) {
        for (int side = angle == 0 ? 1 : -1; side <= 1; side += 2) {
            d.Fill(Petal(base, Polar(base, radius * length, side * angle), radius * 0.48, Tip::Pointed), tone);
            if (radius > 17) {
                d.Fill(Petal(base, Polar(base, radius * length * 0.7, side * angle), radius * 0.22, Tip::Pointed),
                       Lighter(tone, 2));
            }
        }
    };
    // The order of these calls is the stacking order, not the order of angles: dark petals at the
    // back, the upright one in front.
    pair(17, 1.3, Darker(colour));
    pair(52, 1.2, Darker(colour));
    pair(94, 1.1, colour);
    pair(70, 1.15, Lighter(colour));
    pair(35, 1.15, colour);
    pair(0, 1.15, Lighter(colour));
}

void Flower(Drawing& d, Point root, Point head, double radius, Bloom bloom, Colour colour) {
    const Path stem = Bow(root, head, head.X < root.X ? 0.06 : -0.06);
    // The second limit keeps leaves in proportion on a short stem: radius 10 on a stem 20 long
    // gives 12, not 17.
    const double leaf = std::min(radius * 1.7, Length(head - root) * 0.6);
    for (const int side : {-1, 1}) {
        const Point node = PointAlong(stem, 0.22 + 0.07 * side);
        VeinedLeaf(d, node, Polar(node, leaf, side * 48), leaf * 0.36, side < 0 ? Grass : Green, -0.1 * side);
    }
    Stem(d, stem, std::clamp(radius * 0.16, 1.1, 2.6));
    // Heads are drawn upright, so the frame is turned to the heading of the stem's end and the
    // bloom is painted at its origin.
    d.At(head, 1, HeadingAlong(stem, 1), [&] { bloom(d, {}, radius, colour); });
}

void Posy(Drawing& d, Point centre, double radius, double angle, Bloom bloom, Colour colour) {
    // The leaves are twice the radius long and start at the centre, so their outer halves show
    // once the head is painted over them.
    VeinedLeaf(d, centre, Polar(centre, radius * 2, angle - 65), radius * 0.8, Green, 0.1);
    VeinedLeaf(d, centre, Polar(centre, radius * 2, angle + 65), radius * 0.8, Grass, -0.1);
    bloom(d, centre, radius, colour);
}

}  // namespace Velloran::Pictures
