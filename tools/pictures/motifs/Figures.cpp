/*
 * Composes whole animals, vehicles and a lighthouse from filled shapes in sheet coordinates,
 * painted from back to front. Far wings, fins, legs and beaks come first, so that the body laid
 * over them hides their inner ends; near wings and eyes follow. Wings and feathered tails are fans
 * of petals, and texture is drawn through the callback of a fill, often well past the shape's
 * edge. AnyFigure picks one figure by number and arranges the colours of a scheme in the order
 * which that figure expects.
 */
#include "pictures/motifs/Figures.h"

#include "pictures/motifs/Faces.h"
#include "pictures/motifs/Fills.h"
#include "pictures/motifs/Scenery.h"

namespace Velloran::Pictures {
namespace {

/// Feathers from one shoulder to tips spread along a curve.
void FeatherFan(Drawing& d, Point shoulder, const Path& tips, int count, double width, double reach,
                const Palette& colours) {
    // The first and last feathers point at the two ends of `tips`, so `count` must be at least 2,
    // or the division is by zero. `reach` shortens every feather towards the shoulder, which lets
    // callers stack shorter fans on a longer one as tiers. Colours are indexed by feather, often
    // past the length of the palette given.
    for (int i = 0; i < count; ++i) {
        d.Fill(Petal(shoulder, Between(shoulder, PointAlong(tips, 1.0 * i / (count - 1)), reach), width, Tip::Round),
               colours[i]);
    }
}

/// A fin divided into rays that meet at `root`.
void Fin(Drawing& d, const Shape& outline, Point root, int raysAround, Colour colour) {
    // `raysAround` counts the rays of a full turn, not those seen: 22 makes each about 16 degrees
    // wide, and only those that point from `root` into the outline show.
    d.Fill(outline, colour, [&] { Rays(d, root, raysAround, {colour, Lighter(colour, 1.3)}); });
}

}  // namespace

void Butterfly(Drawing& d, const Palette& colours, bool fine) {
    // Both wings are described for the left half only and end at x = 49, just short of the axis.
    // The body parts drawn last close the gap between the two sides.
    const Shape foreWing =
        Blob({{49, 46, Sharp}, {38, 26}, {20, 14}, {6, 16}, {7, 30}, {14, 47}, {30, 53}, {49, 52, Sharp}});
    const Shape hindWing =
        Blob({{49, 50, Sharp}, {26, 50}, {15, 61}, {18, 75}, {24, 81}, {24, 91}, {31, 85}, {42, 77}, {49, 60, Sharp}});
    // The hind wing is painted before the fore wing, which overlaps it. Colour 0 is the ground of
    // both wings and the feathers use colours 1 to 4, so the palette must offer five.
    d.BothSides([&] {
        d.Fill(hindWing, colours[0], [&] {
            const Path tips = Curve({{22, 60}, {23, 71}, {31, 77}, {41, 71}});
            FeatherFan(d, {49, 52}, tips, 4, 8.5, 1, {colours[3], colours[4]});
            if (fine) {
                // A reach of 0.62 ends these feathers well inside the longer ones: the tip at (22,
                // 60) is pulled back to about (32.3, 57).
                FeatherFan(d, {49, 52}, tips, 4, 4.4, 0.62, {colours[2]});
                Beads(d, Curve({{19, 59}, {19, 70}, {27, 81}, {36, 79}, {41, 75}}), 8, 1.2, {Cream});
            }
        });
        d.Fill(foreWing, colours[0], [&] {
            const Path tips = Curve({{21, 19}, {13, 25}, {15, 37}, {21, 47}});
            FeatherFan(d, {49, 50}, tips, 4, 9.5, 1, {colours[1], colours[2]});
            FeatherFan(d, {49, 50}, tips, 4, 5, 0.6, {colours[4], colours[3]});
            if (fine) {
                Beads(d, Curve({{20, 16.5}, {9, 18}, {9.5, 29}, {16, 46}}), 8, 1.35, {Cream, colours[2]});
                Beads(d, Curve({{27, 22}, {19, 28}, {20, 38}, {27, 51}}), 4, 1.7, {White});
            }
        });
        d.Line(Curve({{49, 36}, {46, 24}, {41, 17}}), BoldLine);
        d.Fill(Circle({40.5, 16.5}, 1.6), colours[2]);
    });
    const Path abdomen{{50, 52}, {50, 62}, {50, 74}};
    d.Fill(Ribbon(Curve({{50, 52}, {50, 74}}), {4.5, 5.5, 2}), Cocoa, [&] { Hoops(d, abdomen, 4, 2.2, 4, {Tan}); });
    d.Fill(Ellipse({50, 46.5}, 3.6, 7.5), Brown);
    d.Fill(Circle({50, 37.5}, 3.3), Cocoa);
}

void Dragonfly(Drawing& d, const Palette& colours) {
    d.BothSides([&] {
        for (const Point tip : {Point{9, 55}, Point{4, 22}}) {
            // The lower wing, with its tip at y = 55, starts at y = 38 and the upper one at y =
            // 34. Both roots lie under the thorax, which is drawn later.
            const Point root{49, tip.Y > 40 ? 38.0 : 34.0};
            d.Fill(Petal(root, tip, 15), Ice, [&] {
                // The bars reach 10 to either side of the wing's centre line, more than half its
                // width of 15, so they cross it from edge to edge.
                Hoops(d, {root, tip}, 3, 6, 10, {colours[2], Lighter(colours[2]), colours[3]});
                d.Fill(Petal(root, Between(root, tip, 0.82), 5), White);
            });
        }
    });
    const Path tail = Curve({{50, 42}, {50, 70}, {53, 93}});
    d.Fill(Ribbon(tail, {5.5, 4.5, 3}), colours[0], [&] { Hoops(d, tail, 7, 3, 4, {colours[1]}); });
    d.Fill(Ellipse({50, 35}, 5, 9), colours[1]);
    d.Fill(Circle({50, 23}, 4.5), colours[0]);
    d.BothSides([&] { d.Fill(Circle({46.5, 21}, 3), Lime); });
}

void Songbird(Drawing& d, const Palette& colours) {
    // The tail comes first, then legs and beak, so that the body covers the ends where they join
    // it.
    FeatherFan(d, {40, 58}, Curve({{6, 70}, {9, 77}, {16, 82}}), 3, 8, 1, {colours[2], Darker(colours[0])});
    for (const double x : {48, 56}) {
        d.Line({{x + 1, 66}, {x, 76}}, 2.2);
        d.Line(Bow({x - 2.5, 77}, {x + 3, 77}, -0.25), 2.2);
    }
    d.Fill(Polygon({{77, 29}, {88, 33}, {77, 37}}), Gold);
    d.Fill(Blob({{64, 19}, {76, 25}, {79, 38}, {77, 54}, {64, 68}, {46, 69}, {28, 63, Sharp}, {43, 45}, {50, 28}}),
           colours[0], [&] {
               // The belly and breast patches run beyond the body on purpose; only their inner
               // edges are meant to be seen, and the body's outline bounds the rest.
               d.Fill(Blob({{84, 33}, {68, 38}, {58, 47}, {44, 62}, {30, 70}, {70, 80}}), Cream);
               d.Fill(Blob({{84, 33}, {70, 37}, {61, 45}, {63, 56}, {73, 61}, {86, 55}}), colours[1]);
           });
    const Path wingTips = Curve({{24, 57}, {30, 62}, {42, 63}});
    FeatherFan(d, {58, 42}, wingTips, 4, 7, 1, {colours[2], Lighter(colours[2])});
    // This patch covers the point (58, 42) where the wing feathers meet, and its sharp knots give
    // the lower edge a stepped, feathery look.
    d.Fill(Blob({{55, 38},
                 {61, 44},
                 {57, 54},
                 {49, 57, Sharp},
                 {48, 53, Sharp},
                 {42, 53, Sharp},
                 {43, 49, Sharp},
                 {39, 48, Sharp},
                 {46, 42}}),
           Lighter(colours[0], 1.5));
    Eye(d, {69, 30}, 2.1);
}

void Hummingbird(Drawing& d) {
    FeatherFan(d, {50, 46}, Curve({{50, 8}, {41, 8}, {34, 14}}), 3, 8, 1, {Indigo, Violet});
    FeatherFan(d, {38, 64}, Curve({{12, 80}, {18, 90}, {31, 93}}), 4, 7.5, 1, {Blue, Violet});
    d.Fill(Ribbon(Bow({70, 36}, {96, 36}, -0.05), {3.2, 1.8, 0.4}), Charcoal);
    d.Fill(Blob({{62, 28},
                 {71, 32},
                 {72, 39},
                 {67, 47},
                 {61, 61},
                 {47, 70},
                 {32, 72, Sharp},
                 {38, 56},
                 {50, 42},
                 {54, 33}}),
           Turquoise, [&] {
               Scales(d, {28, 46, 70, 74}, 6, {Green, Turquoise, Grass});
               d.Fill(Blob({{66, 44}, {55, 54}, {45, 65}, {34, 74}, {66, 72}}), Cream);
               d.Fill(Blob({{74, 38}, {63, 40}, {57, 46}, {61, 53}, {72, 52}}), Rose);
           });
    const Path tips = Curve({{26, 9}, {12, 20}, {12, 35}, {24, 48}});
    // Six long and five short feathers share the same tips curve, so their spacing differs, a
    // fifth against a quarter of the curve. The inner short feathers therefore lie between long
    // ones instead of straight on top of them.
    FeatherFan(d, {50, 50}, tips, 6, 9, 1, {Lavender, Azure});
    FeatherFan(d, {50, 50}, tips, 5, 7, 0.58, {Aqua, Lime});
    Eye(d, {64.5, 35}, 1.7);
}

void Swan(Drawing& d) {
    FeatherFan(d, {58, 66}, Curve({{52, 33}, {38, 30}, {27, 35}}), 3, 11, 1, {Lilac, Silver});
    d.Fill(Blob({{80, 24}, {85, 28}, {92, 35, Sharp}, {83, 33}, {77, 30, Sharp}}), Orange);
    // Body and neck are joined into one shape so that they get a single outline, with no line
    // across the base of the neck. The ribbon narrows from 19 to 7 and widens again to 9.5 to form
    // the head, which covers the base of the beak.
    d.Fill(Blob({{9, 54, Sharp}, {26, 59}, {54, 56}, {72, 55}, {80, 65}, {71, 77}, {45, 79}, {21, 74}}) +
               Ribbon(Curve({{70, 66}, {72, 53}, {64, 36}, {66, 22}, {75, 21}, {78, 25}}), {19, 10, 7, 7, 9.5}),
           White);
    d.Ink(Blob({{76.5, 24, Sharp}, {82.5, 24.5}, {82, 27.5}, {79, 29.8, Sharp}}));
    Eye(d, {76.5, 23.6}, 1.1);
    const Path tips = Curve({{30, 37}, {17, 43}, {15, 55}, {24, 68}});
    // Three tiers on one shoulder, longest first; in the opposite order the long feathers would
    // bury the short ones.
    FeatherFan(d, {62, 68}, tips, 6, 10, 1, {Ice, White});
    FeatherFan(d, {62, 68}, tips, 5, 8.5, 0.68, {Blush, Cream});
    FeatherFan(d, {62, 68}, tips, 3, 8, 0.38, {White, Ice});
}

void Koi(Drawing& d, Colour body, Colour patches) {
    const Colour fins = Lighter(patches, 1.6);
    Fin(d,
        Blob({{44, 73, Sharp},
              {33, 79},
              {29, 93, Sharp},
              {43, 88},
              {48, 85, Sharp},
              {54, 91},
              {68, 91, Sharp},
              {59, 79}}),
        {44, 70}, 22, fins);
    Fin(d, Blob({{46, 26, Sharp}, {33, 21}, {21, 27, Sharp}, {29, 35}, {42, 35, Sharp}}), {50, 30}, 22, fins);
    Fin(d, Blob({{61, 33, Sharp}, {70, 42}, {70, 56, Sharp}, {60, 52}, {54, 42, Sharp}}), {55, 32}, 22, fins);
    d.Fill(Ribbon(Curve({{61, 16}, {49, 33}, {42, 55}, {46, 77}}), {13, 22, 19, 11, 4}), body, [&] {
        // Scales takes its colour by row, so `patches` listed twice gives two neighbouring rows of
        // that colour in each group of four.
        Scales(d, {30, 34, 66, 66}, 6.5, {body, patches, patches, Mix(body, patches, 0.4)});
        // A plain disc clears the scales from the head before the patch of colour goes on.
        d.Fill(Circle({60, 16}, 15), body);
        d.Fill(Blob({{59, 14}, {62, 21}, {56, 27}, {51, 23}}), patches);
    });
    d.Fill(Leaf({48, 36}, {42, 62}, 3.8, 0.12), fins);
    Eye(d, {53, 15.5}, 1.3);
    Eye(d, {65, 22.5}, 1.3);
    d.Line(Bow({60, 9.5}, {54, 5}, 0.2));
    d.Line(Bow({67.5, 15}, {74, 17}, -0.2));
}

void Fish(Drawing& d, const Palette& colours, bool fine) {
    const int rays = fine ? 24 : 1;
    const auto fin = [&](const Shape& outline, Point root) {
        fine ? Fin(d, outline, root, rays, colours[2]) : d.Fill(outline, colours[2]);
    };
    // Each root lies inside the body, away from the fin's outer edge, so the rays spread outwards
    // and their meeting point is hidden when the body is filled.
    fin(Blob({{32, 50, Sharp}, {20, 36}, {6, 30, Sharp}, {11, 50}, {6, 70, Sharp}, {20, 64}}), {36, 50});
    fin(Blob({{72, 32, Sharp}, {57, 17}, {33, 17, Sharp}, {37, 29}, {36, 44, Sharp}}), {62, 58});
    fin(Blob({{66, 68, Sharp}, {55, 81}, {38, 82, Sharp}, {41, 70}, {40, 58, Sharp}}), {60, 44});
    d.Fill(Blob({{24, 50}, {38, 36}, {60, 27}, {81, 35}, {92, 51}, {80, 66}, {60, 73}, {38, 64}}), colours[0], [&] {
        for (const double x : {37, 53, 68}) {
            if (fine) {
                // The navy stripe is 3 wider than the coloured one laid over it, which leaves a
                // border of 1.5 on each side.
                d.Fill(Ribbon(Bow({x + 3, 22}, {x + 3, 78}, 0.1), {9.5}), Navy);
            }
            d.Fill(Ribbon(Bow({x + 3, 22}, {x + 3, 78}, 0.1), {6.5}), colours[1]);
        }
    });
    if (fine) {
        FeatherFan(d, {66, 54}, Curve({{50, 53}, {51, 59}, {55, 63}}), 3, 5, 1, {colours[2], Lighter(colours[2])});
        d.Fill(Circle({78, 46}, 4.6), White);
        d.Line(Bow({82, 56}, {90.5, 54}, 0.2), BoldLine);
    }
    // Without the white disc behind it, the eye is drawn larger so that it still reads when the
    // figure is simple.
    Eye(d, {78.5, 46}, fine ? 2.8 : 3.6);
}

void Balloon(Drawing& d, const Palette& colours, bool fine) {
    // `share` scales only the distance from the axis, so envelopes of different shares meet at the
    // same top and bottom.
    const auto envelope = [](double share) {
        return Symmetric({{50, 4},
                          {50 - 22 * share, 11},
                          {50 - 33 * share, 33},
                          {50 - 24 * share, 56},
                          {50 - 8 * share, 74, Sharp},
                          {50, 74}});
    };
    d.BothSides([&] { d.Line({{43, 75}, {44.5, 86}}, 1.3); });
    d.Fill(envelope(1), colours[0], [&] {
        for (const int gore : {1, 2, 3}) {
            // The cosine narrows the panels towards the edge as on a round body. The shares are
            // about 0.82, 0.54 and 0.18, so at the widest knot the left edges lie near x = 23, 32
            // and 44, inside the envelope's 17. The widest must be filled first, since each covers
            // the middle of the one before.
            d.Fill(envelope(Cos(12 + 22.5 * gore)), colours[gore]);
        }
        if (fine) {
            const Path belt = Bow({14, 36}, {86, 36}, 0.09);
            d.Fill(Ribbon(belt, {8.5}), Cream);
            Beads(d, belt, 9, 2.6, {colours[0], colours[2]});
        }
    });
    d.Fill(Box(41, 72, 59, 77, 1.5), colours[1]);
    d.Fill(Box(42.5, 86, 57.5, 97, 2.5), Tan, [&] {
        if (fine) {
            // The area is 15 by 8, which holds exactly three columns and two rows. It starts at y
            // = 89, where the rim drawn last ends.
            Checks(d, {42.5, 89, 57.5, 97}, 5, 4, {Tan, Caramel});
        }
    });
    d.Fill(Box(41, 85, 59, 89, 1.5), Brown);
}

void Sailboat(Drawing& d, const Palette& colours) {
    // The bands start at about y = 28 and fall by 8.5, so the head of the sail above them stays
    // white.
    d.Fill(Blob({{50, 12, Sharp}, {27, 38}, {16, 68, Sharp}, {50, 68, Sharp}}), White,
           [&] { Bands(d, Bow({0, 28}, {60, 28}, 0.05), 8.5, 5, {colours[0], White}); });
    d.Fill(Blob({{54, 16, Sharp}, {76, 38}, {86, 68, Sharp}, {70, 65}, {55, 68, Sharp}, {59, 42}}), colours[1],
           [&] { Rays(d, {52, 8}, 30, {colours[1], Cream}); });
    Pennant(d, {51.5, 12}, 10, colours[0]);
    // The mast follows the sails and pennant to cover their inner edges, and the hull then covers
    // its foot.
    d.Fill(Box(50, 9, 53, 76, 1.2), Caramel);
    d.Fill(Blob({{13, 73, Sharp}, {50, 74}, {91, 70, Sharp}, {82, 83}, {70, 90, Sharp}, {26, 90, Sharp}, {17, 83}}),
           colours[2], [&] {
               d.Fill(Ribbon(Curve({{10, 73}, {50, 74.5}, {94, 70}}), {6}), Cream);
               Beads(d, {{28, 81}, {76, 80.5}}, 4, 2.1, {Butter});
           });
}

void Lighthouse(Drawing& d) {
    d.Fill(Polygon({{42, 30}, {58, 30}, {64, 90}, {36, 90}}), White,
           [&] { Bands(d, Bow({30, 42}, {70, 36}, 0.04), 10.5, 5, {Red, White}); });
    // The light is taller than the lamp room, so it fills the full height of the glass. The roof
    // and gallery drawn afterwards cover the room's top and bottom edges.
    d.Fill(Box(43.5, 16, 56.5, 28), Butter, [&] { d.Fill(Box(47.5, 15, 52.5, 29), Yellow); });
    d.Fill(Circle({50, 6.5}, 1.8), Gold);
    d.Fill(Symmetric({{50, 7.5}, {44, 11}, {41, 17, Sharp}, {50, 17}}), Red);
    d.Fill(Box(38.5, 27, 61.5, 31, 1.2), Navy);
    d.Fill(Arch(47.8, 44, 52.2, 51), Navy);
    d.Fill(Arch(47.8, 62, 52.2, 69), Navy);
    Door(d, {50, 90}, 7, 11, Blue);
}

void AnyFigure(Drawing& d, uint32_t seed, const Scheme& scheme) {
    const Palette& brights = scheme.Brights;
    // The remainder is 0 to 6, and `default` stands for 6: seed 13 gives the sailboat. A change to
    // the divisor or the order of cases changes the figure that existing seeds select.
    switch (seed % 7) {
        case 0:
            return Butterfly(d, {scheme.Deeps[0], brights[0], brights[1], brights[2], brights[3]}, true);
        case 1:
            return Fish(d, brights, true);
        case 2:
            return Songbird(d, brights);
        case 3:
            return Balloon(d, brights, true);
        case 4:
            return Koi(d, White, brights[0]);
        case 5:
            return Dragonfly(d, brights);
        default:
            return Sailboat(d, {brights[0], brights[1], scheme.Deeps[0]});
    }
}

void Flutter(Drawing& d, Point centre, double angle, Colour colour) {
    d.At(centre, 1, angle, [&] {
        for (const double side : {-1, 1}) {
            d.Fill(Petal({}, {3.6 * side, 3.6}, 3.4), Lighter(colour, 1.5));
            d.Fill(Petal({0, 0.5}, {5.2 * side, -3.6}, 4.6), colour);
            // Bend is measured from the direction of travel, so it must change sign with the side
            // for the two feelers to mirror each other; both bow inwards.
            d.Line(Bow({0, -1.5}, {1.4 * side, -4.6}, -0.15 * side), 0.8);
        }
        d.Ink(Ellipse({0, 0.4}, 0.55, 2.5));
    });
}

}  // namespace Velloran::Pictures
