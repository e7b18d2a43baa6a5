/*
 * Draws sweets, fruit and drinks, each by one function that paints a background first and then the
 * objects from back to front, so later fills hide the joints and loose ends of earlier ones. Small
 * helpers such as Plate, Cherry, Sprinkles and Cup are shared between the pictures, with position
 * and size passed in. Treats pairs the drawing functions with their names and finishes. Nothing is
 * shared but the Drawing, so the order of calls within a function is what decides the result.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

// Two rows of checks reach from top to just past 100; a top of 80 makes them 10.5 high.
void Tablecloth(Drawing& d, double top, Colour colour) {
    Checks(d, {-6, top, 100, 100}, 16, (101 - top) / 2, {White, Lighter(colour, 1.5), colour});
}

void Plate(Drawing& d, Point centre, double radius, Colour rim) {
    d.Fill(Ellipse(centre, radius, radius * 0.2), rim);
    d.Fill(Ellipse(centre - Point{0, 0.6}, radius * 0.78, radius * 0.13), White);
}

// The stalk starts at the centre and is drawn first, so the fruit hides its lower end.
void Cherry(Drawing& d, Point centre, double radius) {
    d.Line(Bow(centre, centre + Point{0.9, -2.3} * radius, -0.2), 2);
    d.Fill(Circle(centre, radius), Red);
    d.Glint(Ellipse(centre - Point{0.35, 0.35} * radius, radius * 0.25, radius * 0.16, -40));
}

// Places the pieces at the middles of equal parts of the path, which keeps them off its ends, and
// alternately 1.2 above and below it. Five pieces sit at 0.1, 0.3, 0.5, 0.7 and 0.9. The palette
// index may exceed the four colours, so Palette has to accept that.
void Sprinkles(Drawing& d, const Path& path, int count) {
    for (int i = 0; i < count; ++i) {
        const Point at = PointAlong(path, (i + 0.5) / count) + Point{0, i % 2 * 2.4 - 1.2};
        d.Fill(Ribbon({Polar(at, 1.3, i * 67), Polar(at, -1.3, i * 67)}, {1.7}),
               Palette{Yellow, Turquoise, White, Violet}[i]);
    }
}

// The outline is written for a size of 10, hence the division. The second argument of Symmetric,
// 0, is the axis on which the half outline is mirrored.
void Strawberry(Drawing& d, Point centre, double size, double angle) {
    d.At(centre, size / 10, angle, [&] {
        d.Fill(Symmetric({{0, -8}, {-7, -7}, {-8, 0}, {-4, 8}, {0, 11}}, 0), Red);
        for (const Point seed : {Point{-4.5, -2}, {0, -1.5}, {4.5, -2}, {-2.6, 2.6}, {2.6, 2.6}, {0, 6.6}}) {
            // Small berries get plain ink dots, as filled pips would crowd them.
            size > 9 ? d.Fill(Ellipse(seed, 0.7, 1.1), Butter) : d.Ink(Ellipse(seed, 0.3, 0.55));
        }
        // The short middle leaf comes last and lies over the roots of the others. Comparing
        // doubles with == works here because the values are exact literals.
        for (const double leaf : {-95, 95, -140, 140, 0}) {
            d.Fill(Petal({0, -8}, Polar({0, -8}, leaf == 0 ? 4.5 : 6.5, leaf), 3, Tip::Pointed),
                   std::abs(leaf) == 140 ? Grass : Green);
        }
    });
}

void CitrusSlice(Drawing& d, Point centre, double radius, Colour colour) {
    d.Fill(Circle(centre, radius), colour);
    d.Fill(Circle(centre, radius * 0.86), Cream);
    // The horizontal position doubles as the turning angle, so slices in different places look
    // different. Moving one sideways also turns it.
    d.Around(centre, 8, centre.X,
             [&](int) { d.Fill(Petal({0, -radius * 0.06}, {0, -radius * 0.78}, radius * 0.4), Lighter(colour, 0.6)); });
}

/// Icing that covers everything above `level` and runs down in drips.
Shape Drips(double level, double left, double right, int count) {
    // The outline runs down the left, along the drips and up the right. It overshoots by 5 at the
    // sides and up to -10, so callers draw it while filling a body that bounds it.
    Knots knots{{left - 5, -10, Sharp}, {left - 5, level, Sharp}};
    const double pitch = (right - left) / count;
    for (int i = 0; i < count; ++i) {
        // Lengths alternate between 4 and 7. With level 33, left 21, right 67 and four drips, the
        // pitch is 11.5 and the first two tips are at (26.75, 37) and (38.25, 40).
        const double length = 4 + 3 * (i % 2);
        knots.emplace_back(left + pitch * i, level);
        knots.emplace_back(left + pitch * (i + 0.27), level + length * 0.7);
        knots.emplace_back(left + pitch * (i + 0.5), level + length);
        knots.emplace_back(left + pitch * (i + 0.73), level + length * 0.7);
    }
    knots.insert(knots.end(), {{right, level}, {right + 5, level, Sharp}, {right + 5, -10, Sharp}});
    return Blob(knots);
}

void Cupcake(Drawing& d) {
    Halo(d, {50, 48}, 36, 12, 2, {Cream, Mint, Aqua});
    d.Fill(Box(-5, 82, 105, 105), Lavender);
    Plate(d, {50, 89}, 36, Lilac);
    d.Fill(Ellipse({50, 58}, 27, 8), Caramel);
    // The rays start far below, at 150, so they cross the paper case as nearly upright pleats that
    // spread a little towards the top.
    d.Fill(Blob({{23, 60, Sharp}, {50, 63}, {77, 60, Sharp}, {69, 88, Sharp}, {50, 91}, {31, 88, Sharp}}), Turquoise,
           [&] { Rays(d, {50, 150}, 72, {Turquoise, Ice}); });
    const Palette cream{Rose, Pink, Blush};
    // Each tier is narrower, with a reach of 22, 15.5 and 9, and overlaps the one below. The right
    // end is 3 higher than the left, which makes the cream look wound.
    for (int tier = 0; tier < 3; ++tier) {
        const double reach = 22 - 6.5 * tier;
        const Path swirl = Bow({50 - reach, 50 - 10.5 * tier}, {50 + reach, 47 - 10.5 * tier}, 0.08);
        d.Fill(Ribbon(swirl, {12, 15, 12}), cream[tier]);
        Sprinkles(d, Moved(swirl, {0, 2}), 6 - 2 * tier);
    }
    Cherry(d, {50, 18}, 5.5);
    for (const Point at : {Point{12, 24}, Point{88, 30}, Point{10, 62}, Point{90, 66}}) {
        d.Fill(Heart(at, 5), at.Y < 50 ? Coral : Yellow);
    }
}

void IceCream(Drawing& d) {
    Rays(d, {50, 46}, 12, {Sky, Ice});
    Stars(d, {{14, 16}, {86, 20}, {16, 76}, {84, 80}}, 5);
    d.Fill(Symmetric({{50, 52}, {32, 54, Sharp}, {48, 95}, {50, 96.5}}), Tan,
           [&] { d.At({50, 47}, 1, 45, [&] { Checks(d, {-16, -16, 40, 40}, 8, 8, {Sand, Tan}); }); });
    // Unites a dome, five frill circles and an ellipse that closes the gap between them, so the
    // scoop has a single outline. The frill sags in the middle: 0.36 of the radius below the
    // centre there, 0.26 at the ends.
    const auto scoop = [&](Point centre, double radius, Colour flavour, const Drawing::Steps& topping) {
        Shape shape = Sector(centre, 0, radius, -105, 105);
        for (int frill = -2; frill <= 2; ++frill) {
            shape = shape + Circle(centre + Point{frill * 0.4, 0.36 - 0.025 * frill * frill} * radius, radius * 0.29);
        }
        d.Fill(shape + Ellipse(centre, radius * 0.9, radius * 0.45), flavour, topping);
    };
    // The lower scoop covers the rim of the cone, and the upper one then covers the top of the
    // lower.
    scoop({50, 48}, 19, Mint, [&] { Sprinkles(d, Bow({34, 46}, {66, 46}, 0.1), 5); });
    scoop({50, 30}, 17, Pink, [&] { d.Fill(Drips(21, 33, 67, 4), Brown); });
    Cherry(d, {50, 11}, 4.2);
}

// Coordinates start at the foot, with the rim at -36. The handle comes before the body, which
// hides its ends, and the drink sits 2 below the rim so that a cream lip shows behind it.
void Cup(Drawing& d, Point foot, double scale, Colour china, Colour drink) {
    d.At(foot, scale, 0, [&] {
        Plate(d, {}, 34, china);
        d.Fill(Ribbon(Curve({{22, -29}, {34, -29}, {34, -17}, {18, -10}}), {4.5}), Gold);
        d.Fill(Symmetric({{0, -36}, {-26, -36, Sharp}, {-22, -14}, {-11, -1}, {0, 0}}, 0), china, [&] {
            const Path band = Bow({-28, -24}, {28, -24}, 0.1);
            d.Fill(Ribbon(band, {11}), White);
            Beads(d, band, 6, 3, {Coral, Yellow});
        });
        d.Fill(Ellipse({0, -36}, 26, 6.5), Cream, [&] { d.Fill(Ellipse({0, -34}, 23, 5.5), drink); });
    });
}

void Teapot(Drawing& d) {
    Checks(d, {-4, -1, 100, 70}, 12, 80, {Blush, Cream});
    Tablecloth(d, 74, Azure);
    d.Fill(Ribbon(Curve({{90, 30}, {87, 22}, {92, 14}, {88, 6}}), {1, 4, 1}), White);
    // Handle, spout, foot and lid come before the body, which covers their inner ends. The gold
    // collar then hides the seam between lid and body.
    d.Fill(Ribbon(Curve({{27, 42}, {12, 38}, {8, 52}, {24, 68}}), {5}), Gold);
    d.Fill(Ribbon(Curve({{68, 66}, {80, 57}, {83, 43}, {90, 36}}), {14, 8, 5}), Teal);
    d.Fill(Box(33, 76, 63, 83, 2.5), Gold);
    d.Fill(Circle({48, 19}, 4), Gold);
    d.Fill(Ellipse({48, 32}, 15, 10), Teal);
    d.Fill(Symmetric({{48, 32}, {31, 34}, {20, 54}, {29, 76}, {48, 80}}, 48), Turquoise,
           [&] { d.Fill(Scalloped({48, 20}, 24, 16), Cream); });
    d.Fill(Box(31, 30, 65, 34, 2), Gold);
    Posy(d, {48, 60}, 10, 180, RoseBloom, Rose);
    Blossom(d, {33, 54}, 4.5, White);
    Blossom(d, {63, 54}, 4.5, White);
    Cup(d, {80, 93}, 0.48, Pink, Caramel);
}

void Coffee(Drawing& d) {
    Halo(d, {50, 46}, 30, 12, 3, {Butter, Peach, Coral});
    d.Fill(Box(-5, 72, 105, 105), Caramel, [&] { Bands(d, Wave(82, 0.4, 60), 10, 2, {Tan, Caramel}); });
    // Both plumes end at 34, above the rim that Cup puts at 84 - 36 * 1.1 = 44.4. The heart at 46
    // is midway between them.
    for (const double x : {34, 58}) {
        d.Fill(Ribbon(Curve({{x, 34}, {x - 3, 26}, {x + 3, 18}, {x, 9}}), {1, 4.5, 1}), White);
    }
    d.Fill(Heart({46, 20}, 5), Rose);
    Cup(d, {46, 84}, 1.1, Teal, Brown);
    d.Fill(Circle({85, 87}, 9.5), Sand, [&] { Dots(d, {80, 82, 93, 93}, 6, 1.3, {Cocoa}); });
}

void Cake(Drawing& d) {
    Halo(d, {50, 54}, 38, 12, 2, {Ice, Sky});
    const Path string = Bow({-2, 3}, {102, 3}, 0.05);
    // Each flag starts where the last one ended, so the eight fill the string without gaps.
    // Dividing by 8.0 avoids integer division, which would put the flags at 0.
    for (int flag = 0; flag < 8; ++flag) {
        const Point from = PointAlong(string, flag / 8.0);
        const Point to = PointAlong(string, (flag + 1) / 8.0);
        d.Fill(Polygon({from, to, Between(from, to, 0.5) + Point{0, 10}}),
               Palette{Coral, Yellow, Turquoise, Lavender}[flag]);
    }
    d.Fill(Box(-5, 86, 105, 105), Mint);
    Plate(d, {50, 90}, 42, Lavender);
    // The beads stick out 2 on either side and hide the lower edge of the sponge. There are two
    // for each drip.
    const auto tier = [&](double reach, double top, double bottom, Colour sponge, Colour icing, int drips) {
        d.Fill(Box(50 - reach, top, 50 + reach, bottom, 3), sponge, [&] {
            d.Fill(Box(0, bottom - 9, 100, bottom - 6), Cream);
            d.Fill(Drips(top + 4, 50 - reach, 50 + reach, drips), icing);
        });
        Beads(d, {{48 - reach, bottom}, {52 + reach, bottom}}, drips * 2, 2.5, {White, Butter});
    };
    tier(32, 66, 89, Brown, Pink, 7);
    for (const double x : {39, 50, 61}) {
        const Path candle{{x, 46}, {x, 34}};
        d.Fill(Ribbon(candle, {3.4}), Azure, [&] { Hoops(d, candle, 2, 2.2, 3, {White}); });
        d.Fill(Petal({x, 23}, {x, 32}, 4.6), Gold);
    }
    // Comes after the candles, so their feet at 46 disappear behind this tier's top at 44.
    tier(22, 44, 65, Rose, White, 5);
}

void Doughnuts(Drawing& d) {
    Checks(d, {-10, -10, 100, 100}, 24, 24, {Ice, Aqua, Turquoise});
    const auto doughnut = [&](Point centre, Colour icing) {
        d.Fill(Circle(centre, 23), Tan);
        Knots edge;
        // Eighteen knots, 20 degrees apart, alternate between radii 20.5 and 18 and give a wavy
        // edge of nine lobes. The number must be even for the wave to close.
        for (int i = 0; i < 18; ++i) {
            edge.emplace_back(Polar(centre, i % 2 == 0 ? 20.5 : 18, 20 * i));
        }
        d.Fill(Blob(edge), icing);
        d.Fill(Circle(centre, 8.5), Tan);
        // There is no real hole: this disc repeats a colour of the cloth.
        d.Fill(Circle(centre, 5.5), Aqua);
        Sprinkles(d, Arc(centre, 13.6, 0, 360), 12);
    };
    doughnut({72, 30}, Brown);
    doughnut({27, 33}, Butter);
    doughnut({52, 72}, Pink);
}

void Watermelon(Drawing& d) {
    Rays(d, {50, 44}, 14, {Butter, Cream});
    CitrusSlice(d, {12, 14}, 15, Orange);
    CitrusSlice(d, {88, 12}, 13, Lime);
    d.Place(Middle, 1, -12, [&] {
        const Point centre{50, 40};
        // Angles from 90 to 270 give the lower half. Radii of 44, 39 and 35 leave a rind of 5 and
        // a pale layer of 4.
        d.Fill(Sector(centre, 0, 44, 90, 270), Green, [&] { Rays(d, centre, 28, {Green, Pine}); });
        d.Fill(Sector(centre, 0, 39, 90, 270), Mint);
        d.Fill(Sector(centre, 0, 35, 90, 270), Coral);
        // The pips run from 105 to 255 degrees, evenly about 180, and stay within the flesh.
        for (int pip = 0; pip < 7; ++pip) {
            d.Fill(Petal(Polar(centre, 25, 105 + 25 * pip), Polar(centre, 31, 105 + 25 * pip), 3), Cocoa);
        }
        HappyFace(d, {50, 49}, 9);
    });
}

void Pineapple(Drawing& d) {
    Halo(d, {50, 56}, 30, 11, 3, {Blush, Pink, Coral});
    d.BothSides([&] {
        VeinedLeaf(d, {36, 96}, {4, 62}, 14, Teal);
        Lily(d, {15, 88}, 10, Magenta);
    });
    Tuft(d, {50, 44}, 41, {Green, Pine}, 5);
    Tuft(d, {50, 46}, 27, {Lime, Grass}, 5);
    d.Fill(Symmetric({{50, 38}, {35, 44}, {29, 66}, {35, 89}, {50, 94}}), Gold, [&] {
        d.At({50, 66}, 1, 45, [&] {
            Checks(d, {-36, -36, 36, 36}, 9, 9, {Yellow, Gold});
            for (int cell = 0; cell < 36; ++cell) {
                // The standard does not fix the order of the two members of std::div's result. If
                // they were swapped, the grid would be transposed and still get the same 36 dots.
                const auto [row, column] = std::div(cell, 6);
                // The squares start at -36 and measure 9, so -22.5 is the middle of the second one
                // and each dot is centred.
                d.Fill(Circle({-22.5 + 9 * column, -22.5 + 9 * row}, 1.4), Rust);
            }
        });
    });
}

void Berries(Drawing& d) {
    Halo(d, Middle, 32, 12, 3, {Cream, Mint, Aqua});
    for (const double angle : {-75, -30, 25, 70}) {
        VeinedLeaf(d, {50, 36}, Polar({50, 36}, 38, angle), 17, std::abs(angle) > 50 ? Green : Grass);
    }
    Blossom(d, {50, 27}, 11, White);
    Blossom(d, {12, 86}, 8, White);
    Blossom(d, {89, 87}, 7, Blush);
    Strawberry(d, {25, 56}, 19, 22);
    Strawberry(d, {76, 55}, 18, -24);
    // The largest berry comes last and stands in front of the other two.
    Strawberry(d, {50, 70}, 23, 0);
}

void Lemonade(Drawing& d) {
    SkyBands(d, 78, 3, {Azure, Sky, Ice});
    Tablecloth(d, 80, Coral);
    Sprig(d, Bow({42, 32}, {24, 16}, 0.1), 2, 10, {Green, Grass});
    CitrusSlice(d, {70, 28}, 14, Yellow);
    const Path straw = Curve({{52, 40}, {49, 14}, {46, 9}, {36, 6}});
    // Drawn before the glass, which hides the part of the straw below the rim at 28.
    d.Fill(Ribbon(straw, {3.2}), White, [&] { Hoops(d, straw, 6, 3, 3, {Red}); });
    d.Fill(Symmetric({{50, 28}, {29, 28, Sharp}, {34, 86}, {38, 91}, {50, 92}}), Ice, [&] {
        // The drink starts at 37, so the top of the glass stays empty.
        Bands(d, Wave(37, 0.8, 22), 16, 3, {Butter, Yellow, Gold});
        CitrusSlice(d, {46, 73}, 10, Lime);
        for (const Point cube : {Point{41, 44}, Point{58, 47}, Point{52, 58}}) {
            d.At(cube, 1, cube.X * 8, [&] { d.Fill(Box(-4.5, -4.5, 4.5, 4.5, 1.6), White); });
        }
        Bubbles(d, {61, 80});
        d.Fill(Box(0, 86, 100, 95), Aqua);
    });
    d.Fill(Petal({4, 88}, {30, 84}, 17, Tip::Flame), Yellow);
    Strawberry(d, {82, 84}, 9.5, -20);
}

void Pancakes(Drawing& d) {
    Halo(d, {50, 52}, 36, 12, 2, {Blush, Lilac});
    Tablecloth(d, 76, Turquoise);
    Plate(d, {50, 84}, 44, Azure);
    // Stacks from the bottom up. Layers are 7.5 apart but 8.5 thick, so each overlaps the one
    // below, and odd ones shift 2 to the right to look hand-piled.
    for (int i = 0; i < 5; ++i) {
        const double shift = i % 2 * 2;
        d.Fill(Ribbon(Bow({22 + shift, 76.0 - 7.5 * i}, {76 + shift, 76.0 - 7.5 * i}, 0.07), {8.5}),
               i % 2 == 0 ? Sand : Tan);
    }
    d.Fill(Ellipse({49, 43}, 30.5, 8), Gold);
    // The syrup starts on the top pancake and runs down to three different depths, 62, 70 and 58,
    // so the drips look uneven.
    d.Fill(Blob({{49, 37},
                 {70, 41},
                 {70, 49},
                 {68, 62},
                 {63, 61},
                 {62, 52},
                 {54, 53},
                 {52, 70},
                 {46, 70},
                 {45, 54},
                 {37, 52},
                 {34, 58},
                 {30, 56},
                 {28, 42}}),
           Rust);
    d.Fill(Scalloped({49, 34}, 10, 8), White);
    Strawberry(d, {50, 22}, 9.5, 10);
    Beads(d, {{30, 42}, {42, 45}}, 2, 3, {Indigo, Violet});
    Beads(d, {{57, 45}, {69, 42}}, 2, 3, {Violet, Indigo});
}

}  // namespace

std::vector<Picture> Treats() {
    using enum Finish;
    // The drawing functions take just a Drawing, so they go in directly. Entries that name no
    // finish get the default of Picture.
    return {
        {"cherry-cupcake", Cupcake, Shaded},
        {"ice-cream", IceCream},
        {"rose-teapot", Teapot, Shaded},
        {"watermelon", Watermelon},
        {"birthday-cake", Cake},
        {"strawberries", Berries, Shaded},
        {"doughnuts", Doughnuts},
        {"morning-coffee", Coffee},
        {"pineapple", Pineapple},
        {"pancakes", Pancakes, Shaded},
        {"lemonade", Lemonade},
    };
}

}  // namespace Velloran::Pictures
