/*
 * Paints a set of small scenes, from cottages and lakes to a rocket, on a frame roughly 100 units
 * square with y growing downwards. Each scene function layers shapes on a Drawing from back to
 * front, so the order of calls decides what hides what. Shared helpers such as Tower, TownHouse
 * and PinePair supply repeated parts, and four scenes also take a Light and a Dice so one layout
 * can yield many variants. Places lists the named pictures with fixed lights and seeds, while
 * AnyPlace derives the scene, light and colours from a single number.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

/// The colours of the open air at one hour or season.
struct Light {
    Palette SkyColours;
    // Needs at least two entries: MountainLake paints the side peaks with the first and the middle
    // peak with the second.
    Palette Peaks;
    // Needs at least three entries, since the scenes index it up to 2 for hills and firs.
    Palette Land;
    Palette Water;
    Colour Trees;
    // Swaps sun for moon in the lake and village scenes, adds stars over lake and canal, and
    // lights the village windows. BalloonFlight ignores it.
    bool Night = false;
};

const Light Noon{{Azure, Sky, Ice}, {Lavender, Slate}, {Lime, Grass, Green}, {Sky, Azure, Blue}, Pine};
const Light Dusk{
    {Violet, Rose, Coral, Butter}, {Lavender, Violet}, {Turquoise, Teal, Pine}, {Peach, Pink, Lavender}, Forest};
const Light Fall{{Aqua, Mint, Cream}, {Tan, Caramel}, {Butter, Gold, Orange}, {Aqua, Turquoise, Teal}, Rust};
const Light Moonlight{
    {Midnight, Indigo, Violet, Pink}, {Lavender, Blue}, {Turquoise, Teal, Pine}, {Azure, Blue, Navy}, Forest, true};

void Moon(Drawing& d, Point centre, double radius) {
    d.Fill(Crescent(centre, radius), Butter);
}

// The smaller tree is shifted towards the middle of the frame and painted first, so the main tree
// overlaps it. With foot {8, 92} and height 40 the companion stands at {17, 89} and is 28 high.
void PinePair(Drawing& d, Point foot, double height, Colour colour) {
    Fir(d, foot + Point{foot.X < 50 ? 9.0 : -9.0, -3}, height * 0.7, Lighter(colour));
    Fir(d, foot, height, colour);
}

void Smoke(Drawing& d, Point chimney) {
    for (int puff = 0; puff < 3; ++puff) {
        // The sideways drift grows quadratically while the rise is even, so the plume bends over.
        // Offsets from the chimney are (1, -3.5), (5.8, -7.7) and (14.6, -11.9), with radii 2.4,
        // 3.5 and 4.6.
        d.Fill(Scalloped(chimney + Point{1 + 2.0 * puff * (puff + 1.4), -3.5 - 4.2 * puff}, 2.4 + 1.1 * puff, 7),
               White);
    }
}

/// A winding track or stream that widens towards the viewer.
void Track(Drawing& d, Point far, double nearX, Colour colour) {
    // The near end lies at y 108, past the bottom of the frame, so the track runs out of the
    // picture instead of stopping in it. The cottage track starts at y 75, giving a depth of 33
    // and bends at y 83.25 and 95.46.
    const double depth = 108 - far.Y;
    d.Fill(Ribbon(Curve({far, {far.X + 7, far.Y + depth * 0.25}, {nearX - 5, far.Y + depth * 0.62}, {nearX, 108}}),
                  {4, 10, 26}),
           colour);
}

void Cottage(Drawing& d, Colour wall, const Palette& roof) {
    // The chimney goes down to y 40, well below the roof ridge at 29, and must be painted before
    // the roof, which then hides its foot.
    d.Fill(Box(60, 22, 68, 40), Rust, [&] { Bricks(d, {58, 22, 70, 40}, 5, 3.2, {Rust, Caramel, Coral}); });
    d.Fill(Box(58.5, 20, 69.5, 23, 1), Sand);
    d.Fill(Box(24, 48, 76, 76), wall);
    d.Fill(Symmetric({{50, 29}, {30, 29, Sharp}, {25, 42}, {18, 53, Sharp}, {50, 53}}), roof[0],
           [&] { Scales(d, {16, 30, 84, 52}, 7, roof); });
    d.Fill(Polygon({{43, 47}, {43, 39}, {50, 33}, {57, 39}, {57, 47}}), wall);
    d.Fill(Circle({50, 41.5}, 3.2), Butter);
    Door(d, {50, 76}, 10, 17, Teal);
    d.BothSides([&] { Window(d, {34, 62}, 9, 10); });
}

void CountryCottage(Drawing& d) {
    SkyBands(d, 60, 3, Noon.SkyColours);
    Sun(d, {14, 13}, 6);
    d.Fill(Hill({56, 50, 58, 52}), Lime);
    RoundTree(d, {12, 72}, 40, Green);
    RoundTree(d, {90, 70}, 34, Grass);
    d.Fill(Hill({72, 70, 71, 69}), Grass);
    Track(d, {50, 75}, 48, Sand);
    Smoke(d, {64, 20});
    Cottage(d, Cream, {Red, Coral});
    d.BothSides([&] {
        Bush(d, {28, 79}, 15, Green);
        Fence(d, {-1, 90}, {31, 92}, 6, 11);
        Posy(d, {8, 95}, 4.5, 0, Blossom, Rose);
        Posy(d, {25, 96}, 4, 0, Daisy, Yellow);
    });
}

void LighthouseBay(Drawing& d) {
    Halo(d, {22, 66}, 10, 12, 6, {Yellow, Peach, Coral, Lavender, Violet});
    // Both beams meet at {62, 22}. They are painted before the lighthouse so that the tower covers
    // the point where they join.
    d.Fill(Polygon({{62, 22}, {-5, 6}, {-5, 30}}), Cream);
    d.Fill(Polygon({{62, 22}, {105, 12}, {105, 29}}), Cream);
    Cloud(d, {88, 44}, 22, Blush);
    Gulls(d, {{34, 38}, {42, 44}});
    Bands(d, Wave(66, 0, 50), 6, 1, {Aqua});
    Sea(d, 72, 6, 3, {Turquoise, Azure, Blue});
    d.Place({21, 62}, 0.3, 0, [&] { Sailboat(d, {Coral, Yellow, Navy}); });
    d.Fill(Blob({{36, 92}, {46, 77}, {64, 73}, {86, 76}, {106, 84}, {100, 100}}), Grass);
    d.Place({62, 46}, 0.85, 0, [&] { Lighthouse(d); });
    Rock(d, {42, 93}, 22, Stone);
    Rock(d, {88, 94}, 28, Slate);
    Rock(d, {64, 95}, 20, Stone);
    // This nearer strip of sea comes last so that it washes over the feet of the rocks, which
    // stand at y 93 to 95.
    Sea(d, 91, 5, 2, {Teal, Navy});
}

// The silks palette must offer four colours, because the small balloons index it up to 3. The
// large balloon is painted last, in front of the two distant ones.
void BalloonFlight(Drawing& d, const Light& light, const Palette& silks, Dice dice) {
    SkyBands(d, 80, 5, light.SkyColours);
    Cloud(d, {16, dice.Between(52, 62)}, 28);
    Cloud(d, {86, dice.Between(12, 20)}, 24);
    // Draws inside braces are evaluated left to right, so their order is fixed, which separate
    // function arguments would not guarantee. Adding or moving a draw changes what the later ones
    // receive, and with it the look of every seeded picture using this scene.
    d.Fill(Hill({dice.Between(72, 80), 74, 82, dice.Between(70, 78)}), light.Peaks[0]);
    d.Fill(Hill({86, 80, 84, 88}), light.Land[0],
           [&] { Rays(d, {40, 62}, 24, {light.Land[0], light.Land[1], Butter}); });
    d.Fill(Hill({92, 95, 92, 86}), light.Land[2]);
    for (const double x : {8, 18, 82, 92}) {
        RoundTree(d, {x, 98}, dice.Between(13, 19), light.Trees);
    }
    d.Place({14, dice.Between(18, 28)}, 0.28, -5, [&] { Balloon(d, {silks[2], Cream, silks[3], Cream}, false); });
    d.Place({86, dice.Between(48, 56)}, 0.3, 5, [&] { Balloon(d, {silks[1], Cream, silks[0], Cream}, false); });
    d.Place({50, 41}, 0.78, dice.Between(-5, 5), [&] { Balloon(d, silks, true); });
}

void MountainLake(Drawing& d, const Light& light, Dice dice) {
    SkyBands(d, 52, 5, light.SkyColours);
    // One random sign arranges the sky: the sun goes to one side and the cloud to the other. With
    // side 1 they are at x 74 and 18, with side -1 at 26 and 82. At night the first two stars
    // likewise sit opposite the moon.
    const double side = dice.Pick({-1, 1});
    if (light.Night) {
        Moon(d, {50 + 30 * side, 12}, 7);
        Stars(d, {{50 - 42 * side, 8}, {50 - 26 * side, 15}, {42, 5}, {50 + 44 * side, 22}, {60, 8}}, 1.8);
    } else {
        Sun(d, {50 + 24 * side, 24}, 7.5);
        Cloud(d, {50 - 32 * side, 13}, 24);
    }
    Mountain(d, {dice.Between(10, 22), dice.Between(27, 35)}, 30, 62, light.Peaks[0]);
    Mountain(d, {dice.Between(78, 90), dice.Between(29, 36)}, 30, 62, light.Peaks[0]);
    // The middle peak is painted after its neighbours and reaches higher, so it stands in front of
    // them. The bases at y 62 are then covered by the hill and the water.
    Mountain(d, {dice.Between(44, 56), dice.Between(15, 21)}, 36, 62, light.Peaks[1]);
    d.Fill(Hill({54, 57, 61, 58, 53}), light.Land[0]);
    for (const double x : {22, 29, 36, 66, 73, 80}) {
        Fir(d, {x, 64}, dice.Between(10, 15), light.Land[2]);
    }
    Bands(d, Wave(64, 0.4, 30), 10, 3, light.Water);
    Ripples(d, {{44, 69}, {62, 71}, {38, 79}, {54, 89}}, 13, White);
    d.At({55, 79}, side, 0, [&] {
        d.Fill(Symmetric({{0, -1}, {-11, -3, Sharp}, {-7, 2}, {0, 2.6}}, 0), Red,
               [&] { d.Fill(Ribbon(Bow({-12, -3}, {12, -3}, 0.08), {2.4}), Cream); });
    });
    d.BothSides([&] {
        d.Fill(Blob({{-8, 78}, {14, 81}, {30, 91}, {42, 106}, {-8, 108}}), light.Land[1]);
        // The lambda draws from the dice captured by reference, so each time it is run it gets a
        // fresh tree height and rock size.
        PinePair(d, {8, 92}, dice.Between(40, 54), light.Trees);
        Rock(d, {28, 98}, dice.Between(10, 14), Stone);
        Tuft(d, {15, 100}, 8, light.Land);
    });
}

void Windmill(Drawing& d) {
    SkyBands(d, 66, 4, Noon.SkyColours);
    Cloud(d, {14, 22}, 24);
    Cloud(d, {88, 50}, 20);
    d.Fill(Hill({62, 60, 64, 61}), Lime);
    RoundTree(d, {12, 69}, 20, Green);
    d.Fill(Hill({69, 68, 68, 69}), Green,
           [&] { Rays(d, {50, 56}, 28, {Red, Grass, Yellow, Grass, Pink, Grass, Violet}); });
    d.Fill(Polygon({{45, 32}, {63, 32}, {68, 72}, {40, 72}}), Rust,
           [&] { Bricks(d, {36, 32, 72, 72}, 7, 5, {Peach, Sand, Tan}); });
    d.Fill(Arch(43, 20, 65, 35), Navy);
    Door(d, {54, 72}, 7, 11, Teal);
    // Each of the four sails is described once, pointing up from the hub at the local origin.
    d.Around({54, 30}, 4, 38, [&](int) {
        // The cloth is 8.4 wide and 23 high, so checks of 4.2 by 4.6 fill it exactly, two across
        // and five down. Change the box and the check size together.
        d.Fill(Box(0, -31, 8.4, -8), White, [&] { Checks(d, {0, -31, 8.4, -8}, 4.2, 4.6, {White, Cream}); });
        d.Fill(Box(-1, -32, 1, 0), Brown);
    });
    // Painted after the sails to cover the spot where the four spars meet.
    d.Fill(Circle({54, 30}, 3), Red);
    for (int i = 0; i < 6; ++i) {
        // The stems start at y 110, below the frame, and the heads alternate between y 86 and 90.
        // The index runs to 5 over three colours, so this relies on Palette accepting an index
        // past its length.
        Flower(d, {8 + 17.0 * i, 110}, {7 + 17.2 * i, 86.0 + i % 2 * 4}, 6, Tulip, Palette{Rose, Gold, Red}[i]);
    }
}

// Paints one house front standing on the street line, with height set by the number of floors. The
// value of gable picks one of three roof outlines by its remainder modulo 3, and its parity also
// shifts the pattern of lit windows.
void TownHouse(Drawing& d, double left, double width, int floors, Colour wall, int gable) {
    constexpr double Street = 76;
    // Each floor takes 11 units and 4 more are added at the street, so three floors put the eaves
    // at y 39 and four at y 28. A smaller y means a taller house.
    const double eaves = Street - 4 - floors * 11;
    const double axis = left + width / 2;
    // Holds the left half of the gable only, listed from the top down to the eaves; Symmetric
    // completes it about the axis.
    Knots half;
    if (gable % 3 == 0) {
        half = {{axis, eaves - 13, Sharp}};
    } else if (gable % 3 == 1) {
        half = {{axis, eaves - 14}, {axis - width * 0.22, eaves - 11}, {axis - width * 0.3, eaves - 4}};
    } else {
        // Each step adds two knots at the same x, a riser 4.5 high, and the next step starts at
        // the height where this one ended, which makes the tread. For a width of 20.4 the risers
        // stand 2.55, 5.1 and 7.65 left of the axis, and the last one ends at the eaves.
        for (int step = 0; step < 3; ++step) {
            half.emplace_back(axis - width * (step + 1) / 8, eaves - 13.5 + 4.5 * step, Sharp);
            half.emplace_back(axis - width * (step + 1) / 8, eaves - 9 + 4.5 * step, Sharp);
        }
    }
    // All three outlines end on this corner, so the gable closes flush with the top of the wall.
    half.emplace_back(left, eaves, Sharp);
    d.Fill(Symmetric(half, axis), Darker(wall));
    d.Fill(Circle({axis, eaves - 5}, 2.2), Cream);
    d.Fill(Box(left, eaves, left + width, Street), wall);
    d.Fill(Box(left - 0.5, eaves - 0.8, left + width + 0.5, eaves + 0.8), White);
    for (int floor = 0; floor < floors; ++floor) {
        for (const double side : {-1, 1}) {
            // Floors count from the top, so the last one is at street level, where the door takes
            // the place of the left window.
            if (floor == floors - 1 && side < 0) {
                Door(d, {axis - width * 0.22, Street}, 5, 9.5, Navy);
            } else {
                Window(d, {axis + side * width * 0.22, eaves + 6.5 + 11 * floor}, 5, 6.5,
                       (floor + gable) % 2 == 0 ? Butter : Ice);
            }
        }
    }
}

void CanalStreet(Drawing& d, const Light& light, const Palette& walls, Dice dice) {
    SkyBands(d, 50, 4, light.SkyColours);
    if (light.Night) {
        Moon(d, {82, 9}, 6);
        Stars(d, {{8, 7}, {28, 10}, {46, 5}, {64, 8}}, 1.8);
    } else {
        Cloud(d, {dice.Between(14, 30), 10}, 22);
        Cloud(d, {dice.Between(70, 86), 13}, 24);
    }
    // A random start shifts wall colours, heights and gables together, so the row varies while
    // neighbours still take consecutive palette entries.
    const int first = dice.Roll(6);
    for (int i = 0; i < 5; ++i) {
        // Five houses of 20.4 starting at -1 end at 101, overrunning the frame on both sides so no
        // gap shows at the edges. Heights alternate between three and four floors. The colour
        // index can exceed the palette's length, which Palette must accept.
        TownHouse(d, -1 + 20.4 * i, 20.4, 3 + (i + first) % 2, walls[i + first], i + dice.Roll(2) + first);
    }
    // The pavement begins at y 76, the value of Street in TownHouse; the two must be changed
    // together.
    Bricks(d, {-3, 76, 100, 80}, 9, 3.5, {Sand, Tan, Cream});
    Bands(d, Wave(83, 0.7, 20), 6, 3, light.Water);
    d.At({dice.Between(30, 70), 91}, 1, 0, [&] {
        d.Fill(Box(-10, -9, 7, -1, 1.5), Cream);
        Beads(d, {{-9, -5.5}, {6, -5.5}}, 3, 1.6, {Azure});
        d.Fill(Blob({{-17, -3, Sharp}, {19, -4, Sharp}, {12, 3}, {-13, 3}}), Red);
    });
}

// The roof is sized from the width: it overhangs the wall by 0.2 widths on each side and its tip
// is 1.4 widths above top. A tower 13 wide with top at 26 has its tip at y 7.8, so leave headroom
// when widening one.
void Tower(Drawing& d, double axis, double top, double bottom, double width, Colour roof) {
    // The shaded strip covers the right quarter of the wall. Its box runs half a width beyond the
    // wall, so it counts on Fill keeping detail inside the shape.
    d.Fill(Box(axis - width / 2, top, axis + width / 2, bottom), Cream,
           [&] { d.Fill(Box(axis + width / 4, top, axis + width, bottom), Peach); });
    // The pennant's foot is lower than the roof tip and is painted first, so the roof covers its
    // base.
    Pennant(d, {axis, top - width * 1.25}, 6, Yellow);
    d.Fill(Symmetric({{axis, top - width * 1.4, Sharp},
                      {axis - width * 0.28, top - width * 0.55},
                      {axis - width * 0.7, top, Sharp},
                      {axis, top + 1}},
                     axis),
           roof, [&] { Scales(d, {axis - width, top - width, axis + width, top + 1}, 4.4, {roof, Lighter(roof)}); });
    d.Fill(Arch(axis - 1.8, top + 4, axis + 1.8, top + 10), Indigo);
}

void Castle(Drawing& d) {
    Halo(d, {50, 56}, 34, 9, 4, {Butter, Blush, Lilac, Lavender});
    Cloud(d, {13, 20}, 22);
    Cloud(d, {88, 14}, 20);
    d.Fill(Hill({66, 72, 72, 64}), Turquoise);
    d.Fill(Hill({84, 76, 76, 84}), Grass);
    // These three towers stand behind the wall and must come before it. The two at the ends are
    // painted after it and hide its corners.
    Tower(d, 37, 38, 62, 9, Rose);
    Tower(d, 63, 36, 62, 9, Rose);
    Tower(d, 50, 26, 62, 13, Violet);
    Shape wall = Box(26, 57, 74, 80);
    for (int merlon = 0; merlon < 6; ++merlon) {
        // The merlons are joined to the wall before filling, so they share its brickwork. They
        // reach down to y 58, one unit into the wall, so that the shapes overlap instead of only
        // touching.
        wall = wall + Box(30.5 + 7 * merlon, 53.5, 34.5 + 7 * merlon, 58);
    }
    d.Fill(wall, Blush, [&] { Bricks(d, {24, 57, 76, 80}, 8, 4.6, {Blush, White, Lilac}); });
    Tower(d, 23, 52, 82, 12, Azure);
    Tower(d, 77, 52, 82, 12, Azure);
    d.Fill(Blob({{44, 80, Sharp}, {56, 80, Sharp}, {60, 90}, {72, 104, Sharp}, {36, 104, Sharp}, {44, 91}}), Sand);
    Door(d, {50, 80}, 12, 16, Brown);
    d.BothSides([&] {
        Fir(d, {6, 90}, 30, Pine);
        Bush(d, {22, 96}, 20, Green);
    });
}

void MushroomHouse(Drawing& d) {
    Halo(d, {50, 50}, 36, 9, 3, {Lime, Green, Pine});
    d.BothSides([&] { Sprig(d, Bow({12, 88}, {6, 48}, -0.12), 5, 9, {Mint, Turquoise}); });
    d.Fill(Hill({84, 80, 81, 84}), Grass);
    Smoke(d, {73, 17});
    d.Fill(Box(70, 17, 77, 32, 1), Stone);
    // The underside of the cap is painted before stem and cap, so only its lower rim stays visible
    // around the stem.
    d.Fill(Ellipse({50, 47}, 35, 8), Sand, [&] { Rays(d, {50, 49}, 26, {Sand, Tan}); });
    d.Fill(Symmetric({{50, 38}, {38, 40, Sharp}, {33, 62}, {28, 82}, {36, 88}, {50, 89}}), Cream);
    d.Fill(Symmetric({{50, 9}, {30, 16}, {17, 33}, {13, 45}, {28, 45}, {50, 43}}), Red, [&] {
        for (const Point spot : {Point{27, 30}, Point{41, 17}, Point{62, 21}, Point{76, 35}, Point{17, 42},
                                 Point{36, 39}, Point{64, 37}}) {
            // Spots low on the cap, with y above 36, are drawn smaller. The spot at {76, 35} keeps
            // the full size while {64, 37} gets the small one.
            d.Fill(Ellipse(spot, spot.Y > 36 ? 3.4 : 5.4, spot.Y > 36 ? 2.6 : 4.2), White);
        }
    });
    for (const Point pane : {Point{50, 31}, Point{40, 58}, Point{61, 60}}) {
        d.Fill(Circle(pane, 5.4), Brown);
        d.Fill(Circle(pane, 4), Butter, [&] { Rays(d, pane, 4, {Butter, Yellow}); });
    }
    Door(d, {50, 88}, 13, 19, Teal);
    d.Fill(Ellipse({50, 92}, 8, 2.2), Silver);
    d.Fill(Ellipse({55, 97.5}, 7, 2), Stone);
    Toadstool(d, {20, 95}, 15, Orange, -10);
    Toadstool(d, {78, 95}, 12, Rose, 8);
    Posy(d, {90, 93}, 4.5, 0, Daisy, White);
    Flutter(d, {13, 13}, -20, Yellow);
}

// The plant is modelled in a frame about 50 units high with its foot at the origin, then scaled,
// so a height of 64 gives a factor of 1.28.
void Saguaro(Drawing& d, Point foot, double height) {
    d.At(foot, height / 50, 0, [&] {
        const Path limbs[] = {Curve({{0, -17}, {-9, -19}, {-12, -25}, {-12, -34}}),
                              Curve({{0, -23}, {9, -25}, {12, -31}, {12, -41}}),
                              {{0, -2}, {0, -46}}};
        for (const Path& limb : limbs) {
            // The trunk is recognised as the path with exactly two points. An arm given as a
            // straight two-point path would also get the trunk's width of 10.
            const double width = limb.size() == 2 ? 10 : 7;
            d.Fill(Ribbon(limb, {width}), Green);
            d.Fill(Ribbon(limb, {width * 0.36}), Grass);
        }
    });
}

void Desert(Drawing& d) {
    Halo(d, {62, 56}, 13, 9, 6, {Butter, Gold, Coral, Magenta, Plum});
    // The sides flare out below y 56, so top must be less than that or the outline folds over
    // itself. The foot at y 68 is later hidden by the first hill.
    const auto mesa = [&](double left, double right, double top) {
        d.Fill(
            Polygon(
                {{left - 9, 68}, {left - 1, 56}, {left + 1, top}, {right - 1, top}, {right + 1, 56}, {right + 9, 68}}),
            Rust, [&] { Bands(d, Wave(top + 4, 0.6, 30), 5, 5, {Wine, Rust, Caramel}); });
    };
    mesa(78, 96, 42);
    mesa(2, 14, 46);
    mesa(40, 46, 50);
    d.Fill(Hill({66, 68, 64, 67}), Peach);
    d.Fill(Hill({72, 78, 76, 71}), Sand);
    d.Fill(Hill({88, 83, 88, 90}), Tan);
    Saguaro(d, {26, 92}, 64);
    Saguaro(d, {68, 79}, 24);
    Rock(d, {52, 96}, 14, Caramel);
    Tuft(d, {85, 97}, 19, {Teal, Turquoise}, 7);
    // Sits at the tip of the large cactus, whose trunk line ends at y 92 - 46 × 1.28, about 33.1.
    // Move the flower whenever that plant's foot or height changes.
    Blossom(d, {26, 28}, 4, Pink);
}

void Palm(Drawing& d, Point foot, Point crown, double frond) {
    // The sign of the bend follows the way the palm leans, so trunks leaning left and right curve
    // as mirror images.
    const Path trunk = Bow(foot, crown, crown.X < foot.X ? 0.12 : -0.12);
    d.Fill(Ribbon(trunk, {6.5, 4}), Caramel, [&] { Hoops(d, trunk, 6, 3, 5, {Tan}); });
    // The widest angles come first and the nearly central frond last, so the upper fronds overlap
    // the lower ones. Comparing with 88 exactly is sound because the angles are whole literals.
    for (const double angle : {-125, 125, -88, 88, -48, 48, 5}) {
        VeinedLeaf(d, crown, Polar(crown, frond, angle), frond * 0.3, std::abs(angle) == 88 ? Grass : Green,
                   angle < 0 ? 0.17 : -0.17);
    }
    Beads(d, Moved(Path{{-4, 2}, {4, 2}}, crown), 2, 2.3, {Brown});
}

void Island(Drawing& d) {
    SkyBands(d, 62, 4, {Azure, Sky, Ice, Cream});
    Sun(d, {86, 14}, 6);
    Cloud(d, {12, 52}, 22);
    Sea(d, 62, 7, 3, {Blue, Azure, Turquoise});
    d.Fill(Blob({{10, 84}, {30, 73}, {56, 70}, {80, 75}, {92, 85}, {50, 90}}), Sand);
    Palm(d, {58, 78}, {70, 42}, 21);
    Palm(d, {46, 78}, {34, 27}, 28);
    Tuft(d, {52, 82}, 11, {Lime, Green}, 5);
    Starfish(d, {72, 80}, 4.5, Coral);
    // The front water is painted over the lower edge of the sand, which reaches y 90, so the
    // island appears to sit in the sea.
    Sea(d, 85, 5.5, 3, {Aqua, Turquoise, Teal});
}

void Camp(Drawing& d) {
    SkyBands(d, 56, 4, Moonlight.SkyColours);
    Moon(d, {76, 14}, 8);
    Stars(d, {{8, 8}, {24, 14}, {40, 6}, {56, 15}, {93, 7}, {92, 26}}, 2);
    Mountain(d, {70, 30}, 32, 64, Lavender);
    Mountain(d, {34, 24}, 34, 64, Blue);
    d.Fill(Hill({60, 64, 62, 58}), Teal);
    PinePair(d, {6, 76}, 44, Forest);
    PinePair(d, {94, 74}, 40, Forest);
    d.Fill(Hill({76, 73, 74, 72}), Pine);
    d.Fill(Ellipse({66, 88}, 28, 8.5), Grass);
    d.Fill(Polygon({{38, 52}, {18, 55}, {6, 81}, {24, 85}}), Rust);
    d.Fill(Polygon({{38, 52}, {58, 84}, {22, 85}}), Orange);
    d.Fill(Blob({{38.5, 59, Sharp}, {42, 74}, {49, 84.2, Sharp}, {30, 84.8, Sharp}, {36, 74}}), Butter);
    Pennant(d, {38, 52}, 7, Red);
    d.Fill(Ribbon({{64, 91}, {83, 86}}, {3.6}), Cocoa);
    d.Fill(Ribbon({{64, 86}, {83, 91}}, {3.6}), Brown);
    for (int layer = 0; layer < 3; ++layer) {
        // The same flame is repeated at scales 1, 0.7 and 0.4 about its base, so the inner layers
        // rise from one point and are 24, 16.8 and 9.6 high. Largest must come first or it would
        // cover the others.
        d.At({73.5, 87}, 1 - 0.3 * layer, 0, [&] {
            d.Fill(Blob({{0, 0},
                         {-7, -4},
                         {-7, -14, Sharp},
                         {-4, -11, Sharp},
                         {-2, -18},
                         {1, -24, Sharp},
                         {3, -17},
                         {4, -12, Sharp},
                         {7, -15, Sharp},
                         {7, -4}}),
                   Palette{Red, Orange, Yellow}[layer]);
        });
    }
}

void Snowman(Drawing& d) {
    SkyBands(d, 66, 4, {Blue, Azure, Sky});
    Dots(d, {6, 6, 100, 44}, 22, 1.4, {White});
    d.Fill(Hill({62, 58, 66, 60}), Lilac);
    PinePair(d, {7, 76}, 36, Pine);
    Fir(d, {92, 76}, 34, Teal);
    d.Fill(Hill({76, 73, 77, 74}), Ice);
    d.Fill(Ellipse({52, 92}, 28, 4.5), Sky);
    // The arms go in before the body so that the snowballs hide their inner ends.
    d.BothSides([&] {
        d.Fill(Ribbon(Bow({38, 55}, {18, 40}, -0.08), {2.2, 1.4}) + Ribbon({{25, 47}, {25, 39}}, {1.6, 1.3}), Brown);
    });
    const auto snowball = [&](Point centre, double radius, Colour snow) {
        // A second circle of the same radius, shifted up and left, leaves a silver crescent as
        // shade at the lower right.
        d.Fill(Circle(centre, radius), Silver, [&] { d.Fill(Circle(centre - Point{3, 2.5}, radius), snow); });
    };
    snowball({50, 75}, 19, White);
    snowball({50, 54}, 14.5, Lighter(Ice, 2));
    snowball({50, 33}, 12.5, White);
    Beads(d, {{49, 52}, {49, 82}}, 3, 1.8, {Navy});
    // The hanging end of the scarf is painted before the loop round the neck, which then covers
    // its top.
    const Path end = Bow({56, 46}, {62, 62}, -0.1);
    d.Fill(Ribbon(end, {5.5, 6.5}), Red, [&] { Hoops(d, end, 2, 2.6, 5, {Yellow}); });
    d.Fill(Ribbon(Bow({39, 43}, {61, 43}, 0.14), {5}), Coral);
    HappyFace(d, {49.5, 31.5}, 5.6);

    d.Fill(Ellipse({49.5, 32.3}, 1.7, 1.4), Orange);
    // The red band starts at y 17 and the brim, painted next, covers it from y 21, leaving four
    // units in view.
    d.Fill(Box(41, 8, 59, 23, 2), Charcoal, [&] { d.Fill(Box(38, 17, 62, 24), Red); });
    d.Fill(Box(35, 21, 65, 24.5, 1.6), Charcoal);
}

void Rocket(Drawing& d) {
    Halo(d, {52, 46}, 26, 12, 4, {Violet, Indigo, Midnight});
    Stars(d, {{40, 7}, {8, 44}, {92, 40}, {56, 92}, {90, 8}, {68, 68}, {10, 62}}, 2.6);
    d.Fill(Circle({19, 19}, 10), Gold, [&] { Bands(d, Bow({5, 18}, {33, 8}, 0.1), 5, 3, {Coral, Butter}); });
    d.Fill(Ribbon(Curve({{9, 19}, {3, 26}, {20, 24}, {35, 13}, {27, 12}}), {1.5, 2.6, 2.6, 1.5}), Aqua);
    d.Fill(Circle({90, 90}, 21), Silver, [&] {
        d.Fill(Circle({82, 82}, 4), Stone);
        d.Fill(Circle({94, 78}, 2.6), Stone);
        d.Fill(Circle({90, 93}, 5), Stone);
    });
    // The rocket is built upright about x 50 and turned as a whole, so its parts can stay
    // symmetrical.
    d.Place({48, 50}, 1, 35, [&] {
        for (int layer = 0; layer < 3; ++layer) {
            // All three flames start at y 68, behind the engine block painted next. The inner ones
            // are shorter and narrower, with tips at y 104, 94 and 84.
            d.Fill(Petal({50, 104.0 - 10 * layer}, {50, 68}, 17 - 5 * layer), Palette{Red, Orange, Yellow}[layer]);
        }
        d.Fill(Box(42, 64, 58, 73, 1.5), Slate);
        d.BothSides(
            [&] { d.Fill(Blob({{40, 46, Sharp}, {28, 58}, {27, 78, Sharp}, {34, 68}, {43, 65, Sharp}}), Red); });
        d.Fill(Symmetric({{50, 4, Sharp}, {39, 20}, {35.5, 42}, {40, 68, Sharp}, {50, 68}}), White, [&] {
            // A circle centred above the hull colours the nose red down to y 22 on the axis; it is
            // wider than the hull there and relies on Fill to trim it.
            d.Fill(Circle({50, 0}, 22), Red);
            d.Fill(Ribbon(Bow({30, 56}, {70, 56}, 0.06), {5}), Turquoise);
        });
        d.Fill(Circle({50, 36}, 8), Gold);
        d.Fill(Circle({50, 36}, 5.5), Sky);
        d.Fill(Leaf({50, 52}, {50, 79}, 4), Coral);
    });
}

void Regatta(Drawing& d) {
    SkyBands(d, 66, 3, Noon.SkyColours);
    Sun(d, {14, 14}, 6.5);
    Cloud(d, {85, 18}, 22);
    Gulls(d, {{12, 40}, {90, 38}});
    Sea(d, 66, 8, 2, {Aqua, Turquoise});
    d.Place({50, 46}, 0.92, -4, [&] { Sailboat(d, {Red, Yellow, Navy}); });
    Sea(d, 80, 7, 3, {Azure, Blue, Teal});
}

void Pagoda(Drawing& d) {
    Halo(d, {30, 32}, 13, 13, 4, {Coral, Peach, Cream});
    Mountain(d, {28, 36}, 42, 74, Lavender);
    d.Fill(Hill({72, 74, 68, 70}), Sage);
    d.Fill(Hill({86, 82, 79, 80}), Green);
    d.Fill(Ribbon({{68, 22}, {68, 7}}, {2.4, 1}), Gold);
    for (int storey = 0; storey < 4; ++storey) {
        // Storeys shrink by 0.12 each, and the squared term narrows their spacing to match: bases
        // fall at y 82, 66.9, 52.6 and 39.1. Each base lies just below the ridge of the roof
        // beneath, so no gap shows. A fifth would start at 26.4, above the fourth ridge at about
        // 27.6.
        d.At({68, 82 - 15.5 * storey + storey * storey * 0.4}, 1 - 0.12 * storey, 0, [&] {
            d.Fill(Box(-13, -13, 13, 0), Red);
            for (const double x : {-8, 0, 8}) {
                d.Fill(Box(x - 2.6, -8.5, x + 2.6, -1.6), x == 0 ? Butter : Cream);
            }
            d.Fill(Symmetric({{0, -18}, {-9, -18, Sharp}, {-16, -13.5}, {-24, -14, Sharp}, {-18, -10}, {0, -10}}, 0),
                   Teal, [&] { Rays(d, {0, -38}, 36, {Teal, Turquoise}); });
        });
    }
    d.Fill(Blob({{-6, 86}, {26, 85}, {52, 91}, {60, 104}, {-6, 106}}), Sky);
    Ripples(d, {{16, 92}, {38, 96}}, 14, White);
    Bush(d, {88, 97}, 22, Pink);
    d.Fill(Ribbon(Curve({{-3, 18}, {16, 12}, {44, 9}}), {3.6, 1.2}), Cocoa);
    for (const Point at : {Point{6, 10}, Point{14, 19}, Point{23, 7}, Point{34, 13}, Point{45, 7}}) {
        Blossom(d, at, 5.2, at.Y < 11 ? Pink : White);
    }
}

void RainbowValley(Drawing& d) {
    SkyBands(d, 80, 2, {Sky, Ice});
    const Palette arcs{Red, Orange, Yellow, Grass, Azure, Violet};
    for (int i = 0; i < arcs.Size(); ++i) {
        // Each band is 4.6 wide and its inner radius equals the next one's outer radius, so the
        // arcs meet without gaps. The first spans 41.4 to 46 and the sixth 18.4 to 23; more
        // colours need narrower bands.
        d.Fill(Sector({50, 62}, 41.4 - 4.6 * i, 46 - 4.6 * i, -88, 88), arcs[i]);
    }
    Sun(d, {88, 12}, 6);
    Cloud(d, {15, 58}, 34);
    Cloud(d, {85, 58}, 34);
    d.Fill(Hill({72, 66, 70, 74}), Lime);
    d.Fill(Hill({84, 84, 76, 78}), Grass);
    Flower(d, {20, 102}, {18, 80}, 6.5, Blossom, Pink);
    Flower(d, {80, 104}, {82, 84}, 6, Tulip, Red);
}

void Locomotive(Drawing& d) {
    SkyBands(d, 66, 4, Fall.SkyColours);
    Mountain(d, {86, 36}, 28, 70, Lavender);
    d.Fill(Hill({62, 66, 70, 64}), Grass);
    for (int puff = 0; puff < 3; ++puff) {
        // The puffs shrink from left to right towards the funnel, with radii 11, 8.5 and 6 at x
        // 30, 48 and 66.
        d.Fill(Scalloped({30.0 + 18 * puff, 13 + 2.6 * puff * puff}, 11 - 2.5 * puff, 8), White);
    }
    Bricks(d, {-4, 84, 100, 100}, 12, 5.6, {Sand, Tan, Peach});
    d.Fill(Box(-5, 81, 105, 84), Slate);
    d.Fill(Polygon({{66, 48}, {63, 34}, {77, 34}, {74, 48}}), Navy);
    d.Fill(Box(61.5, 31, 78.5, 35, 1.5), Gold);
    d.Fill(Arch(47, 38, 56, 48), Gold);
    d.Fill(Circle({83, 55}, 4), Butter);
    d.Fill(Box(32, 45, 83, 67, 7), Teal, [&] { Hoops(d, {{36, 56}, {82, 56}}, 3, 2.6, 13, {Yellow}); });
    d.Fill(Box(12, 34, 39, 67), Red);
    Window(d, {25.5, 46}, 15, 12, Ice);
    d.Fill(Box(8, 29.5, 43, 35, 2.5), Navy);
    d.Fill(Polygon({{80, 66}, {86, 66}, {95, 80}, {80, 80}}), Red);
    d.Fill(Box(8, 65, 87, 70, 1.5), Charcoal);
    for (const auto& [x, radius] : {std::pair{26.0, 12.0}, {52.0, 7.5}, {70.0, 7.5}}) {
        // Placing the hub one radius above y 81 rests wheels of any size on the rail, whose top is
        // there. The large wheel's hub is at y 69 and the small ones' at 73.5.
        const Point hub{x, 81 - radius};
        d.Fill(Circle(hub, radius), Navy);
        d.Fill(Circle(hub, radius * 0.74), Coral, [&] { Rays(d, hub, 8, {Coral, Cream}); });
        d.Fill(Circle(hub, radius * 0.24), Gold);
    }
}

/// Small houses in rows up a hillside above the sea.
void HillVillage(Drawing& d, const Light& light, const Palette& walls, Dice dice) {
    // Thinner lines suit the tiny houses. The setting is not restored here, so it also applies to
    // whatever is painted on this drawing afterwards.
    d.LineWidth = 0.24;
    SkyBands(d, 60, 5, light.SkyColours);
    light.Night ? Moon(d, {12, 12}, 6) : Sun(d, {12, 12}, 5.5);
    Cloud(d, {86, 12}, 20, light.Night ? Lilac : White);
    d.Fill(Hill({66, 40, 28, 38, 62}), light.Land[1]);
    Tower(d, 50, 20, 40, 8, Blue);
    // Rows go from the top of the hill downwards, so nearer houses overlap those behind.
    for (int row = 0; row < 4; ++row) {
        // Gives 3, 4, 6 and 7 houses, so the rows widen as they come nearer.
        const int houses = 3 + row + row / 2;
        for (int i = 0; i < houses; ++i) {
            // Centres each row on x 50. The division must be by 2.0: four houses start 1.5
            // spacings left, at x 28.25, and integer division would push the row off centre.
            const Point foot{50 + 14.5 * (i - (houses - 1) / 2.0), 44 + 13.5 * row};
            // Drawn once per house and kept, because wall, roof, window and door are all placed
            // from it. It is negative since the house is drawn upwards from its foot.
            const double eaves = -dice.Between(9.5, 12);
            const Colour wall = walls[i + 2 * row];
            Fir(d, foot + Point{7.2, -3}, 14, light.Trees);
            d.At(foot, 1, 0, [&] {
                d.Fill(Box(-6, eaves, 6, 2), wall);
                d.Fill(Polygon({{-7.2, eaves}, {-4, eaves - 4.4}, {4, eaves - 4.4}, {7.2, eaves}}), Rust,
                       [&] { Rays(d, {0, eaves - 12}, 26, {Rust, Coral}); });
                Window(d, {-2.7, eaves + 4}, 3.6, 4, light.Night ? Butter : Ice);
                d.Fill(Arch(1.2, eaves + 2.4, 4.4, eaves + 8), light.Night ? Yellow : Navy);
            });
        }
    }
    Bricks(d, {-3, 84, 100, 85}, 8, 4, {Sand, Cream, Tan});
    Sea(d, 87.5, 4.4, 3, light.Water);
}

void FerrisWheel(Drawing& d) {
    SkyBands(d, 86, 5, Dusk.SkyColours);
    Stars(d, {{7, 7}, {93, 8}, {20, 4}}, 2);
    d.Fill(Hill({86, 83, 85, 82}), Teal);
    const Point hub{50, 42};
    const Palette cars{Red, Yellow, Turquoise, Azure};
    d.Around(hub, 12, 0, [&](int) { d.Fill(Box(-0.8, -34, 0.8, 0), White); });
    for (const double radius : {19, 33}) {
        // Twelve sectors of 30 degrees close each ring, and the even count lets gold and cream
        // alternate all the way round.
        d.Around(hub, 12, 0,
                 [&](int i) { d.Fill(Sector({}, radius, radius + 2.4, 0, 30), i % 2 == 0 ? Gold : Cream); });
    }
    d.BothSides([&] { d.Fill(Ribbon({hub, {35, 92}}, {3, 4}), Navy); });
    Daisy(d, hub, 7.5, Yellow);
    for (int i = 0; i < 12; ++i) {
        // Cars hang at the spoke angles, but each is placed with no rotation of its own, so they
        // stay upright around the wheel. The colour index runs to 11 over four colours and relies
        // on Palette accepting that.
        d.At(Polar(hub, 34, 30 * i), 1, 0, [&] {
            d.Fill(Box(-3.6, 2, 3.6, 7), Ice);
            d.Fill(Sector({0, 3}, 0, 4.6, -90, 90), cars[i]);
            d.Fill(Box(-4.6, 6, 4.6, 10, 1.8), cars[i]);
        });
    }
    d.Fill(Hill({94, 91, 91, 94}), Pine);
    d.BothSides([&] {
        d.Fill(Box(2, 86, 24, 97), White, [&] { Checks(d, {2, 86, 24, 97}, 4.4, 12, {Red, White}); });
        d.Fill(Arch(10, 89, 16, 97), Indigo);
        Pennant(d, {13, 76}, 5, Yellow);
        d.Fill(Symmetric({{13, 75, Sharp}, {8, 82}, {0.5, 86, Sharp}, {13, 87}}, 13), Red,
               [&] { Rays(d, {13, 73}, 18, {Red, Cream}); });
    });
}

}  // namespace

// Builds the list of named pictures. Scenes with parameters are wrapped in lambdas that fix light,
// palette and dice seed, so changing a seed changes that named picture; entries without a finish
// keep Picture's default.
std::vector<Picture> Places() {
    using enum Finish;
    return {
        {"lighthouse-bay", LighthouseBay, Shaded},
        {"balloon-flight", [](Drawing& d) { BalloonFlight(d, Noon, {Red, Yellow, Turquoise, Orange}, Dice(1)); }},
        {"mushroom-house", MushroomHouse, Shaded},
        {"country-cottage", CountryCottage},
        {"mountain-dusk", [](Drawing& d) { MountainLake(d, Dusk, Dice(2)); }, Shaded},
        {"little-sailboat", Regatta},
        {"fairy-castle", Castle, Shaded},
        {"canal-street", [](Drawing& d) { CanalStreet(d, Noon, {Coral, Yellow, Turquoise, Pink, Lavender}, Dice(3)); }},
        {"moon-rocket", Rocket},
        {"desert-sunset", Desert, Shaded},
        {"tulip-windmill", Windmill},
        {"spring-pagoda", Pagoda},
        {"starry-camp", Camp, Shaded},
        {"palm-island", Island},
        {"rainbow-valley", RainbowValley},
        {"steam-engine", Locomotive},
        {"snowman", Snowman},
        {"hill-village", [](Drawing& d) { HillVillage(d, Noon, {Cream, Pink, Butter, Aqua, Peach}, Dice(1)); }},
        {"ferris-wheel", FerrisWheel, Shaded},
        {"autumn-lake", [](Drawing& d) { MountainLake(d, Fall, Dice(5)); }},
        {"canal-by-night", [](Drawing& d) { CanalStreet(d, Moonlight, {Rose, Teal, Gold, Blue, Rust}, Dice(8)); },
         Shaded},
    };
}

// Picks the scene from the seed's remainder modulo 4 and hands it a light and the dice. The dice
// are passed by value after the palette roll, so the scene continues from that point.
void AnyPlace(Drawing& d, uint32_t seed) {
    Dice dice(seed);
    // Adding seed / 4 moves the light on by one after every four seeds, so 16 consecutive seeds
    // starting at a multiple of 16 pair every scene with every light. Seed 0 gives the lake at
    // Noon and seed 4 the lake at Dusk. Unsigned wrap-around does no harm, as 4 divides the range
    // of the type.
    const Light& light = *std::array{&Noon, &Dusk, &Fall, &Moonlight}[(seed + seed / 4) % 4];
    const Palette& colours = Schemes::Any(dice.Roll(99)).Brights;
    if (seed % 4 == 0) {
        MountainLake(d, light, dice);
    } else {
        // These three scenes share one signature, which lets them sit in an array; MountainLake
        // takes no palette and is called separately. Remainders 1 to 3 map to indices 0 to 2.
        std::array{CanalStreet, BalloonFlight, HillVillage}[seed % 4 - 1](d, light, colours, dice);
    }
}

}  // namespace Velloran::Pictures
