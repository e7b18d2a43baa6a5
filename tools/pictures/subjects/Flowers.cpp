/*
 * Paints flower pictures by layering shapes onto a Drawing, from the backdrop forward, so the
 * order of calls decides what covers what. A Bunch pairs bloom-drawing functions with petal
 * colours, and shared layouts such as the bouquet, garland, meadow and tapestry draw its flowers
 * by index without knowing their kinds. Flowers() returns a fixed list of named pictures whose
 * steps run later, when a Drawing is supplied, while AnyFlowers draws one at once from a seed.
 * Variation comes from seeded Dice, so adding, dropping or moving a draw shifts those after it and
 * changes existing pictures.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

struct Variety {
    Bloom Head;
    Colour Petals;
};

/// The flowers of one arrangement, the most prominent first.
class Bunch {
public:
    // Not explicit, so a call such as Meadow(d, {{Poppy, Red}, ...}) can build a temporary Bunch
    // that lives until the call returns. The list needs at least one entry, because indexing takes
    // a remainder by its size.
    Bunch(std::initializer_list<Variety> varieties) : _varieties(varieties) {}

    // Wraps round, so layouts may count past the end: with three varieties, index 4 gives entry 1.
    // The index must not be negative, since it is converted to an unsigned type before the
    // remainder is taken.
    const Variety& operator[](int index) const { return _varieties[index % _varieties.size()]; }

    void Draw(Drawing& d, int index, Point centre, double radius) const {
        (*this)[index].Head(d, centre, radius, (*this)[index].Petals);
    }

private:
    std::vector<Variety> _varieties;
};

// Four entries match the indices 0 to 3 that Bouquet and Garland ask for; with three, index 3
// would wrap round to the lead flower.
const Bunch Romance{{RoseBloom, Rose}, {Blossom, White}, {RoseBloom, Peach}, {Dahlia, Lavender}};
const Bunch Harvest{{Sunflower, Yellow}, {Poppy, Red}, {Daisy, White}, {Dahlia, Orange}};
const Bunch Springtime{{Daisy, White}, {Blossom, Pink}, {Daisy, Yellow}, {Blossom, Azure}};
const Bunch Tropics{{Lily, Magenta}, {Blossom, Coral}, {Dahlia, Gold}, {Lily, Orange}};
const Bunch Twilight{{Dahlia, Violet}, {Poppy, Pink}, {RoseBloom, Coral}, {Daisy, Sky}};

using Vessel = void (*)(Drawing& d, Colour colour);

void Urn(Drawing& d, Colour colour) {
    d.Fill(Symmetric(
               {{50, 56}, {38, 56, Sharp}, {41, 63}, {33, 76}, {37, 88}, {42, 92, Sharp}, {40, 95, Sharp}, {50, 95.5}}),
           colour, [&] {
               const Path band = Bow({30, 77}, {70, 77}, 0.07);
               // The white ribbon, 10 wide over 14, leaves a gold edge of 2 along either side.
               d.Fill(Ribbon(band, {14}), Gold);
               d.Fill(Ribbon(band, {10}), White);
               for (const double share : {0.2, 0.4, 0.6, 0.8}) {
                   d.Fill(Star(PointAlong(band, share), 3.8, 2, 4), Darker(colour));
               }
           });
}

void Jug(Drawing& d, Colour colour) {
    // The handle goes down before the body, which then covers the places where it joins.
    d.Fill(Ribbon(Curve({{61, 66}, {73, 66}, {75, 78}, {64, 87}}), {3.6}), Darker(colour));
    d.Fill(Symmetric({{50, 56}, {37, 56, Sharp}, {39, 66}, {34, 83}, {38, 94}, {50, 95.5}}), colour,
           [&] { Dots(d, {34, 70, 68, 96}, 8, 2.1, {White}); });
}

// The weave is Tan, Sand and Caramel whatever colour is passed; the argument tints just the flower
// on the front.
void Basket(Drawing& d, Colour colour) {
    d.Fill(Symmetric({{50, 62}, {22, 64, Sharp}, {26, 84}, {34, 94}, {50, 95.5}}), Tan,
           [&] { Bricks(d, {20, 64, 80, 96}, 8, 4.6, {Tan, Sand, Caramel}); });
    d.Fill(Ribbon(Bow({22, 65}, {78, 65}, 0.06), {5}), Brown);
    d.BothSides([&] {
        d.Fill(Leaf({50, 77}, {42, 91}, 4.5, -0.1), Darker(colour));
        d.Fill(Petal({50, 77}, {36, 74}, 9), colour);
    });
    d.Fill(Circle({50, 77}, 2.6), Lighter(colour));
}

void Bouquet(Drawing& d, const Bunch& bunch, Vessel vessel, Colour glaze, const Palette& wall, Dice dice) {
    if (dice.Roll(2) == 0) {
        Halo(d, {50, 42}, 42, 9, 2, wall);
    } else {
        Checks(d, {-5, -1, 100, 84}, 10, 90, wall);
    }
    d.Fill(Box(-5, 84, 105, 105), Sand);
    d.Fill(Ellipse({50, 93}, 33, 5.5), Lighter(glaze, 3));

    const Point neck{50, 56};
    // Nine stems fan out in steps of 23 degrees from -92 to 92, each shifted by up to 4. The
    // cosine makes the fan domed: a tip reaches 49 from the neck at angle 0 but about 38.7 at
    // either end.
    for (int i = 0; i < 9; ++i) {
        const double angle = -92 + 23 * i + dice.Between(-4, 4);
        const Point tip = Polar(neck, 39 + 10 * Cos(angle), angle);
        // Even stems are leaves, 3 and 5 are spires, and that leaves 1 and 7 for sprigs, so the
        // kinds mirror each other about stem 4. The sign of the angle flips the leaf's bend to
        // match its side.
        if (i % 2 == 0) {
            VeinedLeaf(d, Between(neck, tip, 0.35), tip, 10, i % 4 == 0 ? Green : Grass, angle < 0 ? 0.1 : -0.1);
        } else if (i == 3 || i == 5) {
            Spire(d, neck, tip, Lavender);
        } else {
            Sprig(d, Bow(Between(neck, tip, 0.4), Between(neck, tip, 0.9), 0.05), 3, 7, {Teal, Sage});
        }
    }
    d.Fill(Scalloped({50, 43}, 24, 12), Pine);
    // Drawn after the stems so that it hides where they meet, and before the two low leaves and
    // the blooms, which spill over its mouth.
    vessel(d, glaze);
    d.BothSides([&] { VeinedLeaf(d, {42, 54}, {21, 70}, 8, Green); });

    const std::pair<Point, double> places[] = {{{50, 23}, 9.5}, {{33, 29}, 10},  {{67, 29}, 10}, {{24, 46}, 9},
                                               {{76, 46}, 9},   {{38, 54}, 9.5}, {{62, 54}, 9.5}};
    // Index 0 is left out because the lead flower is kept for the large bloom at the centre, drawn
    // last so that it overlaps its neighbours.
    const int order[] = {1, 2, 3, 1, 2, 3, 1};
    for (int i = 0; i < 7; ++i) {
        bunch.Draw(d, order[i], places[i].first + Point{dice.Between(-1.5, 1.5), dice.Between(-1.5, 1.5)},
                   places[i].second);
    }
    bunch.Draw(d, 0, {50, 41}, 13);
}

/// Flowers and leaves strung along a closed path.
void Garland(Drawing& d, const Path& path, int count, double size, const Bunch& bunch) {
    // Two leaf pairs go to each bloom, set half a step off. With count 12 they fall at shares
    // 1/48, 3/48, 5/48 and so on, while blooms fall at 0, 4/48, 8/48, so no pair starts right
    // beneath a bloom.
    for (int i = 0; i < 2 * count; ++i) {
        const double share = (i + 0.5) / (2 * count);
        const Point at = PointAlong(path, share);
        const double heading = HeadingAlong(path, share);
        VeinedLeaf(d, at, Polar(at, size * 1.75, heading - 55), size * 0.7, i % 2 == 0 ? Green : Teal);
        VeinedLeaf(d, at, Polar(at, size * 1.55, heading + 50), size * 0.62, i % 2 == 0 ? Grass : Sage, -0.08);
    }
    // The smaller odd blooms go first so that the larger even ones overlap them on both sides.
    for (const int parity : {1, 0}) {
        for (int i = parity; i < count; i += 2) {
            // Both branches amount to i % 4: odd positions 1, 3, 5, 7 give 1, 3, 1, 3. A count
            // that is a multiple of four therefore closes the ring without a break in the pattern,
            // as with 12 or 16 here. The share stops short of 1, where a closed path would meet
            // its first bloom again.
            bunch.Draw(d, parity == 0 ? i % 4 : 1 + i / 2 % 2 * 2, PointAlong(path, 1.0 * i / count),
                       size * (parity == 0 ? 1.12 : 0.85));
        }
    }
}

void Wreath(Drawing& d, const Bunch& bunch, const Palette& ground, int count, const Drawing::Steps& centrepiece) {
    Halo(d, Middle, 34, 22, 1, ground);
    // Bloom size follows from the ring's length. At count 12 the size is 9.33, so a large and a
    // small neighbour have radii of about 10.5 and 7.9, together 18.4, against a spacing of about
    // 18.3 on a circle of radius 35. Change the 112, the radius or Garland's 1.12 and 0.85
    // together.
    Garland(d, Arc(Middle, 35, 0, 360), count, 112.0 / count, bunch);
    d.Place(Middle, 0.42, 0, centrepiece);
}

void HeartGarland(Drawing& d) {
    Rays(d, Middle, 20, {Blush, Cream});
    const Shape heart = Heart({50, 50}, 38);
    d.Fill(heart, Pink);
    d.Fill(Heart({50, 52}, 19), Rose);
    d.Fill(Heart({50, 52}, 11), Red);
    // The filled heart's own outline serves as the path, so the flowers cover its edge exactly.
    Garland(d, heart.Contours.front(), 16, 7.4, Romance);
}

/// One great flower seen from close by.
void Portrait(Drawing& d, Variety flower, const Palette& ground, int leaves) {
    Halo(d, Middle, 44, 9, 2, ground);
    // The offset is half the step between leaves: 45 degrees for four, which points them at the
    // corners, where there is room for the longer reach of 66. The leaves start 14 out from the
    // centre, well under the bloom of radius 38.
    d.Around(Middle, leaves, 180.0 / leaves,
             [&](int i) { VeinedLeaf(d, {0, -14}, {0, leaves == 4 ? -66.0 : -54.0}, 22, i % 2 == 0 ? Green : Grass); });
    flower.Head(d, Middle, 38, flower.Petals);
}

void Meadow(Drawing& d, const Bunch& bunch, const Palette& sky, int perRow, Dice dice) {
    SkyBands(d, 66, 4, sky);
    d.Fill(Hill({62, 58, 64, 60}), Lime);
    d.Fill(Hill({80, 82, 76, 80}), Pine);
    const double pitch = SheetSize / perRow;
    // Rows run from the highest heads to the lowest, at heights near 27, 50 and 73, so nearer
    // flowers cover the stems behind them.
    for (int row = 0; row < 3; ++row) {
        // The middle row has one flower fewer and is shifted by half a pitch, which stands its
        // flowers in the gaps: 5, 4 and 5 for perRow 5.
        for (int i = 0; i < perRow - row % 2; ++i) {
            const double x = pitch * (i + 0.5 + row % 2 * 0.5);
            // Starting each row two varieties further on keeps columns from repeating: with three
            // varieties the rows begin at 0, 2 and 1.
            const Variety& variety = bunch[i + row * 2];
            Flower(d, {x + dice.Between(-4, 4), 106}, {x + dice.Between(-2, 2), 27 + 23 * row + dice.Between(-6, 6)},
                   pitch * 0.44, variety.Head, variety.Petals);
        }
    }
    Flutter(d, {dice.Between(20, 80), 8}, 20, Orange);
}

/// Flowers from edge to edge on a dark ground, the large ones placed first and smaller ones in the gaps.
void Tapestry(Drawing& d, const Bunch& bunch, Colour ground, double largest, Dice dice) {
    d.LineWidth = largest < 12 ? 0.18 : 0.24;
    d.Fill(Sheet(), ground);
    std::vector<std::pair<Point, double>> heads;
    // The radius shrinks on every try, whether or not the flower fits, so the loop is bound to
    // end. From 17 it stops at 5.1 after about 4,000 tries; from 8 the floor of 3 applies instead
    // of 2.4. A largest of 3 or less places nothing.
    for (double radius = largest; radius > std::max(3.0, largest * 0.3); radius *= 0.9997) {
        const Point at{dice.Between(2, 98), dice.Between(2, 98)};
        // Keeps a 4 per cent gap: radii 17 and 10 need centres more than 28.08 apart. With no
        // heads yet the test holds, so the first try is always placed.
        if (std::ranges::all_of(
                heads, [&](const auto& head) { return Length(head.first - at) > (head.second + radius) * 1.04; })) {
            heads.emplace_back(at, radius);
        }
    }
    // Leaves for the whole sheet come before any bloom; in a single loop, one flower's leaves,
    // reaching 1.75 radii, could cover its neighbour.
    for (const auto& [at, radius] : heads) {
        const double first = dice.Between(0, 360);
        for (int leaf = 0; leaf < 3; ++leaf) {
            VeinedLeaf(d, at, Polar(at, radius * 1.75, first + 120 * leaf), radius * 0.75,
                       Palette{Green, Grass, Teal}[leaf]);
        }
    }
    // Heads were accepted in order of shrinking radius, so index 0 pairs the largest with the
    // bunch's lead flower.
    for (int i = 0; i < std::ssize(heads); ++i) {
        bunch.Draw(d, i, heads[i].first, heads[i].second);
    }
}

// Drawn in its own frame, with the origin at the foot, y negative upwards and a rim 10.4 units
// across. A width of 32 scales it by 3.2, putting the top 28.8 above the foot.
void Pot(Drawing& d, Point foot, double width, Colour clay, Colour trim) {
    d.At(foot, width / 10, 0, [&] {
        d.Fill(Polygon({{-4.6, -7}, {4.6, -7}, {3.4, 0}, {-3.4, 0}}), clay, [&] {
            for (const double x : {-3, -1, 1, 3}) {
                d.Fill(Star({x, -3.6}, 1.3, 0.8, 2), trim);
            }
        });
        d.Fill(Box(-5.2, -9, 5.2, -6.6, 0.6), Lighter(clay));
    });
}

void PottedTulips(Drawing& d) {
    Halo(d, {50, 44}, 36, 14, 2, {Cream, Ice, Sky});
    d.Fill(Box(-5, 86, 105, 105), Lavender);
    // Multiplying offsets, bends and tilts by side mirrors the two halves while still letting the
    // heads differ: Gold on the left, Rose on the right.
    for (const double side : {-1, 1}) {
        VeinedLeaf(d, {50 + 4 * side, 70}, {50 + 35 * side, 50}, 7.4, Grass, -0.14 * side);
        Stem(d, Bow({50, 72}, {50 + 21 * side, 36}, -0.1 * side), 2.4, Green);
        d.At({50 + 24 * side, 32}, 1, 26 * side, [&] { Tulip(d, {}, 12, side < 0 ? Gold : Rose); });
    }
    Stem(d, {{50, 72}, {50, 30}}, 2.4, Pine);
    Tulip(d, {50, 21}, 14, Red);
    // Last, to hide the plant's base: this pot reaches up to y 65.2, above the stem ends at 72 and
    // the leaf ends at 70.
    Pot(d, {50, 94}, 32, Rust, Cream);
}

void Cacti(Drawing& d) {
    d.Fill(Sheet(), Peach);
    d.Fill(Arch(10, 4, 90, 90), Cream);
    Sun(d, {74, 36}, 5);
    d.Fill(Box(-5, 88, 105, 105), Caramel);
    // Ribs come from three ellipses of equal height, each narrower than the one before, with the
    // lighter colour in the middle one.
    const auto ribbed = [&](Point centre, double width, double height, Colour colour) {
        for (const double share : {1.0, 0.68, 0.26}) {
            d.Fill(Ellipse(centre, width * share, height), share == 0.68 ? Lighter(colour) : colour);
        }
    };
    // The front pad, based at y 72, comes last so that it covers the bases of the two upper ones;
    // the test against 60 gives it the darker role of Green.
    for (const auto& [base, tip] :
         {std::pair<Point, Point>{{46, 46}, {33, 26}}, {{53, 44}, {54, 20}}, {{50, 72}, {49, 39}}}) {
        d.Fill(Petal(base, tip, Length(tip - base) * 0.62), base.Y > 60 ? Green : Grass);
        Beads(d, Bow(Between(base, tip, 0.4), Between(base, tip, 0.9), 0.15), 3, 0.9, {Cream});
    }
    Lotus(d, {54, 17.5}, 6, Rose);
    ribbed({18, 65}, 11, 13, Teal);
    Daisy(d, {18, 52}, 5.5, Yellow);
    Tuft(d, {82, 76}, 29, {Sage, Turquoise}, 5);
    Pot(d, {50, 94}, 30, Coral, White);
    Pot(d, {18, 94}, 24, Yellow, Rust);
    Pot(d, {82, 94}, 23, Lavender, Indigo);
}

void LotusPond(Drawing& d) {
    Halo(d, {50, 40}, 28, 9, 4, {Butter, Peach, Lavender});
    Bands(d, Wave(58, 0.8, 26), 11, 4, {Aqua, Turquoise, Teal, Navy});
    for (const double side : {-1, 1}) {
        Flower(d, {50 + 36 * side, 70}, {50 + 40 * side, 30 + 6 * side}, 6, Tulip, Pink);
    }
    // Each pad goes down before the lotus that rests on it.
    LilyPad(d, {50, 68}, 36, 0.3, Green);
    Lotus(d, {50, 50}, 29, Rose);
    LilyPad(d, {16, 88}, 17, 0.4, Grass, 40);
    LilyPad(d, {80, 91}, 19, 0.36, Grass, -30);
    Lotus(d, {80, 85}, 10, Blush);
    d.Place({18, 13}, 0.24, 40, [&] { Dragonfly(d, {Blue, Turquoise, Sky, Lilac}); });
}

void SunflowerField(Drawing& d) {
    Rays(d, {50, 70}, 22, {Sky, Ice});
    d.Fill(Hill({72, 68, 72, 70}), Lime);
    d.Fill(Hill({88, 84, 88, 86}), Pine);
    Flower(d, {22, 108}, {18, 58}, 16, Sunflower, Gold);
    Flower(d, {78, 108}, {82, 62}, 15, Sunflower, Gold);
    // The big head comes last but still clears the others: its centre is about 43.3 from the left
    // one, against radii of 26 and 16.
    Flower(d, {50, 108}, {51, 30}, 26, Sunflower, Yellow);
}

void SingleDaisy(Drawing& d) {
    SkyBands(d, 84, 3, {Azure, Sky, Ice});
    Cloud(d, {86, 62}, 20);
    d.Fill(Hill({86, 82, 84, 88}), Lime);
    Stem(d, Bow({50, 100}, {50, 40}, 0.05), 3.4);
    VeinedLeaf(d, {51, 88}, {24, 68}, 7.4, Grass);
    VeinedLeaf(d, {52, 84}, {76, 68}, 7.4, Green, -0.08);
    // Petals start at the centre, where the yellow disc then covers their inner ends. An even
    // count keeps White and Pink alternating all the way round.
    d.Around({50, 36}, 12, 0, [&](int i) { d.Fill(Petal({}, {0, -31}, 12), i % 2 == 0 ? White : Pink); });
    d.Fill(Circle({50, 36}, 13), Yellow);
    HappyFace(d, {50, 35}, 5.4);
    Flutter(d, {12, 14}, -20, Orange);
}

void HummingbirdFeast(Drawing& d) {
    Halo(d, {42, 40}, 30, 12, 3, {Cream, Butter, Peach});
    Sprig(d, Bow({60, 104}, {44, 80}, 0.1), 3, 10, {Teal, Sage});
    Flower(d, {88, 108}, {84, 36}, 13, Lily, Rose);
    Posy(d, {70, 70}, 12, -20, Lily, Magenta);
    Posy(d, {88, 88}, 11, 0, Blossom, Coral);
    Posy(d, {14, 90}, 10, 0, Blossom, Pink);
    d.Place({39, 42}, 0.78, 4, [&] { Hummingbird(d); });
}

void Lilies(Drawing& d) {
    Halo(d, {50, 46}, 30, 11, 3, {Lilac, Lavender, Indigo});
    Tuft(d, {50, 108}, 58, {Green, Teal, Grass}, 7);
    for (const double side : {-1, 1}) {
        BerrySprig(d, {50, 100}, {50 + 34 * side, 14}, Yellow);
        Flower(d, {50 + 6 * side, 108}, {50 + 27 * side, 58 + 4 * side}, 19, Lily, side < 0 ? Rose : Gold);
    }
    Flower(d, {50, 108}, {50, 28}, 23, Lily, Orange);
}

void WateringCan(Drawing& d, Colour colour) {
    // Handle and spout both end inside the body's outline, so the body must follow to cover the
    // joins.
    d.Fill(Ribbon(Curve({{36, 66}, {22, 66}, {20, 78}, {34, 88}}), {3.6}), Darker(colour));
    d.Fill(Ribbon({{64, 88}, {86, 68}}, {8, 4}), Darker(colour));
    d.Fill(Ellipse({87.5, 66.5}, 6.5, 3, 48), Gold);
    d.Fill(Box(33, 56, 67, 95, 3), colour, [&] { Hoops(d, {{50, 101}, {50, 58}}, 2, 3, 20, {Cream}); });
}

}  // namespace

std::vector<Picture> Flowers() {
    using enum Finish;
    // The returned steps outlive this call, so they hold copies, including one of the Bunch behind
    // the reference. Dice is rebuilt from the seed on each run, which makes a redraw repeat the
    // same picture.
    const auto bouquet = [](const Bunch& bunch, Vessel vessel, Colour glaze, Palette wall, uint32_t seed) {
        return [=](Drawing& d) { Bouquet(d, bunch, vessel, glaze, wall, Dice(seed)); };
    };
    return {
        {"rose-bouquet", bouquet(Romance, Urn, Blue, {Ice, Aqua}, 1), Shaded},
        {"smiling-daisy", SingleDaisy},
        {"lotus-pond", LotusPond, Shaded},
        {"sunflowers", SunflowerField},
        {"hummingbird", HummingbirdFeast, Shaded},
        {"potted-tulips", PottedTulips},
        {"spring-wreath",
         [](Drawing& d) { Wreath(d, Springtime, {Cream, Aqua}, 12, [&] { Songbird(d, {Turquoise, Coral, Teal}); }); }},
        {"great-dahlia", [](Drawing& d) { Portrait(d, {Dahlia, Rose}, {Aqua, Teal}, 8); }, Shaded},
        {"windowsill-cacti", Cacti},
        {"harvest-jug", bouquet(Harvest, Jug, Teal, {Cream, Peach}, 2)},
        {"midnight-garden", [](Drawing& d) { Tapestry(d, Romance, Midnight, 17, Dice(3)); }, Shaded},
        {"wild-meadow",
         [](Drawing& d) { Meadow(d, {{Poppy, Red}, {Daisy, White}, {Blossom, Azure}}, {Azure, Ice}, 5, Dice(1)); }},
        {"great-rose", [](Drawing& d) { Portrait(d, {RoseBloom, Red}, {Cream, Peach}, 4); }, Shaded},
        {"heart-of-roses", HeartGarland},
        {"spring-basket", bouquet(Springtime, Basket, Rose, {Blush, Lilac}, 4)},
        {"butterfly-wreath",
         [](Drawing& d) {
             Wreath(d, Twilight, {Ice, Indigo}, 16,
                    [&] { Butterfly(d, {Navy, Azure, Aqua, Lavender, Butter}, false); });
         },
         Shaded},
        {"tulip-bed",
         [](Drawing& d) {
             Meadow(d, {{Tulip, Red}, {Tulip, Yellow}, {Tulip, Pink}, {Tulip, Violet}, {Tulip, Orange}},
                    {Lilac, Blush, Cream}, 4, Dice(2));
         }},
        {"watering-can", bouquet(Twilight, WateringCan, Turquoise, {Butter, Cream}, 5)},
        {"tiger-lily", Lilies},
        {"tropical-vase", bouquet(Tropics, Urn, Indigo, {Mint, Cream}, 7)},
        {"harvest-tapestry", [](Drawing& d) { Tapestry(d, Harvest, Forest, 14, Dice(5)); }},
        {"thousand-flowers",
         [](Drawing& d) {
             Tapestry(d, {{Dahlia, Rose}, {Daisy, White}, {RoseBloom, Coral}, {Sunflower, Yellow}, {Blossom, Azure}},
                      Navy, 8, Dice(6));
         }},
    };
}

void AnyFlowers(Drawing& d, uint32_t seed) {
    Dice dice(seed);
    // The captured colours are rolled once, when the lambda is created, before any flower is
    // picked. They come from a different roll than the scheme below, and need at least four
    // entries for indices 0 to 3.
    const auto variety = [&, colours = Schemes::Any(dice.Roll(99)).Brights](int i) {
        // Petals in which green outweighs both red and blue would blend into the leaves, so they
        // turn White. A tie, such as equal red and green, keeps its colour.
        const Colour petals = colours[i].Green() > std::max(colours[i].Red(), colours[i].Blue()) ? White : colours[i];
        return Variety{dice.Pick({RoseBloom, Dahlia, Daisy, Blossom, Poppy, Lily}), petals};
    };
    // Braces guarantee left-to-right evaluation, so the dice draws for the four varieties happen
    // in a fixed order.
    const Bunch bunch{variety(0), variety(1), variety(2), variety(3)};
    const Scheme& scheme = Schemes::Any(dice.Roll(99));
    // The layout follows from the seed itself, not from a roll: seed 6 always gives the meadow.
    switch (seed % 4) {
        case 0:
            return Tapestry(d, bunch, scheme.Deeps[0], dice.Between(14, 19), dice);
        case 1:
            return Wreath(d, bunch, {Cream, scheme.Deeps[0]}, 12, [&] { Butterfly(d, scheme.Brights, false); });
        case 2:
            return Meadow(d, bunch, {scheme.Pales[1], Cream}, 4 + dice.Roll(2), dice);
        // Remainder 3. A label added after this one would jump past the initialisation of vessel
        // and fail to compile unless this case gets its own braces.
        default:
            const Vessel vessel = dice.Pick({Urn, Jug, Basket, WateringCan});
            return Bouquet(d, bunch, vessel, scheme.Deeps[0], {scheme.Pales[0], scheme.Pales[1]}, dice);
    }
}

}  // namespace Velloran::Pictures
