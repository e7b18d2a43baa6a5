/*
 * Paints sea scenes, one function to a scene, and lists them by name for drawing later. A scene
 * works like a stack of paper cut-outs: water and ground first, then the animal from its hindmost
 * parts forward, so that later shapes hide the roots and seams of earlier ones. Moving a call
 * therefore changes what is visible. Coordinates run over a sheet of about 100 units with y
 * growing downwards. Small helpers supply the shared backgrounds, the little fish and the shells.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

void Shallows(Drawing& d) {
    SkyBands(d, 90, 5, {Ice, Aqua, Turquoise});
}

void Depths(Drawing& d) {
    SkyBands(d, 95, 5, {Azure, Blue, Navy});
}

void Seabed(Drawing& d) {
    d.Fill(Hill({88, 85, 90, 86}), Sand);
    d.Fill(Hill({96, 97, 93, 96}), Tan);
}

// One colour is enough: the other two that Fish receives are a lighter and a darker version of it.
void SmallFish(Drawing& d, Point centre, double scale, Colour colour) {
    d.Place(centre, scale, 0, [&] { Fish(d, {colour, Lighter(colour, 3), Darker(colour)}, false); });
}

// The shell is drawn at unit size around its hinge and scaled by the caller's size, so every
// measure inside is a fraction of that size.
void Scallop(Drawing& d, Point hinge, double size, const Palette& colours) {
    d.At(hinge, size, 0, [&] {
        d.Fill(Box(-0.28, -0.2, 0.28, 0.06, 0.05), Darker(colours[0]));
        // Ribs go from the outside in, so the middle one lies on top. Their lengths are 0.82,
        // 0.92, 0.98 and 1 for distances 3, 2, 1 and 0, which rounds the rim.
        for (const int rib : {-3, 3, -2, 2, -1, 1, 0}) {
            // The rib number is used directly as a colour index, so Palette has to accept negative
            // values and values past its end.
            d.Fill(Petal({}, Polar({}, 1 - 0.02 * rib * rib, rib * 19), 0.34), colours[rib]);
        }
    });
}

void Whale(Drawing& d) {
    SkyBands(d, 60, 3, {Peach, Cream, Butter});
    Cloud(d, {84, 13}, 22);
    Gulls(d, {{62, 12}, {10, 10}});
    Sea(d, 58, 9, 2, {Aqua, Turquoise});
    // Outer jets first, inner ones over them. The correction of 10 degrees closes the gap in the
    // middle: the jets stand at 15, 40 and 65 degrees to either side, with lengths of 22.6, 19.2
    // and 15.8.
    for (const int jet : {-3, 3, -2, 2, -1, 1}) {
        const Point end = Polar({34, 36}, 26 - 3.4 * std::abs(jet), jet * 25 - (jet < 0 ? -10 : 10));
        d.Fill(Ribbon(Bow({34, 39}, end, jet < 0 ? 0.16 : -0.16), {0.4, 1.6, 5}),
               Palette{Azure, Ice, Sky}[std::abs(jet)]);
    }
    d.Fill(Blob({{33, 37},
                 {52, 43},
                 {66, 57},
                 {76, 56},
                 {78, 45, Sharp},
                 {69, 40},
                 {66, 29, Sharp},
                 {76, 32},
                 {81, 38, Sharp},
                 {86, 32},
                 {96, 31, Sharp},
                 {93, 41},
                 {85, 46, Sharp},
                 {83, 65},
                 {68, 79},
                 {42, 84},
                 {17, 78},
                 {8, 60},
                 {15, 43}}),
           Blue, [&] {
               for (int groove = 0; groove < 4; ++groove) {
                   // Each fill covers all that lies below its curve, and the next starts 3.8 units
                   // lower, so what stays visible is a stripe 3.8 units high in alternating
                   // colours.
                   d.Fill(Below(Moved(Curve({{0, 62}, {22, 67}, {48, 70}, {78, 76}}), {0, 3.8 * groove})),
                          groove % 2 == 0 ? Ice : Sky);
               }
               Beads(d, Bow({34, 43}, {55, 53}, -0.12), 4, 1.6, {Azure});
           });
    d.Fill(Blob({{42, 65, Sharp}, {52, 66}, {59, 79, Sharp}, {48, 77}}), Navy);
    Eye(d, {28, 58}, 2.3);
    Cheek(d, {34, 62.5}, 2.8);
    // This nearer water comes after the body, which reaches down to y 84, so the whale sits in the
    // sea instead of on top of it.
    Sea(d, 82, 7, 3, {Turquoise, Teal, Navy});
    SmallFish(d, {82, 91}, 0.16, Gold);
}

void Turtle(Drawing& d) {
    Shallows(d);
    Seabed(d);
    Seaweed(d, {8, 98}, 38, Green);
    BranchCoral(d, {86, 97}, 24, Coral);
    Bubbles(d, {90, 22});
    SmallFish(d, {13, 12}, 0.18, Gold);
    // The turtle is built upright and symmetrical about x 50, and this single placement tilts all
    // of it by 32 degrees. Tilting parts separately would break the mirroring.
    d.Place({50, 47}, 0.95, 32, [&] {
        d.Fill(Leaf({50, 74}, {50, 90}, 5), Lime);
        d.BothSides([&] {
            d.Fill(Blob({{38, 32}, {24, 27}, {10, 37}, {6, 55, Sharp}, {18, 45}, {34, 44}}), Lime,
                   [&] { Beads(d, Curve({{30, 36}, {19, 35}, {11, 45}}), 4, 2, {Green}); });
            d.Fill(Leaf({40, 68}, {27, 88}, 10, 0.12), Lime);
        });
        d.Fill(Symmetric({{50, 7}, {43, 12}, {42, 21}, {44, 32}, {50, 34}}), Lime);
        Eye(d, {45.5, 15.5}, 1.5);
        Eye(d, {54.5, 15.5}, 1.5);
        // Painted after the flippers, tail and head so that the shell hides where they join. The
        // smaller ellipse that follows leaves a rim 4.5 units wide.
        d.Fill(Ellipse({50, 54}, 24, 28), Sand, [&] { Rays(d, {50, 54}, 20, {Sand, Gold}); });
        d.Fill(Ellipse({50, 54}, 19.5, 23.5), Pine, [&] {
            std::vector<Point> plates{{50, 54}};
            for (int i = 0; i < 6; ++i) {
                // Six plates stand 60 degrees apart around the central one, and at a distance of
                // 16 each is as far from its neighbours in the ring as from the centre.
                plates.push_back(Polar({50, 54}, 16, 60 * i));
            }
            for (const Point plate : plates) {
                // A six-pointed star whose inner radius is the outer one times cos 30 is a regular
                // hexagon: 8.2 gives 7.1, and 4.6 gives about 4. Change both radii together to
                // keep the sides straight.
                d.Fill(Star(plate, 8.2, 7.1, 6, 30), Green);
                d.Fill(Star(plate, 4.6, 4, 6, 30), Yellow);
            }
        });
    });
}

void Octopus(Drawing& d) {
    Shallows(d);
    Seabed(d);
    Bubbles(d, {14, 22});
    Bubbles(d, {84, 18});
    const Path arms[] = {
        Curve({{40, 46}, {26, 52}, {13, 48}, {9, 38}, {15, 33}}),
        Curve({{42, 50}, {30, 64}, {15, 70}, {7, 64}, {10, 58}}),
        Curve({{44, 52}, {38, 70}, {28, 84}, {17, 85}, {16, 79}}),
        Curve({{46, 52}, {45.5, 70}, {44, 85}, {37, 93}, {32, 91}}),
    };
    for (int i = 0; i < 4; ++i) {
        // Mirroring turns the four paths into eight arms. Suckers are drawn straight after their
        // own arm, so an arm that comes later can cover them.
        d.BothSides([&] {
            d.Fill(Ribbon(arms[i], {10, 8, 5.5, 2}), i % 2 == 0 ? Magenta : Rose);
            for (int sucker = 0; sucker < 4; ++sucker) {
                // Suckers shrink towards the tip: they sit at 0.33, 0.46, 0.59 and 0.72 of the way
                // along, with radii of 1.8, 1.6, 1.4 and 1.2.
                d.Fill(Circle(PointAlong(arms[i], 0.33 + 0.13 * sucker), 1.8 - 0.2 * sucker), Blush);
            }
        });
    }
    // The head follows the arms because their starting points, between y 46 and 52, have to
    // disappear beneath it.
    d.Fill(Symmetric({{50, 9}, {35, 15}, {29, 31}, {34, 47}, {41, 55}, {50, 57}}), Coral, [&] {
        d.Fill(Circle({40, 19}, 3), Peach);
        d.Fill(Circle({47.5, 15}, 2), Peach);
        d.Fill(Circle({35, 26}, 1.7), Peach);
    });
    HappyFace(d, {50, 39}, 9);
}

// Expects four colours: the bell takes the first, the strands the second and third, and the beads
// along the rim the fourth.
void Jelly(Drawing& d, const Palette& colours) {
    for (int i = 0; i < 5; ++i) {
        Path strand;
        for (int step = 0; step <= 50; ++step) {
            // Fifty steps of 12 degrees make 600 degrees, or one and two thirds waves, and 25
            // degrees of phase per strand keeps them from swaying in step. Even strands end at y
            // 87, odd ones at 97.
            strand.push_back({30 + 10 * i + 3 * Sin(step * 12 + i * 25), 42 + step * (i % 2 == 0 ? 0.9 : 1.1)});
        }
        d.Fill(Ribbon(strand, {i % 2 == 0 ? 4.0 : 7.0, 5, 1}), colours[i % 2 + 1]);
    }
    Beads(d, Bow({18, 43}, {82, 43}, 0.04), 7, 5.4, {colours[3]});
    // The bell reaches down to y 44 and the strands start at 42, so painting it last hides their
    // upper ends.
    d.Fill(Symmetric({{50, 7}, {28, 16}, {19, 36}, {23, 43}, {50, 44}}), colours[0], [&] {
        for (const double x : {24, 41, 59, 76}) {
            d.Fill(Petal({50, 5}, {x, 40}, 10), Lighter(colours[0], 1.6));
        }
    });
}

void Jellyfish(Drawing& d) {
    Halo(d, {50, 36}, 30, 11, 4, {Blue, Navy, Midnight});
    d.Place({16, 70}, 0.42, -14, [&] { Jelly(d, {Turquoise, Aqua, Mint, Butter}); });
    d.Place({86, 68}, 0.38, 12, [&] { Jelly(d, {Gold, Butter, Peach, Coral}); });
    d.Place({51, 47}, 0.88, 4, [&] { Jelly(d, {Rose, Lavender, Pink, Lilac}); });
    Bubbles(d, {9, 26});
    Bubbles(d, {90, 28});
}

void KoiPond(Drawing& d) {
    Halo(d, Middle, 9, 9, 7, {Aqua, Turquoise, Teal});
    d.Place({32, 48}, 0.74, 12, [&] { Koi(d, White, Red); });
    // The second koi is the first turned half around the middle of the sheet: the centres add up
    // to 100 in both directions, and 192 is 12 plus 180. Move one and the other has to follow.
    d.Place({68, 52}, 0.74, 192, [&] { Koi(d, Butter, Orange); });
    // The pads and the flower get the same half turn as the fish, which keeps the whole picture
    // symmetrical about its middle.
    for (const double angle : {0, 180}) {
        d.Place(Middle, 1, angle, [&] {
            LilyPad(d, {8, 9}, 13, 1, Green, -40);
            LilyPad(d, {88, 6}, 10, 1, Grass, 30);
            Dahlia(d, {12, 13}, 9, Pink);
        });
    }
}

void Seahorse(Drawing& d) {
    Depths(d);
    Seabed(d);
    Seaweed(d, {12, 98}, 52, Green);
    Seaweed(d, {90, 98}, 36, Turquoise);
    Starfish(d, {72, 92}, 7, Coral);
    Bubbles(d, {16, 22});
    SmallFish(d, {86, 22}, 0.17, Rose);
    // The two outer fin rays come before the inner two, so the order of drawing is not the order
    // of angles. The colour test still makes them alternate by angle: pink at 60, rose at 80, pink
    // at 100, rose at 120.
    for (const double angle : {60, 120, 80, 100}) {
        d.Fill(Petal({56, 52}, Polar({56, 52}, 20, angle), 6.5), angle == 60 || angle == 100 ? Pink : Rose);
    }
    // The body ribbon and the hoops across it both follow this path, so bending it here moves them
    // together.
    const Path spine =
        Curve({{51, 20}, {56, 31}, {50, 46}, {50, 60}, {56, 73}, {54, 86}, {44, 89}, {38, 82}, {42, 76}, {47, 79}});
    for (const double angle : {-15, 15, 45, 75, 105}) {
        d.Fill(Petal({51, 22}, Polar({51, 22}, 17, angle), 6, Tip::Pointed), Coral);
    }
    d.Fill(Ribbon(spine, {11, 15, 23, 12, 7.5, 5.5, 4, 2.5}), Gold, [&] {
        Hoops(d, spine, 15, 3, 6.2, {Orange});
        d.Fill(Ellipse({41, 48}, 9, 16, 5), Cream,
               [&] { Bands(d, Bow({28, 39}, {54, 39}, 0.08), 4.6, 5, {Butter, Cream}); });
    });
    // The head covers the upper end of the body and the roots of the crest, so it has to come
    // after both.
    d.Fill(
        Blob({{50, 11}, {59, 18}, {56, 29}, {46, 30}, {38, 28}, {29, 32, Sharp}, {27, 25, Sharp}, {36, 22}, {41, 15}}),
        Yellow);
    Eye(d, {46.5, 20}, 2);
    Cheek(d, {51, 25}, 2.4);
}

void Clownfish(Drawing& d) {
    Shallows(d);
    for (const int row : {0, 1}) {
        for (int i = 0; i < 9; ++i) {
            // The back row runs from x 3 to 103 and the front row from -3 to 97, so front
            // tentacles stand between those behind. Their tips are 11 units lower, which leaves
            // the back row visible.
            const double x = 12.5 * i - 6 * row + 3;
            // The foot is three quarters as far from the centre line as the tip, so tentacles
            // spread outwards: a tip at x 3 has its foot at 14.75. At y 108 the feet are out of
            // sight below the sheet.
            d.Fill(Ribbon(Bow({50 + (x - 50) * 0.75, 108}, {x, 76 + 11 * row + 3 * Sin(i * 130)}, (x - 50) * -0.002),
                          {5, 7.5}),
                   row == 0 ? Violet : Pink);
        }
    }
    d.Place({47, 40}, 0.88, -6, [&] { Fish(d, {Orange, White, Rust}, true); });
    Bubbles(d, {91, 26});
}

void Crab(Drawing& d) {
    SkyBands(d, 30, 2, {Sky, Ice});
    Sun(d, {50, 15}, 6.5);
    Sea(d, 30, 7, 2, {Azure, Aqua});
    Bands(d, Wave(46, 1.6, 34), 3.5, 2, {White, Sand});
    d.BothSides([&] {
        for (int leg = 0; leg < 3; ++leg) {
            d.Fill(
                Ribbon(
                    Curve({{34, 64.0 + 4 * leg}, {19.0 + 4 * leg, 65.0 + 6 * leg}, {12.0 + 7 * leg, 75.0 + 6 * leg}}),
                    {4.4, 4, 1}),
                Rust);
        }
        d.Fill(Ribbon(Bow({32, 60}, {19, 44}, -0.25), {5}), Coral);
        d.Fill(Blob({{19, 48}, {9, 40}, {10, 28}, {17, 22, Sharp}, {20, 35, Sharp}, {28, 27, Sharp}, {29, 39}}), Red);
        d.Fill(Ribbon({{43, 54}, {42, 44}}, {2.8}), Coral);
        d.Fill(Circle({42, 42}, 5), White);
    });
    Eye(d, {42.4, 42.4}, 2.5);
    Eye(d, {57.6, 42.4}, 2.5);
    // The shell comes after the legs, arms and eye stalks and hides where they begin. The belly
    // ellipse extends below the shell's lower edge at y 80 and counts on being cut off there.
    d.Fill(Symmetric({{50, 50}, {34, 54}, {27, 64}, {35, 76}, {50, 80}}), Red,
           [&] { d.Fill(Ellipse({50, 83}, 20, 11), Peach); });
    d.BothSides([&] { Cheek(d, {37, 62}, 3.2); });
    Smile(d, {50, 62}, 13);
    Starfish(d, {11, 91}, 7, Gold);
    Scallop(d, {86, 97}, 12, {Pink, White});
}

void Dolphin(Drawing& d) {
    Halo(d, {52, 68}, 15, 11, 5, {Yellow, Peach, Coral, Violet});
    Gulls(d, {{86, 14}, {77, 8}});
    Cloud(d, {15, 15}, 24, Blush);
    Cloud(d, {88, 60}, 22, Blush);
    // This water lies behind the dolphin and the Sea call near the end lies in front of it, so the
    // leap appears to rise from between the waves.
    Sea(d, 70, 7, 1, {Aqua});
    d.Fill(Blob({{54, 25, Sharp}, {45, 15}, {34, 13, Sharp}, {38, 21}, {36, 31, Sharp}}), Navy);
    d.Fill(Blob({{56, 22},
                 {74, 27},
                 {83, 38, Sharp},
                 {92, 45},
                 {90, 48},
                 {76, 46},
                 {58, 45},
                 {39, 50},
                 {26, 63, Sharp},
                 {31, 68},
                 {33, 77, Sharp},
                 {26, 74},
                 {22, 70, Sharp},
                 {16, 73},
                 {8, 72, Sharp},
                 {12, 65},
                 {19, 61, Sharp},
                 {24, 43},
                 {37, 28}}),
           Azure,
           [&] { d.Fill(Blob({{95, 48, Sharp}, {76, 41}, {58, 38}, {38, 44}, {24, 62, Sharp}, {60, 60}}), Ice); });
    // The flipper lies over the body, unlike the back fin, which was painted first so that the
    // body hides its root.
    d.Fill(Blob({{64, 41, Sharp}, {61, 51}, {51, 57, Sharp}, {53, 49}, {54, 40, Sharp}}), Blue);
    Eye(d, {73, 35.5}, 1.7);
    for (const double angle : {-50, 45, 75}) {
        d.Fill(Petal(Polar({22, 82}, 13, angle), Polar({22, 82}, 23, angle), 3.6), White);
    }
    Sea(d, 77, 6.5, 4, {Turquoise, Azure, Teal, Navy});
    SmallFish(d, {60, 89}, 0.16, Gold);
    SmallFish(d, {82, 85}, 0.14, Coral);
}

void Pearl(Drawing& d) {
    Rays(d, {50, 64}, 18, {Aqua, Turquoise});
    Seabed(d);
    Seaweed(d, {6, 96}, 34, Green);
    Seaweed(d, {94, 96}, 30, Pine);
    Scallop(d, {50, 72}, 60, {Lavender, Violet});
    // Both shells share one hinge, so the larger shows only as a border 11 units wide at the
    // longest rib.
    Scallop(d, {50, 72}, 49, {Blush, Pink});
    d.Fill(Symmetric({{50, 70}, {16, 73, Sharp}, {28, 87}, {50, 92}}), Lavender,
           [&] { Rays(d, {50, 110}, 22, {Lavender, Violet}); });
    d.Fill(Ellipse({50, 73}, 34, 7.5), Blush);
    d.Fill(Circle({50, 63}, 12), Silver, [&] {
        // Moved 2.5 units up and to the left, the cream circle leaves a silver crescent on the
        // lower right, about 4 units thick at its widest. It also sticks out on the other side and
        // relies on the pearl's outline to trim it.
        d.Fill(Circle({47.5, 60.5}, 11.5), Cream);
        d.Fill(Ellipse({45, 58}, 3.4, 2.4, -40), White);
    });
    Bubbles(d, {8, 24});
    Bubbles(d, {90, 20});
}

void Pufferfish(Drawing& d) {
    Depths(d);
    Seabed(d);
    BranchCoral(d, {13, 97}, 22, Rose);
    Seaweed(d, {90, 98}, 28, Grass);
    Bubbles(d, {88, 22});
    // Eighteen spikes stand 20 degrees apart. Their bases are 26 units from the centre, inside the
    // body's radius of 29, and their tips at 36 leave 7 units showing.
    d.Around({50, 46}, 18, 0, [&](int) { d.Fill(Polygon({{-3.5, -26}, {0, -36}, {3.5, -26}}), Orange); });
    d.BothSides([&] { d.At({26, 50}, 1, -95, [&] { Tuft(d, {}, 20, {Coral, Peach}); }); });
    d.Fill(Circle({50, 46}, 29), Yellow, [&] {
        d.Fill(Ellipse({50, 72}, 36, 21), Cream);
        Beads(d, Arc({50, 46}, 22, -55, 55), 5, 2, {Gold});
    });
    for (const double x : {38, 62}) {
        WideEye(d, {x, 42}, 6.4, White);
    }
    d.BothSides([&] { Cheek(d, {30, 52}, 3.4); });
    d.Fill(Ellipse({50, 53}, 5, 4), Coral);
    d.Ink(Ellipse({50, 53}, 2.1, 1.4));
}

void Submarine(Drawing& d) {
    Depths(d);
    Seabed(d);
    Rock(d, {52, 96}, 20, Slate);
    Seaweed(d, {8, 98}, 28, Green);
    BranchCoral(d, {84, 97}, 22, Rose);
    Starfish(d, {30, 92}, 6, Orange);
    SmallFish(d, {86, 14}, 0.17, Coral);
    SmallFish(d, {30, 13}, 0.14, Lime);
    Bubbles(d, {8, 30});
    d.Fill(Ribbon(Curve({{54, 28}, {54, 17}, {57, 13}, {64, 13}}), {3.6}), Silver);
    d.Fill(Box(63, 10, 67, 16, 1), Red);
    // The tower hides the foot of the periscope, and the hull painted later hides the foot of the
    // tower.
    d.Fill(Box(42, 24, 64, 40, 4), Orange);
    d.Fill(Petal({13, 52}, {12, 38}, 6) + Petal({13, 52}, {12, 66}, 6), Silver);
    d.Fill(Blob({{18, 35, Sharp}, {32, 40}, {32, 64}, {18, 69, Sharp}, {21, 52}}), Red);
    d.Fill(Blob({{12, 52}, {30, 39}, {60, 34}, {84, 40}, {91, 52}, {84, 64}, {60, 70}, {30, 65}}), Turquoise, [&] {
        d.Fill(Below(Bow({5, 57}, {95, 58}, 0.05)), Teal);
        // The nose is a circle centred beyond the bow, of which only the part inside the hull is
        // meant to show.
        d.Fill(Circle({98, 52}, 16), Orange);
    });
    for (const double x : {37, 54, 71}) {
        d.Fill(Circle({x, 50}, 6.8), Gold);
        // The darker disc sits 2.5 units down and to the right, which leaves a pale crescent like
        // a reflection on the upper left of the glass.
        d.Fill(Circle({x, 50}, 4.6), Ice, [&] { d.Fill(Circle({x + 2.5, 52.5}, 4.4), Sky); });
    }
}

void Reef(Drawing& d) {
    SkyBands(d, 80, 7, {Ice, Aqua, Azure, Blue});
    d.Fill(Hill({62, 74, 78, 70, 58}), Indigo);
    for (const double x : {6, 36, 70, 95}) {
        // Plants get taller towards the sides and leave the middle open for the fish: 52 units at
        // x 6, but 37 at x 36.
        Seaweed(d, {x, 88}, 30 + std::abs(x - 50) * 0.5, x < 50 ? Green : Pine);
    }
    BranchCoral(d, {20, 88}, 30, Coral);
    BranchCoral(d, {82, 88}, 28, Gold);
    Scallop(d, {52, 88}, 22, {Lavender, Magenta});
    // Comes after the weed, corals and large shell because all of them stand at y 88, where the
    // sand buries their feet. What lies on the sand follows.
    Seabed(d);
    for (const Point at : {Point{8, 92}, Point{66, 90}, Point{92, 94}}) {
        Dahlia(d, at, 9.5, at.X > 80 ? Turquoise : Rose);
    }
    Starfish(d, {27, 92}, 7, Orange);
    Scallop(d, {45, 98}, 10, {Peach, White});
    d.Place({34, 26}, 0.42, -8, [&] { Fish(d, {Yellow, Azure, Gold}, true); });
    d.Place({64, 48}, -0.36, 6, [&] { Fish(d, {Rose, Cream, Violet}, true); });
    for (const Point at : {Point{68, 10}, Point{86, 15}, Point{72, 24}, Point{28, 52}}) {
        SmallFish(d, at, 0.15, Orange);
    }
    Bubbles(d, {8, 20});
}

void Nautilus(Drawing& d) {
    Depths(d);
    Seabed(d);
    Seaweed(d, {7, 98}, 40, Green);
    BranchCoral(d, {88, 98}, 22, Rose);
    Bubbles(d, {90, 20});
    Bubbles(d, {8, 20});
    const Point eye{46, 42};
    const Palette pearl{Coral, Peach, Gold, Butter, Aqua, Lavender, Pink};
    constexpr int Chambers = 44;
    for (int i = 0; i < Chambers; ++i) {
        // Each chamber is three bands, of which the next whorl covers the rest.
        for (int band = 0; band < 3; ++band) {
            const auto edge = [&](double step) {
                // Each chamber turns 20 degrees and shrinks by the factor 0.958. A full turn takes
                // 18 chambers and leaves about 46 percent of the radius, so 47 becomes roughly
                // 21.7. The bands start at radii of 47, 39.5 and 32.
                return Polar(eye, (47 - 7.5 * band) * std::pow(0.958, step), 150 + 20 * step);
            };
            // The midpoint is pushed 2 percent beyond the spiral so that the outer edge bulges
            // between its two sharp corners. The shading amounts for the three bands are 0, 0.8
            // and 1.2.
            d.Fill(Blob({{eye, Sharp}, {edge(i), Sharp}, Between(eye, edge(i + 0.5), 1.02), {edge(i + 1), Sharp}}),
                   Darker(pearl[i], band - 0.2 * band * band));
        }
    }
    // After 44 chambers the spiral has shrunk to a radius of about 7.1, and the flower of 7.6
    // covers the end.
    Daisy(d, eye, 7.6, White);
}

void GrandFish(Drawing& d) {
    d.LineWidth = 0.24;
    // Starting above the sheet leaves no sky, so waves fill the background.
    Sea(d, -8, 9, 13, {Teal, Navy, Blue});
    // The second layer repeats the plumes 32 percent shorter and 3 units narrower in other
    // colours, so the first still shows around it.
    for (const int layer : {0, 1}) {
        const auto plume = [&](Point root, double angle, double length, int i) {
            d.Fill(Leaf(root, Polar(root, length * (1 - 0.32 * layer), angle), 9 - 3 * layer, 0.14),
                   layer == 0 ? Palette{Rose, Coral}[i] : Palette{Butter, Peach}[i]);
        };
        for (int i = 0; i < 7; ++i) {
            // The tail fans from 216 to 324 degrees, centred on 270, which points straight back.
            // The next two lines make the upper and lower fins, longest in the middle at 33 and
            // shortest at the ends at 30.
            plume({36, 50}, 216 + 18 * i, 36, i);
            plume({46.0 + 4 * i, 42}, -48 + 7 * i, 33 - std::abs(i - 3), i);
            plume({48.0 + 3 * i, 58}, 222 - 7 * i, 33 - std::abs(i - 3), i);
        }
    }
    d.Fill(Blob({{28, 50}, {42, 35}, {64, 28}, {84, 37}, {94, 51}, {83, 65}, {64, 72}, {42, 65}}), Gold, [&] {
        // The rosette serves as scales. Centred in the head with a radius of 54, it reaches back
        // to x 26, just past the tail end of the body at 28, and the yellow face then covers its
        // centre.
        Rosette(d, {80, 50}, 54, 6, 12, Schemes::Lagoon, 15);
        d.Fill(Scalloped({92, 50}, 22, 16), Yellow);
    });
    WideEye(d, {82, 46}, 4.4, White);
    d.Line(Bow({85, 56}, {93, 54}, 0.2), BoldLine);
    Bubbles(d, {92, 26});
}

}  // namespace

std::vector<Picture> Ocean() {
    using enum Finish;
    // An entry without a finish takes the default that Picture provides.
    return {
        {"sea-turtle", Turtle, Shaded},
        {"happy-whale", Whale},
        {"koi-pond", KoiPond, Shaded},
        {"octopus", Octopus},
        {"jellyfish", Jellyfish, Shaded},
        {"clownfish", Clownfish},
        {"seahorse", Seahorse},
        {"beach-crab", Crab},
        {"sunset-dolphin", Dolphin, Shaded},
        {"submarine", Submarine},
        {"pearl-shell", Pearl, Shaded},
        {"pufferfish", Pufferfish},
        {"nautilus", Nautilus, Shaded},
        {"carnival-fish", GrandFish},
        {"coral-reef", Reef},
    };
}

}  // namespace Velloran::Pictures
