/*
 * Holds the animal pictures and the table that lists them. Each picture is a function that adds
 * shapes to the Drawing it is given, working broadly from background to foreground, because a
 * later shape lies above the earlier ones. Positions are on a square of about 100 by 100 with y
 * running down, and many shapes run past its edges so that no gap shows there. The functions share
 * no state of their own; Animals() at the end hands them out.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

void Fox(Drawing& d) {
    Halo(d, {48, 42}, 33, 10, 3, {Cream, Mint, Aqua});
    Fir(d, {9, 80}, 42, Pine);
    Fir(d, {92, 78}, 50, Teal);
    d.Fill(Hill({76, 74, 78, 75}), Grass);
    d.Fill(Hill({90, 86, 88, 92}), Green);

    const Shape tail =
        Blob({{54, 90, Sharp}, {76, 88}, {88, 72}, {85, 55}, {76, 44, Sharp}, {73, 57}, {68, 69}, {56, 76, Sharp}});
    // The callback's shapes are meant to show only inside the shape being filled, and the pictures
    // here lean on that: the polygon's corners at {92, 65} and {90, 40} lie outside the tail, so
    // that only its zigzag edge is seen.
    d.Fill(tail, Orange, [&] {
        d.Fill(Polygon({{66, 58}, {75, 66}, {77, 61}, {82, 68}, {84, 61}, {92, 65}, {90, 40}, {68, 40}}), Cream);
    });
    // The body is built around x = 50, the axis that BothSides and Symmetric mirror about, and
    // only then moved left as a group, which makes room for the tail. Coordinates in the callback
    // are those before the move.
    d.Place({45, 50}, 1, 0, [&] {
        d.BothSides([&] {
            d.Fill(Blob({{42, 66}, {32, 72}, {29, 83}, {35, 90}, {47, 89}}), Rust);
            d.Fill(Ellipse({33, 89.5}, 6, 2.8), Cocoa);
        });
        d.Fill(Symmetric({{50, 44}, {40, 50}, {36, 66}, {40, 84}, {50, 88}}), Orange, [&] {
            d.Fill(Symmetric({{50, 44},
                              {40, 52},
                              {41, 63, Sharp},
                              {44, 62, Sharp},
                              {45, 70, Sharp},
                              {47, 68, Sharp},
                              {50, 76, Sharp}}),
                   Cream);
        });
        d.BothSides([&] {
            d.Fill(Ribbon(Bow({42, 73}, {45.5, 89}, 0), {6.5, 5.5, 6.5}), Orange,
                   [&] { d.Fill(Circle({45, 91}, 9), Cocoa); });
            d.Fill(Blob({{31, 33, Sharp}, {27, 21}, {29, 8, Sharp}, {40, 14}, {47, 25, Sharp}}), Rust,
                   [&] { d.Fill(Circle({27, 6}, 8), Cocoa); });
            d.Fill(Blob({{34, 30, Sharp}, {31.5, 22}, {32.5, 15.5, Sharp}, {38, 19}, {42, 26, Sharp}}), Peach);
        });
        d.Fill(Symmetric({{50, 21}, {37, 24}, {29, 34}, {22, 42, Sharp}, {34, 50}, {44, 54}, {50, 57}}), Orange, [&] {
            d.BothSides([&] {
                d.Fill(
                    Blob({{18, 42, Sharp}, {32, 37}, {42, 41}, {47, 50}, {50, 54, Sharp}, {50, 62, Sharp}, {24, 56}}),
                    White);
            });
        });
        d.BothSides([&] {
            Eye(d, {40.5, 37.5}, 2.1);
            Cheek(d, {35, 44}, 2.8);
        });
        d.Ink(Ellipse({50, 53.6}, 3, 2.2));
    });
    Toadstool(d, {13, 93}, 13, Red, -8);
    Tuft(d, {88, 98}, 12, {Lime, Grass});
}

void Owl(Drawing& d) {
    Halo(d, {50, 44}, 37, 8, 3, {Butter, Lavender, Violet, Indigo});
    Stars(d, {{8, 9}, {91, 10}, {22, 4}, {95, 30}, {5, 30}, {78, 4}});
    Sprig(d, Bow({20, 83}, {8, 60}, -0.15), 3, 9, {Green, Grass});
    Sprig(d, Bow({80, 81}, {92, 58}, 0.15), 3, 9, {Grass, Green});
    // Angles for Polar count clockwise from straight up, so 180 + angle fans the feathers
    // downwards. The list ends with 0 so that the middle feather lies over the other two.
    for (const double angle : {-20, 20, 0}) {
        d.Fill(Petal({50, 72}, Polar({50, 72}, 25, 180 + angle), 8), angle == 0 ? Caramel : Brown);
    }
    d.Fill(Ribbon(Curve({{-5, 86}, {25, 82}, {60, 83}, {105, 78}}), {7, 6, 4}), Cocoa);
    d.Fill(Symmetric({{50, 30}, {31, 38}, {27, 58}, {35, 76}, {50, 81}}), Caramel);
    d.Fill(Ellipse({50, 62}, 16, 17.5), Cream, [&] { Scales(d, {32, 48, 68, 80}, 6, {Cream, Sand, Peach}); });
    d.BothSides([&] {
        d.Fill(Blob({{32, 42}, {37, 54}, {35, 68}, {27, 79, Sharp}, {21, 62}, {24, 48}}), Brown,
               [&] { Scales(d, {19, 46, 40, 74}, 6, {Rust, Brown, Tan}); });
        for (const double x : {39.0, 44.6, 41.8}) {
            d.Fill(Ellipse({x, 81.5}, 1.6, 3.2), Gold);
        }
    });
    d.Fill(Symmetric({{50, 18}, {38, 18}, {25, 10, Sharp}, {26, 21}, {24, 33}, {31, 46}, {50, 51}}), Caramel,
           [&] { d.Fill(Symmetric({{50, 16}, {24, 8, Sharp}, {33, 20}, {44, 25}, {50, 34, Sharp}}), Brown); });
    d.BothSides([&] {
        d.Fill(Scalloped({38.8, 34}, 11.4, 14), Cream);
        d.Fill(Circle({39, 34}, 8), White);
    });
    WideEye(d, {39.4, 34}, 5.8, Gold);
    WideEye(d, {60.6, 34}, 5.8, Gold);
    d.Fill(Petal({50, 48}, {50, 36.5}, 6), Orange);
    VeinedLeaf(d, {22, 85}, {10, 97}, 7, Green);
    VeinedLeaf(d, {76, 83}, {88, 95}, 7, Green);
}

void Kitten(Drawing& d) {
    d.Fill(Sheet(), Ice);
    // The wall's checks end at y = 78, where the floor box begins; move both together.
    Checks(d, {-5, -1, 100, 78}, 22, 80, {Ice, Aqua});
    d.Fill(Box(-5, 78, 105, 105), Sand);
    d.Fill(Ellipse({50, 88}, 44, 9), Rose);
    // The path is kept in a variable because the ribbon and its hoops must follow the same curve.
    // The three widths are spread along it from base to tip.
    const Path tail = Curve({{62, 84}, {78, 80}, {82, 66}, {79, 56}, {85, 49}});
    d.Fill(Ribbon(tail, {7, 7.5, 7}), Gold, [&] { Hoops(d, tail, 3, 4, 5, {Rust}); });
    d.BothSides([&] { d.Fill(Blob({{42, 64}, {31, 72}, {29, 84}, {36, 90}, {48, 88}}), Orange); });
    d.Fill(Symmetric({{50, 46}, {39, 52}, {36, 70}, {40, 86}, {50, 88}}), Gold);
    d.Fill(Ellipse({50, 63}, 8, 12), Cream);
    d.Line({{50, 79}, {50, 87}});
    d.BothSides([&] {
        d.Fill(Ellipse({44, 88}, 5.8, 4), White);
        Toes(d, {44, 91.7}, 1.7);
        d.Fill(Blob({{28, 30, Sharp}, {26, 18}, {29, 8, Sharp}, {38, 12}, {45, 20, Sharp}}), Orange);
        d.Fill(Blob({{31, 26, Sharp}, {30, 19}, {31.5, 13, Sharp}, {36, 16}, {40, 21, Sharp}}), Pink);
    });
    d.Fill(Ribbon(Bow({39, 53}, {61, 53}, 0.14), {4}), Teal);
    d.Fill(Circle({50, 59.5}, 3), Yellow);
    d.Fill(Symmetric({{50, 17}, {35, 20}, {26, 32}, {25, 43}, {35, 52}, {50, 54.5}}), Gold, [&] {
        d.Fill(Petal({50, 29}, {50, 13}, 4.5), Rust);
        d.BothSides([&] { d.Fill(Petal({44, 26}, {40, 14}, 4), Rust); });
        d.Fill(Symmetric({{50, 36}, {45, 41}, {39, 47}, {42, 56}, {50, 58}}), White);
    });
    for (const double x : {38.5, 61.5}) {
        Eye(d, {x, 36}, 3.2);
    }
    d.BothSides([&] {
        Cheek(d, {32.5, 43}, 3);
        Whiskers(d, {27, 43}, 9);
    });
    Muzzle(d, {50, 42}, 2.3, Rose);
    d.Line(Curve({{20, 92}, {28, 96}, {40, 95}, {50, 97}}), BoldLine);
    // The ball is drawn after its thread: the thread starts at {20, 92}, about 7.6 from the ball's
    // centre and so just inside its radius of 8, which hides the loose end.
    d.Fill(Circle({17, 85}, 8), Lavender, [&] { Hoops(d, {{11, 91}, {24, 78}}, 2, 3.4, 10, {Violet}); });
}

void Rabbit(Drawing& d) {
    SkyBands(d, 70, 3, {Sky, Ice, Cream});
    Cloud(d, {16, 17}, 22);
    Flutter(d, {85, 20}, 20, Rose);
    d.Fill(Hill({68, 64, 70, 66}), Lime);
    d.Fill(Hill({82, 84, 80, 83}), Grass);
    Flower(d, {12, 90}, {11, 56}, 7, Tulip, Rose);
    Flower(d, {87, 90}, {88, 54}, 8, Daisy, White);
    d.Fill(Scalloped({70, 81}, 6.5, 8), White);
    d.Fill(Symmetric({{50, 52}, {38, 58}, {32, 76}, {37, 89}, {50, 91}}), Sand);
    d.Fill(Ellipse({50, 77}, 11, 12), White);
    d.BothSides([&] {
        d.Fill(Leaf({44, 36}, {33, 2}, 13, -0.07), Sand);
        d.Fill(Leaf({43, 33}, {34.5, 8}, 6, -0.07), Pink);
        d.Fill(Ellipse({34, 87}, 6, 8.5, -30), Cream);
        d.Fill(Ellipse({35, 89}, 2.8, 3.6, -30), Pink);
        Beads(d, Bow({28.5, 86}, {35, 81}, -0.25), 3, 1, {Pink});
    });
    // Greens, carrot and paws are stacked in that order, so the carrot lies over its greens and
    // the paws lie over the carrot as if holding it.
    Tuft(d, {50, 69}, 11, {Green, Grass});
    const Path carrot = Bow({50, 70}, {51, 86}, 0.03);
    d.Fill(Ribbon(carrot, {7, 5, 1.2}), Orange, [&] { Hoops(d, carrot, 2, 2, 5, {Gold}); });
    d.BothSides([&] { d.Fill(Ribbon(Bow({37.5, 66}, {44.5, 73}, 0.15), {6, 5.5}), Cream); });
    d.Fill(Symmetric({{50, 29}, {39, 32}, {32, 43}, {31, 53}, {39, 60}, {50, 61}}), Sand,
           [&] { d.Fill(Symmetric({{50, 36}, {47, 45}, {41, 53}, {43, 62}, {50, 64}}), White); });
    d.BothSides([&] { Cheek(d, {36.5, 52}, 2.8); });
    Eye(d, {41, 45.5}, 2.3);
    Eye(d, {59, 45.5}, 2.3);
    Muzzle(d, {50, 51}, 2, Rose);
}

// Draws one cane for Panda. `lean` is how far the top is shifted against the foot: x = 5 with lean
// 3 runs from {5, 104} to {8, -4}, so both ends lie outside the picture.
void Bamboo(Drawing& d, double x, double lean) {
    const Path cane{{x, 104}, {x + lean, -4}};
    d.Fill(Ribbon(cane, {5}), Grass, [&] { Hoops(d, cane, 6, 1.8, 4, {Pine}); });
    for (const double share : {0.44, 0.76}) {
        // The leaves sit at shares of the cane's length, so they follow its lean: 0.44 is at y =
        // 104 - 0.44 * 108 = 56.5. The sign of the turn depends on the side, so that the leaves of
        // both canes point inwards.
        d.At(PointAlong(cane, share), 1, x < 50 ? 65 : -65, [&] { Tuft(d, {0, -2}, 14, {Green, Lime}); });
    }
}

void Panda(Drawing& d) {
    Halo(d, {50, 46}, 36, 12, 2, {Cream, Mint});
    Bamboo(d, 5, 3);
    Bamboo(d, 95, -3);
    d.Fill(Hill({84, 80, 81, 85}), Sage);
    d.Fill(Symmetric({{50, 46}, {34, 54}, {28, 74}, {35, 89}, {50, 92}}), White,
           [&] { d.Fill(Ellipse({50, 52}, 28, 12), Charcoal); });
    d.BothSides([&] {
        d.Fill(Ellipse({29, 84}, 9, 10.5, -25), Charcoal);
        d.Fill(Ellipse({30, 87}, 4.2, 3.8), Pink);
        Beads(d, Bow({22.5, 83}, {33, 78}, -0.25), 3, 1.5, {Pink});
        d.Fill(Circle({31, 19}, 8), Charcoal);
        d.Fill(Circle({31.5, 19.5}, 4.4), Slate);
    });
    // The arms are not mirrored. This one goes below the head; the other is left to the end so
    // that it lies over the shoot it holds.
    d.Fill(Ribbon(Bow({33, 59}, {44, 72}, 0.2), {11, 9.5}), Slate);
    d.Fill(Symmetric({{50, 15}, {35, 20}, {27, 34}, {29, 48}, {39, 55}, {50, 56}}), White);
    d.BothSides([&] {
        d.Fill(Ellipse({39.5, 37}, 5.4, 7, 28), Charcoal);
        Cheek(d, {34.5, 47}, 3);
    });
    WideEye(d, {40.5, 36}, 2.9, White);
    WideEye(d, {59.5, 36}, 2.9, White);
    Muzzle(d, {50, 44}, 2.7, Charcoal);
    const Path shoot{{50, 84}, {76, 54}};
    // Taking the position from the path keeps the leaves at the tip if the shoot is moved.
    d.At(shoot.back(), 1, 35, [&] { Tuft(d, {}, 14, {Green, Lime}); });
    d.Fill(Ribbon(shoot, {3.2}), Lime, [&] { Hoops(d, shoot, 4, 1.4, 3, {Green}); });
    d.Fill(Ribbon(Bow({68, 63}, {60, 73}, -0.3), {10, 9}), Slate);
}

void Lion(Drawing& d) {
    Rays(d, Middle, 16, {Aqua, Mint});
    for (const int layer : {0, 1, 2}) {
        // 18 leaves stand 20 degrees apart, so the turn of 10 per layer puts the second ring in
        // the gaps of the first, and the third lines up with the first again. The tips lie at 48,
        // 42 and 36 from the middle, so a larger ring shows behind a smaller one. As 18 is even,
        // light and dark alternate all the way round.
        d.Around(Middle, 18, 10 * layer, [&](int i) {
            const Colour tone = Palette{Brown, Rust, Orange}[layer];
            d.Fill(Leaf({0, -12}, {0, -48.0 + 6 * layer}, 15 - 1.6 * layer, 0.1),
                   i % 2 == 0 ? tone : Lighter(tone, 0.7));
        });
    }
    d.BothSides([&] {
        d.Fill(Circle({32, 32}, 7), Gold);
        d.Fill(Circle({32.5, 32.5}, 4), Peach);
    });
    // The face also hides the inner ends of the mane, which begin 12 from the middle.
    d.Fill(Symmetric({{50, 28}, {36, 32}, {28, 46}, {31, 62}, {41, 72}, {50, 75}}), Yellow,
           [&] { d.Fill(Symmetric({{50, 40}, {46.5, 43}, {44, 57, Sharp}, {50, 58}}), Gold); });
    d.Fill(Ellipse({50, 68.5}, 6, 4.6), White);
    // Paired makes one shape of the ellipse and its mirror image. The two overlap, since 44.2 +
    // 7.2 = 51.4 is past the axis, and as one cut-out they show no edge where they meet.
    d.Fill(Paired(Ellipse({44.2, 62.5}, 7.2, 5.8)), Cream);
    d.BothSides([&] {
        Cheek(d, {34, 55}, 3);
        d.Line(Bow({36, 41}, {43, 40}, -0.2), BoldLine);
        for (const Point pore : {Point{41, 61}, Point{43.5, 63}, Point{40.5, 64}}) {
            d.Ink(Circle(pore, 0.35));
        }
    });
    Eye(d, {39.5, 47.5}, 2.6);
    Eye(d, {60.5, 47.5}, 2.6);
    d.Line({{50, 60}, {50, 66}}, BoldLine);
    d.Fill(Symmetric({{50, 54}, {44.5, 55}, {46.5, 59}, {50, 61.5}}), Cocoa);
}

void Elephant(Drawing& d) {
    SkyBands(d, 74, 4, {Coral, Peach, Cream});
    Sun(d, {16, 17}, 7.5);
    d.Fill(Hill({74, 70, 75, 71}), Sand);
    d.Fill(Hill({86, 88, 84, 87}), Tan);
    // The parts of the hide derive from this one tone, darker for the far legs and lighter for the
    // head, so a change here keeps them matched.
    const Colour hide = Mix(Stone, Lavender, 0.35);
    d.Fill(Box(28, 66, 39, 88, 3), Darker(hide));
    d.Fill(Box(52, 56, 64, 88, 3), Darker(hide));
    d.Fill(Ribbon(Bow({17, 52}, {9, 68}, 0.2), {2.2, 1.6}), hide);
    d.Fill(Petal({9, 67}, {8, 76}, 4, Tip::Flame), Indigo);
    // Body and near legs are added into one shape so that no line separates them.
    d.Fill(Blob({{38, 37}, {60, 42}, {64, 60}, {55, 75}, {34, 77}, {17, 68}, {17, 48}}) + Box(17, 60, 30, 91, 3) +
               Box(45, 60, 58, 91, 3),
           hide, [&] {
               // 17 and 45 are the left edges of the two near legs above, which are 13 wide; the
               // toenails from x + 1 to x + 12 fit between their sides and must move with them.
               for (const double x : {17, 45}) {
                   Beads(d, {{x + 1, 90.5}, {x + 12, 90.5}}, 3, 1.8, {White});
               }
               d.Fill(Scalloped({37, 43}, 20, 18), Gold);
               Rosette(d, {37, 43}, 17, 1, 8, Schemes::Festival, 4);
           });
    d.Fill(Circle({67, 44}, 16) + Ribbon(Curve({{72, 48}, {82, 56}, {90, 50}, {90, 35}}), {15, 9, 6.5, 6}),
           Lighter(hide, 0.6));
    d.Fill(Leaf({73, 54}, {80, 67}, 3.6, 0.18), White);
    d.Fill(Blob({{63, 33}, {54, 27}, {45, 33}, {45, 48}, {53, 61}, {61, 55}, {64, 44}}), hide);
    d.Fill(Blob({{60, 36}, {54, 31.5}, {48.5, 36}, {49, 47}, {54, 56}, {59, 51}}), Pink);
    Eye(d, {73, 41}, 1.9);
    Cheek(d, {70, 48}, 2.8);
    for (const int drop : {-2, -1, 0, 1}) {
        // The drops fan out at -56, -28, 0 and 28 degrees just above the trunk's tip. In C++ -1 %
        // 2 is -1, not 1, so the test is against 0, which also suits negative numbers.
        d.Fill(Petal(Polar({89, 32}, 4, drop * 28), Polar({89, 32}, 15, drop * 28), 4), drop % 2 == 0 ? Sky : Azure);
    }
    Tuft(d, {84, 94}, 15, {Green, Grass}, 5);
}

void Hedgehog(Drawing& d) {
    Halo(d, {50, 60}, 45, 10, 2, {Butter, Peach});
    VeinedLeaf(d, {8, 22}, {22, 8}, 8, Orange);
    VeinedLeaf(d, {92, 26}, {78, 12}, 8, Gold);
    d.Fill(Hill({78, 75, 78, 74}), Sage);
    d.Fill(Hill({92, 89, 92, 88}), Green);
    d.Fill(Ellipse({34, 83}, 5.5, 3), Tan);
    d.Fill(Ellipse({60, 83}, 5.5, 3), Tan);
    const Point back{46, 68};
    for (const int layer : {0, 1, 2, 3}) {
        // The layers have 13, 11, 9 and 7 quills and their length shrinks from 39 to 16.5, so the
        // longer ones stay visible behind.
        const int quills = 13 - 2 * layer;
        for (int i = 0; i < quills; ++i) {
            // Spreads the quills evenly from -104 to 54 degrees, both ends included: 13 quills are
            // 158 / 12 = 13.2 apart. The divisor stays above zero because the smallest layer still
            // has 7.
            const double angle = -104 + 158.0 * i / (quills - 1);
            d.Fill(Leaf(back, Polar(back, 39 - 7.5 * layer, angle), 12 - 1.7 * layer, 0.06),
                   Lighter(Palette{Cocoa, Brown, Caramel, Tan}[layer], 0.6 * (i % 2)));
        }
    }
    d.Fill(Blob({{66, 47},
                 {75, 54},
                 {81, 62},
                 {90, 65},
                 {83, 74},
                 {68, 81},
                 {44, 82},
                 {24, 77, Sharp},
                 {44, 71},
                 {54, 61},
                 {57, 51}}),
           Cream);
    d.Fill(Circle({59, 53}, 4.6), Sand);
    d.Fill(Circle({59, 53}, 2.4), Pink);
    Eye(d, {72, 62}, 2);
    Cheek(d, {68, 69}, 3.2);
    d.Line(Bow({76, 71}, {83, 70}, 0.2), BoldLine);
    d.Ink(Circle({89.5, 65}, 2.4));
    VeinedLeaf(d, {38, 22}, {49, 14}, 5, Green);
    d.Line(Bow({37, 25}, {36, 17}, 0.1), 2.5);
    // The 37 is the axis to mirror about in place of 50, and the half outline starts and ends on
    // it. The stem is drawn earlier; its foot at y = 25 is hidden by the apple, whose top is at
    // 24.
    d.Fill(Symmetric({{37, 24, Sharp}, {32, 22}, {28, 28}, {32, 37}, {37, 37}}, 37), Red);
    Toadstool(d, {12, 96}, 14, Red, -6);
    Toadstool(d, {88, 96}, 12, Orange, 8);
}

void Penguin(Drawing& d) {
    SkyBands(d, 66, 5, {Indigo, Violet, Azure, Aqua});
    Stars(d, {{10, 10}, {26, 20}, {88, 9}, {76, 20}, {8, 34}, {93, 32}});
    Mountain(d, {12, 46}, 20, 70, Sky);
    Mountain(d, {88, 44}, 22, 70, Sky);
    // The sea starts at 68 while the mountains reach down to 70, so the water covers their feet.
    Sea(d, 68, 8, 4, {Blue, Azure});
    d.Fill(Polygon({{14, 86}, {86, 86}, {82, 96}, {60, 98}, {20, 96}}), Sky);
    d.Fill(Ellipse({50, 86}, 37, 7), White);
    d.BothSides([&] {
        d.Fill(Leaf({34, 48}, {17, 73}, 10, 0.12), Midnight);
        d.Fill(Ellipse({41, 86}, 7, 3.2, -8), Orange);
    });
    d.Fill(Symmetric({{50, 19}, {37, 25}, {32, 44}, {28, 66}, {35, 82}, {50, 86}}), Navy, [&] {
        d.Fill(Symmetric({{50, 37, Sharp}, {43, 29}, {36.5, 36}, {38, 49}, {34, 66}, {39, 80}, {50, 83}}), White);
    });
    HappyFace(d, {50, 38.5}, 6.5);
    d.Fill(Symmetric({{50, 39}, {46, 41, Sharp}, {50, 46, Sharp}}), Gold);
    const Path end = Bow({59, 52}, {63, 71}, -0.08);
    d.Fill(Ribbon(end, {7, 8}), Red, [&] { Hoops(d, end, 3, 2.6, 6, {Cream}); });
    const Path scarf = Bow({33, 48}, {67, 48}, 0.12);
    d.Fill(Ribbon(scarf, {6.5}), Red, [&] { Hoops(d, scarf, 5, 2.8, 5, {Cream}); });
    d.Fill(Scalloped({50, 8}, 4.4, 8), Cream);
    // Bobble, hat and brim are stacked from back to front: the bobble reaches down to y = 12.4,
    // the hat begins at 10, and the brim lies across the hat's lower edge.
    d.Fill(Symmetric({{50, 10}, {40, 14}, {35, 25, Sharp}, {50, 24}}), Red);
    const Path brim = Bow({36, 26}, {64, 26}, -0.1);
    d.Fill(Ribbon(brim, {5}), Cream, [&] { Hoops(d, brim, 5, 2.4, 4, {Yellow}); });
}

void Frog(Drawing& d) {
    SkyBands(d, 56, 2, {Ice, Cream});
    // The water's first wave uses the same 56 at which the sky ends; change the two together.
    Bands(d, Wave(56, 1, 40), 15, 3, {Aqua, Turquoise, Teal});
    Bulrush(d, {10, 66}, {7, 14});
    Bulrush(d, {14, 66}, {18, 22});
    Tuft(d, {12, 68}, 24, {Green, Pine});
    Flutter(d, {85, 16}, 25, Orange);
    d.Fill(Ellipse({50, 82}, 39, 12), Pine);
    d.BothSides([&] {
        d.Fill(Ellipse({30, 70}, 8.5, 13, -32), Green);
        d.Fill(Ribbon({{34, 82}, {19, 80}}, {4, 3.5}) + Ribbon({{32, 82}, {21, 85}}, {4, 3.5}), Grass);
    });
    d.Fill(Ellipse({50, 65}, 17, 18), Grass);
    d.Fill(Ellipse({50, 68}, 10.5, 13), Butter);
    d.BothSides([&] {
        Shape leg = Ribbon(Bow({37, 62}, {41, 83}, 0.08), {6, 4.2});
        // Adds three toes to the leg at 125, 180 and 235 degrees, downwards and to both sides. The
        // finished shape is filled once, so no line runs across the ankle.
        for (const double angle : {-55, 0, 55}) {
            leg = leg + Ribbon({{41, 83}, Polar({41, 83}, 4.5, 180 + angle)}, {2.4, 3});
        }
        d.Fill(leg, Lime);
    });
    d.Fill(Ellipse({50, 44}, 24, 14.5) + Paired(Circle({37, 30}, 8.5)), Grass);
    for (const double x : {37, 63}) {
        d.Fill(Circle({x, 30}, 5.8), White);
        Eye(d, {x, 30.4}, 3.2);
    }
    d.BothSides([&] { Cheek(d, {32.5, 45}, 3.4); });
    d.Fill(Symmetric({{50, 46}, {39, 44.5, Sharp}, {43, 51.5}, {50, 54}}), Wine,
           [&] { d.Fill(Ellipse({50, 54}, 6, 4), Coral); });
    Lotus(d, {86, 60}, 11, Pink);
}

void Snail(Drawing& d) {
    SkyBands(d, 76, 3, {Azure, Sky, Ice});
    Cloud(d, {48, 11}, 20);
    Flower(d, {10, 82}, {13, 22}, 9, Blossom, Pink);
    d.Fill(Hill({78, 76, 80, 77}), Grass);
    d.Fill(Hill({92, 94, 90, 93}), Green);
    // Both stalks start at {81, 44}, inside the head, and are drawn before it, so their roots are
    // hidden.
    for (const Point tip : {Point{73, 25}, Point{89, 26}}) {
        d.Fill(Ribbon(Bow({81, 44}, tip, 0), {2.4, 1.6}), Sand);
        d.Fill(Circle(tip, 2.8), Coral);
    }
    d.Fill(Blob({{8, 86, Sharp},
                 {30, 76},
                 {62, 70},
                 {70, 56},
                 {72, 42},
                 {82, 37},
                 {91, 44},
                 {89, 62},
                 {82, 81},
                 {64, 88},
                 {34, 88}}),
           Cream);
    HappyFace(d, {81, 48}, 4.2);
    const Point whorl{43, 56};
    const Palette shell{Coral, Gold, Yellow, Turquoise, Lavender, Rose};
    constexpr int Chambers = 22;
    // A point on the shell's spiral: a step turns it by 36 degrees, ten steps to a full turn, and
    // shrinks the radius by 6.5 percent. The radius falls from 31 to 15.8 after one turn and to
    // 7.1 after 22 steps.
    const auto edge = [&](double step) { return Polar(whorl, 31 * std::pow(0.935, step), 130 - 36 * step); };
    for (int i = 0; i < Chambers; ++i) {
        // A chamber is a wedge from the centre that bulges at its half step, and the later,
        // smaller ones lie over the larger. 22 chambers draw on 6 colours, so this needs a Palette
        // whose index wraps round; since 10 is no multiple of 6, chambers one turn apart then
        // differ in colour.
        d.Fill(Blob({{whorl, Sharp}, {edge(i), Sharp}, edge(i + 0.5), {edge(i + 1), Sharp}}), shell[i]);
    }
    // Radius 7.5 is just larger than the last edge at 7.1, so the disc hides where the wedges
    // meet.
    d.Fill(Circle(whorl, 7.5), Cream);
    d.Line(Spiral(whorl, 7.5, -1.5, 58));
}

void Flamingo(Drawing& d) {
    Halo(d, {50, 50}, 26, 10, 4, {Butter, Cream, Aqua});
    Bands(d, Wave(76, 0.8, 25), 8, 3, {Aqua, Turquoise, Teal});
    d.BothSides([&] {
        Sprig(d, Bow({-2, 80}, {10, 40}, -0.12), 6, 12, {Pine, Green});
        VeinedLeaf(d, {-2, -2}, {24, 14}, 13, Green);
        VeinedLeaf(d, {-2, -2}, {7, 27}, 12, Grass);
    });
    d.Fill(Ellipse({47, 91}, 12, 2.6), Ice);
    d.Fill(Ribbon({{47, 62}, {47, 91}}, {2.2, 1.8}) + Circle({47, 77}, 1.6), Coral);
    d.Fill(Ribbon({{50, 62}, {62, 74}}, {2.4, 1.8}) + Ribbon({{62, 74}, {42, 80}}, {2, 1.8}), Rose);
    d.Fill(Blob({{68, 12}, {75, 17}, {77, 25}, {74, 31, Sharp}, {72, 24}, {66, 20, Sharp}}), Cream,
           [&] { d.Fill(Circle({76, 30}, 6), Charcoal); });
    // Body, neck and head are one shape. The ribbon's last width, 9.5, is what swells into the
    // head.
    d.Fill(Blob({{22, 62, Sharp}, {32, 47}, {48, 42}, {63, 48}, {64, 59}, {52, 66}, {36, 63}}) +
               Ribbon(Curve({{60, 55}, {67, 44}, {57, 29}, {56, 16}, {62, 12}, {66, 15}}), {10, 6, 5, 5.5, 9.5}),
           Pink);
    for (const int layer : {0, 1}) {
        for (int i = 0; i < 4; ++i) {
            const Point shoulder{57, 51};
            // The feathers share their root. Layer 0 goes the full way to the tip, layer 1 only
            // 0.62 of it: the first tip moves from {22, 50} to about {35.3, 50.4}. i reaches 3
            // with two colours, so the index has to wrap round for the colours to alternate.
            d.Fill(Leaf(shoulder, Between(shoulder, {22.0 + 3 * i, 50.0 + 5 * i}, 1 - 0.38 * layer), 7 - layer, 0.14),
                   layer == 0 ? Palette{Rose, Magenta}[i] : Palette{Blush, Coral}[i]);
        }
    }
    Eye(d, {65.5, 14.5}, 1.2);
}

void Peacock(Drawing& d) {
    Halo(d, {50, 60}, 52, 6, 2, {Butter, Peach});
    d.Fill(Hill({84, 82, 82, 84}), Sage);
    const Point root{50, 64};
    for (const int layer : {0, 1, 2}) {
        // Gives 17, 13 and 11 feathers. layer / 2 is integer division, so the correction of 2
        // applies to the last layer only. The counts must be odd for one feather to stand in the
        // middle.
        const int count = 17 - 4 * layer + layer / 2 * 2;
        const double length = 50 - 12.5 * layer;
        for (int i = 0; i < count; ++i) {
            // Runs from the outside in, so that the middle feather lies on top: with 17 feathers
            // it yields 8, -8, 7, -7 and so on to -1 and at last 0.
            const int fromMiddle = (count - i) / 2 * (i % 2 == 0 ? 1 : -1);
            // The three fans are equally wide although their counts differ, because the outermost
            // index is (count - 1) / 2: 8 * 212 / 16 and 5 * 212 / 10 both give 106 degrees.
            d.At(root, length / 50, fromMiddle * 212.0 / (count - 1), [&] {
                const double tall = 1.15 - 0.2 * std::abs(fromMiddle) / (count / 2.0);
                // Makes up in part for the scale given to At: in the last layer that is 0.5, and
                // with a size of 1.56 the markings come out at 0.78 instead of half.
                const double size = 1 + 0.28 * layer;
                const Colour vane = Palette{Pine, Green, Teal}[layer];
                // The feather lies along x = 0, so a box starting there tints just its right half.
                // 70 by 20 is enough for the largest, which is 57.5 long and at most 19.5 wide.
                d.Fill(Petal({}, {0, -50 * tall}, 12.5 * size), vane,
                       [&] { d.Fill(Box(0, -70, 20, 0), Lighter(vane)); });
                const Point eye{0, -50 * tall + 7.5 * size};
                d.Fill(Ellipse(eye, 4 * size, 5.2 * size), Gold);
                d.Fill(Ellipse(eye + Point{0, 0.6}, 2.7 * size, 3.5 * size), Aqua);
                d.Fill(Circle(eye + Point{0, 1.2}, 1.5 * size), Indigo);
            });
        }
    }
    d.BothSides([&] {
        d.Line({{47, 84}, {46, 94}, {42, 96}}, 2.2);
        d.Line({{46, 94}, {48, 97}}, 2.2);
        d.Fill(Leaf({44, 64}, {37, 86}, 10, 0.15), Indigo);
    });
    for (const double angle : {-30, 0, 30}) {
        d.Fill(Petal({50, 43}, Polar({50, 43}, 10, angle), 3.2), Azure);
    }
    d.Fill(Symmetric({{50, 40.5}, {45, 45}, {46.5, 53}, {45, 62}, {40.5, 74}, {44, 84}, {50, 87}}), Blue,
           [&] { Scales(d, {38, 66, 62, 88}, 4.4, {Azure, Blue, Navy}); });
    d.BothSides([&] { WideEye(d, {47.4, 46}, 1.7, White); });
    d.Fill(Petal({50, 53}, {50, 47.6}, 3), Gold);
}

void Koala(Drawing& d) {
    Halo(d, {46, 44}, 34, 12, 3, {Cream, Blush, Peach});
    Sprig(d, Bow({0, 96}, {14, 68}, 0.1), 3, 11, {Sage, Teal}, Tip::Round);
    Sprig(d, Bow({76, 34}, {92, 12}, 0.1), 3, 10, {Sage, Teal});
    Sprig(d, Bow({76, 82}, {92, 60}, 0.1), 3, 10, {Teal, Sage});
    // The trunk goes in before the animal so that the arm and leg, which end at about x = 72, lie
    // across it.
    d.Fill(Ribbon(Curve({{66, 108}, {72, 60}, {72, -8}}), {17, 14, 12}), Caramel, [&] {
        d.Fill(Leaf({70, 2}, {71, 20}, 3), Brown);
        d.Fill(Leaf({68, 88}, {66, 104}, 3.5), Brown);
    });
    d.Fill(Blob({{48, 48}, {34, 58}, {31, 76}, {43, 88}, {62, 84}, {66, 62}}), Stone,
           [&] { d.Fill(Ellipse({60, 69}, 11, 15), White); });
    d.Fill(Ellipse({48, 79}, 12, 9.5, -15) + Ribbon(Bow({52, 81}, {72, 78}, 0.1), {11, 8}), Lighter(Stone));
    d.Fill(Ribbon(Bow({45, 59}, {73, 58}, 0.14), {10, 8, 7.5}), Lighter(Stone));
    // The face is laid out upright and symmetric about x = 50, then moved and tilted by -8 degrees
    // as one group, which keeps its parts aligned.
    d.Place({44, 48}, 1, -8, [&] {
        d.BothSides([&] {
            d.Fill(Scalloped({28, 27}, 12.5, 11), Stone);
            d.Fill(Scalloped({29, 28}, 7.5, 8), Blush);
        });
        d.Fill(Symmetric({{50, 20}, {37, 24}, {30, 38}, {35, 51}, {50, 56}}), Silver);
        d.BothSides([&] {
            ClosedEye(d, {39, 37}, 3);
            Cheek(d, {37, 44}, 3);
        });
        d.Fill(Symmetric({{50, 33}, {46, 36}, {45, 44}, {50, 48}}), Charcoal);
        Smile(d, {50, 50.5}, 6);
    });
}

void Deer(Drawing& d) {
    Halo(d, {50, 48}, 30, 9, 4, {Aqua, Teal, Forest});
    d.Fill(Symmetric({{50, 60}, {40, 66}, {37, 84}, {28, 104, Sharp}, {50, 106}}), Caramel,
           [&] { d.Fill(Ellipse({50, 92}, 8, 20), Cream); });
    d.BothSides([&] {
        const auto tine = [](Point from, Point to, double bend) { return Ribbon(Bow(from, to, bend), {3, 2.6, 1.4}); };
        // Beam and tines are added into one shape before filling, so the antler has a single
        // outline with no lines at the forks. The tines start close to the beam, one at {39, 29}
        // next to its point {38, 28}, and have to follow if it moves.
        d.Fill(Ribbon(Curve({{45, 40}, {38, 28}, {25, 19}, {20, 5}}), {4, 3.4, 1.6}) + tine({39, 29}, {41, 12}, -0.1) +
                   tine({30, 22}, {32, 6}, -0.1) + tine({28, 21}, {11, 17}, -0.2),
               Sand);
        d.Fill(Leaf({40, 48}, {15, 36}, 13, -0.08), Caramel);
        d.Fill(Leaf({38, 47}, {20, 38.5}, 6.5, -0.08), Pink);
    });
    d.Fill(Symmetric({{50, 35}, {39, 39}, {34, 52}, {39, 65}, {44, 75}, {50, 78}}), Tan, [&] {
        d.Fill(Symmetric({{50, 32}, {42, 37}, {46, 52}, {47, 68}, {50, 70}}), Caramel);
        d.Fill(Ellipse({50, 74}, 9, 7.5), White);
        d.BothSides([&] { d.Fill(Ellipse({40.5, 54}, 4, 5, -20), Cream); });
    });
    Eye(d, {41, 54.5}, 2.4);
    Eye(d, {59, 54.5}, 2.4);
    Muzzle(d, {50, 69.5}, 2.8, Cocoa);
    d.BothSides([&] {
        Posy(d, {41, 37}, 4.6, -30, Blossom, White);
        Sprig(d, Bow({24, 92}, {7, 68}, -0.15), 4, 8, {Mint, Sage});
        Posy(d, {17, 91}, 8, -20, Daisy, Yellow);
        Posy(d, {34, 93}, 9, 0, RoseBloom, Coral);
    });
    // The flowers on the axis stand outside BothSides, which would draw them twice in the same
    // place.
    RoseBloom(d, {50, 35.5}, 6.5, Rose);
    Blossom(d, {50, 95}, 8, Pink);
}

void Giraffe(Drawing& d) {
    SkyBands(d, 90, 4, {Azure, Sky, Ice});
    Cloud(d, {15, 56}, 22);
    Cloud(d, {85, 14}, 20);
    Bush(d, {14, 102}, 40, Grass);
    Bush(d, {86, 102}, 42, Green);
    d.Fill(Polygon({{42, 50}, {58, 50}, {63, 105}, {38, 105}}), Yellow, [&] {
        for (const Point spot :
             {Point{42, 72}, Point{56, 76}, Point{47, 84}, Point{60, 90}, Point{40, 95}, Point{52, 98}}) {
            // The spot's x also sets its turn, so the spots look irregular yet come out the same
            // on every run: 42 gives 378 degrees, 56 gives 504. The circle fills the middle
            // between the lobes.
            d.Fill(Scalloped(spot, 4.8, 4, spot.X * 9) + Circle(spot, 4), Caramel);
        }
    });
    d.BothSides([&] {
        d.Fill(Ribbon({{45, 24}, {42, 11}}, {4, 3}), Gold);
        d.Fill(Circle({41.7, 9}, 3.5), Brown);
        d.Fill(Leaf({39, 31}, {17, 21}, 11, -0.08), Yellow);
        d.Fill(Leaf({37, 30}, {22, 23.5}, 5, -0.08), Coral);
    });
    d.Fill(Symmetric({{50, 19}, {39, 23}, {34, 36}, {37, 52}, {50, 60}}), Butter,
           [&] { d.Fill(Scalloped({50, 20}, 7, 7), Caramel); });
    d.Fill(Ellipse({50, 56}, 16.5, 11.5), Peach);
    d.BothSides([&] { d.Fill(Ellipse({44, 52}, 1.5, 2, -20), Brown); });
    Eye(d, {42, 37}, 2.6);
    Eye(d, {58, 37}, 2.6);
    Smile(d, {50, 58.5}, 15);
    // The twig starts at {57, 60}, on the muzzle, and comes last so that it seems to be held in
    // the mouth.
    Sprig(d, Bow({57, 60}, {78, 56}, 0.15), 2, 9, {Green, Lime});
}

void Puppy(Drawing& d) {
    Rays(d, {50, 60}, 10, {Butter, Cream});
    d.Fill(Hill({80, 77, 77, 80}), Grass);
    d.Fill(Leaf({62, 82}, {82, 56}, 8, 0.22), Brown);
    d.BothSides([&] {
        d.Fill(Ellipse({36, 80}, 9, 11, -15), Caramel);
        d.Fill(Ellipse({30, 89}, 6.5, 3.6), White);
    });
    d.Fill(Symmetric({{50, 48}, {39, 54}, {36, 72}, {41, 86}, {50, 87}}), Tan,
           [&] { d.Fill(Ellipse({50, 64}, 8, 14), White); });
    d.BothSides([&] {
        d.Fill(Ribbon({{43, 73}, {44, 88}}, {7.5}) + Ellipse({43.5, 90}, 5.4, 3.6), Cream);
        Toes(d, {43.5, 93.4}, 1.6);
    });
    d.Fill(Symmetric({{50, 52}, {37, 54, Sharp}, {43, 62}, {50, 69, Sharp}}), Red,
           [&] { Dots(d, {44, 59, 58, 66}, 6, 1.2, {White}); });
    // The head is drawn upright and then tilted by 7 degrees. The Caramel patch stands outside
    // BothSides and so stays on one side of the face.
    d.Place({50, 50}, 1, 7, [&] {
        d.Fill(Symmetric({{50, 14}, {37, 18}, {30, 33}, {33, 49}, {50, 56}}), Tan, [&] {
            d.Fill(Ellipse({60, 33}, 7, 8), Caramel);
            d.Fill(Symmetric({{50, 12}, {47.5, 22}, {46, 36}, {38, 46}, {41, 57}, {50, 60}}), White);
        });
        d.BothSides([&] { d.Fill(Blob({{39, 17}, {28, 17}, {19, 32}, {20, 46}, {28, 47}, {33, 32}}), Brown); });
        Eye(d, {40.5, 33.5}, 2.6);
        Eye(d, {59.5, 33.5}, 2.6);
        d.Fill(Symmetric({{50, 46, Sharp}, {46.6, 48, Sharp}, {47, 53}, {50, 55}}), Coral);
        Muzzle(d, {50, 42}, 3.4, Charcoal);
    });
    // The stripe runs from {77, 84} to {93, 92}, at both ends about 8.9 from the centre and so
    // past the ball's radius of 7.5; that way it meets the rim on both sides.
    d.Fill(Circle({85, 88}, 7.5), Azure, [&] { d.Fill(Ribbon(Bow({77, 84}, {93, 92}, -0.2), {4}), White); });
    Tuft(d, {11, 95}, 13, {Green, Pine});
}

void Toucan(Drawing& d) {
    Halo(d, {50, 42}, 28, 11, 3, {Ice, Aqua, Turquoise});
    for (const double angle : {-60, -25, 15, 55}) {
        VeinedLeaf(d, {84, 104}, Polar({84, 104}, 42, angle), 14, angle < 0 ? Pine : Teal);
    }
    Sprig(d, Bow({-2, 70}, {10, 20}, -0.1), 6, 13, {Pine, Teal});
    for (const double x : {24, 36, 30}) {
        d.Fill(Petal({38, 62}, {x, 98}, 8), x == 30 ? Navy : Midnight);
    }
    d.Fill(Ribbon(Curve({{-5, 80}, {40, 75}, {105, 68}}), {7, 6, 4}), Brown);
    d.Fill(Blob({{44, 14}, {55, 20}, {58, 40}, {56, 60}, {44, 73}, {30, 70}, {26, 50}, {31, 25}}), Midnight, [&] {
        // The second ellipse is smaller and set 3 higher. Below, red ends at 58 and Butter at 53,
        // which leaves a red band of 5; above, Butter reaches 15 and red only 16, so no red shows
        // there.
        d.Fill(Ellipse({52, 37}, 14, 21), Red);
        d.Fill(Ellipse({52, 34}, 13, 19), Butter);
    });
    d.Fill(Blob({{34, 40}, {43, 50}, {39, 66}, {26, 78, Sharp}, {24, 56}}), Navy,
           [&] { Scales(d, {20, 46, 46, 72}, 6.5, {Indigo, Navy, Blue}); });
    d.Fill(Blob({{54, 28, Sharp}, {88, 32, Sharp}, {74, 37}, {55, 36, Sharp}}), Orange);
    d.Fill(Blob({{52, 16, Sharp}, {72, 14}, {87, 22}, {92, 36, Sharp}, {77, 30}, {54, 30, Sharp}}), Yellow,
           [&] { Hoops(d, {{53, 22}, {98, 27}}, 4, 8, 14, {Lime, Gold, Orange, Red}); });
    WideEye(d, {46.5, 24}, 3.8, Azure);
    Beads(d, {{40, 74}, {52, 73}}, 4, 1.7, {Sky, Azure});
    Lily(d, {12, 88}, 11, Rose);
}

void Bluebird(Drawing& d) {
    Halo(d, {52, 46}, 34, 12, 2, {Butter, Mint, Aqua});
    d.Fill(Ribbon(Curve({{-5, 90}, {30, 80}, {60, 77}, {104, 66}}), {6, 4.5, 2.5}) +
               Ribbon(Bow({-4, 24}, {32, 9}, 0.1), {3.5, 1.5}),
           Brown);
    d.Place({50, 49}, 0.95, 0, [&] { Songbird(d, {Azure, Orange, Blue}); });
    for (const Point at : {Point{10, 20}, Point{30, 11}, Point{88, 70}, Point{72, 82}, Point{27, 88}}) {
        // Position decides the look: x * 5 is the turn, 50 degrees at x = 10 and 150 at x = 30,
        // and the two lowest flowers, with y above 75, are Blush.
        Posy(d, at, 7, at.X * 5, Blossom, at.Y < 75 ? Pink : Blush);
    }
}

void SwanLake(Drawing& d) {
    Halo(d, {36, 36}, 13, 10, 5, {Butter, Peach, Pink, Lavender});
    d.Fill(Hill({52, 57, 54, 48}), Violet);
    Bands(d, Wave(60, 0, 50), 7, 2, {Azure, Sky});
    Bulrush(d, {92, 76}, {95, 34});
    Tuft(d, {93, 77}, 24, {Pine, Green});
    // The swan goes between two sets of water bands: those from y = 60 lie behind it, those from y
    // = 76 are drawn over it, so it seems to float.
    d.Place({48, 52}, 0.92, 0, [&] { Swan(d); });
    Bands(d, Wave(76, 1, 22), 8, 3, {Azure, Blue, Navy});
    LilyPad(d, {20, 92}, 14, 0.36, Green);
    Lotus(d, {20, 85}, 9, Pink);
    LilyPad(d, {78, 91}, 12, 0.36, Green);
}

void Monarch(Drawing& d) {
    Halo(d, Middle, 30, 13, 3, {Cream, Mint, Aqua});
    for (const Point at : {Point{8, 92}, Point{92, 92}, Point{50, 96}}) {
        // Comparing a double with 50 is exact here because the value comes straight from the list
        // above.
        Posy(d, at, 9, 0, Daisy, at.X == 50 ? Pink : White);
    }
    d.Place({50, 46}, 1, 0, [&] { Butterfly(d, {Cocoa, Orange, Gold, Yellow, Coral}, true); });
}

void Unicorn(Drawing& d) {
    Halo(d, {52, 46}, 36, 9, 3, {Ice, Lilac, Lavender});
    Stars(d, {{88, 14}, {10, 12}, {92, 38}, {86, 78}}, 3.4);
    const Palette mane{Rose, Gold, Turquoise, Violet, Azure};
    const Path crest = Curve({{50, 26}, {38, 34}, {31, 52}, {27, 80}});
    // Draws seven locks along the neck, from the lowest up, so that a higher one lies over the
    // next below. `swing` is the direction of the top lock; at i = 6 it has turned by 54 degrees,
    // from 275 to 221 in the first call. firstColour + i reaches 8 with five colours, so the index
    // has to wrap round, where 8 means Violet.
    const auto locks = [&](double length, double swing, int firstColour) {
        for (int i = 6; i >= 0; --i) {
            const Point root = PointAlong(crest, i / 6.0);
            // The root is set 4 to the right, into the neck, while the tip is measured from the
            // crest itself.
            d.Fill(Leaf(root + Point{4, 0}, Polar(root, length, swing - 9 * i), 10, 0.2), mane[firstColour + i]);
        }
    };
    // Called before the neck is filled, so these locks show only where they stick out behind it.
    // The second call, after the fill, lies on top of the neck with its colours shifted by two.
    locks(25, 275, 0);
    d.Fill(Blob({{52, 25},
                 {66, 33},
                 {74, 48},
                 {85, 59},
                 {83, 69},
                 {73, 70},
                 {60, 62, Sharp},
                 {60, 78},
                 {68, 104, Sharp},
                 {22, 104, Sharp},
                 {28, 64},
                 {37, 36}}),
           White, [&] { d.Fill(Circle({86, 68}, 14), Blush); });
    locks(19, 228, 2);
    const Path horn{{60, 29}, {74, 4}};
    d.Fill(Ribbon(horn, {7.5, 0.6}), Yellow, [&] { Hoops(d, horn, 4, 2.4, 5, {Orange}); });
    d.Fill(Leaf({47, 33}, {44, 12}, 9, -0.08), White);
    d.Fill(Leaf({47, 31}, {44.5, 17}, 4.2, -0.08), Pink);
    d.Fill(Leaf({52, 26}, {72, 38}, 8, -0.2), Rose);
    Posy(d, {50, 33}, 4.6, 150, Blossom, Yellow);
    ClosedEye(d, {61, 45}, 3.6);
    Cheek(d, {60, 53}, 3.4);
    d.Ink(Ellipse({80, 61}, 0.9, 1.3));
    Posy(d, {30, 93}, 8, 0, Daisy, Yellow);
    Posy(d, {64, 93}, 8, 0, Blossom, Pink);
    RoseBloom(d, {47, 92}, 10, Rose);
}

void Chameleon(Drawing& d) {
    Halo(d, {50, 46}, 34, 10, 3, {Cream, Peach, Coral});
    d.BothSides([&] {
        VeinedLeaf(d, {-2, -2}, {28, 10}, 13, Teal);
        VeinedLeaf(d, {-2, -2}, {8, 28}, 12, Pine);
    });
    VeinedLeaf(d, {80, 68}, {94, 94}, 14, Pine);
    VeinedLeaf(d, {72, 68}, {62, 95}, 13, Green);
    d.Fill(Ribbon(Curve({{-5, 62}, {50, 69}, {105, 66}}), {4, 5.5, 7}), Brown);
    const Path back = Curve({{18, 52}, {28, 34}, {46, 27}, {64, 33}});
    // The beads follow the line of the back and go in before the body, which covers their lower
    // parts and leaves a ridge.
    Beads(d, back, 10, 2.8, {Gold, Orange});
    Path tail = Curve({{26, 50}, {16, 62}, {15, 78}});
    // The coil starts at 270 degrees, which is 14 to the left of {29, 78} and thus {15, 78}, the
    // point where the tail ends. Its first point is left out when the two are joined, so that this
    // point does not occur twice.
    const Path coil = Spiral({29, 78}, 14, -1.6, 270);
    tail.insert(tail.end(), coil.begin() + 1, coil.end());
    d.Fill(Ribbon(tail, {13, 7.5, 5.5, 4, 2.6}), Turquoise, [&] { Hoops(d, tail, 16, 2.6, 4.6, {Lime}); });
    d.Fill(Blob({{17, 56}, {27, 36}, {46, 28}, {66, 36}, {66, 56}, {44, 60}}), Grass, [&] {
        Hoops(d, {{18, 48}, {66, 44}}, 5, 5, 20, {Turquoise, Yellow, Azure});
        d.Fill(Ellipse({44, 63}, 28, 9), Butter);
        Beads(d, Bow({23, 46}, {63, 42}, -0.12), 6, 1.7, {Coral});
    });
    for (const double x : {34, 56}) {
        d.Fill(Ribbon(Curve({{x, 52}, {x - 3, 60}, {x + 2, 66}}), {7, 4.5, 4}) +
                   Ribbon(Bow({x - 1.5, 69}, {x + 5.5, 69}, -0.3), {3}),
               Green);
    }
    d.Fill(Blob({{63, 23, Sharp}, {79, 31}, {91, 46}, {86, 54}, {68, 57}, {61, 44}}), Lime);
    d.Fill(Circle({75, 40}, 7), Turquoise);
    WideEye(d, {75.5, 40}, 4.4, Cream);
    d.Line(Bow({74, 50}, {90, 49}, 0.12), BoldLine);
}

void Rooster(Drawing& d) {
    Rays(d, {50, 84}, 26, {Butter, Peach});
    d.Fill(Hill({84, 80, 83, 80}), Grass);
    for (const int layer : {0, 1}) {
        for (int i = 0; i < 6; ++i) {
            const Point root{42, 58};
            // Six feathers a layer sweep from -22 to -117 degrees, up and then round to the left,
            // while getting shorter: 44 down to 38 in the first layer, 29 to 23 in the second. The
            // three colours serve twice, which again needs an index that wraps round.
            d.Fill(Leaf(root, Polar(root, 44 - 15 * layer - 1.2 * i, -22 - 19 * i), 11 - 3 * layer, 0.26),
                   layer == 0 ? Palette{Teal, Navy, Pine}[i] : Palette{Turquoise, Azure, Lime}[i]);
        }
    }
    for (const double x : {49, 59}) {
        d.Fill(Ribbon({{x, 74}, {x, 90}}, {2.4}) + Ribbon({{x - 3, 91.5}, {x + 6, 91.5}}, {2.2}), Gold);
    }
    d.Fill(Blob({{34, 50}, {52, 48}, {64, 36}, {78, 44}, {76, 64}, {60, 79}, {42, 73}}), Rust,
           [&] { Scales(d, {30, 46, 84, 80}, 6.5, {Rust, Wine, Red}); });
    for (int i = 0; i < 4; ++i) {
        d.Fill(Leaf({63, 56}, {33.0 + 3 * i, 56.0 + 5 * i}, 8, -0.1), Palette{Indigo, Violet}[i]);
    }
    d.Fill(Petal({65, 55}, {48, 61}, 11), Lavender);
    // Comb, neck feathers, wattle and beak go in before the head, which covers the point {70, 24}
    // where comb and neck feathers start.
    for (const double angle : {-55, -20, 15}) {
        d.Fill(Petal({70, 24}, Polar({70, 24}, 16, angle), 7), Red);
    }
    for (int i = 0; i < 5; ++i) {
        d.Fill(Leaf({70, 24}, Polar({70, 24}, 28, 162 + 14 * i), 8, -0.06), i % 2 == 0 ? Orange : Gold);
    }
    d.Fill(Petal({77, 27}, {80, 39}, 5.5), Red);
    d.Fill(Polygon({{76, 21}, {87, 26}, {76, 29}}), Gold);
    d.Fill(Ellipse({70, 26}, 8, 9.5), Yellow);
    Eye(d, {72.5, 24}, 1.6);
    Tuft(d, {86, 97}, 15, {Green, Lime}, 5);
    Posy(d, {16, 93}, 5.5, 0, Daisy, White);
}

void Bee(Drawing& d) {
    std::vector<Point> cells;
    for (int cell = 0; cell < 56; ++cell) {
        const auto [row, column] = std::div(cell, 7);
        // Odd rows are shifted by 8.5, half the pitch of 17. With rows 14.7 apart, neighbouring
        // centres are about 17 apart in all six directions, as a honeycomb needs. Cell 8 lies at
        // {17 - 8.5 + 3, 14.7} = {11.5, 14.7}.
        cells.push_back({column * 17 - row % 2 * 8.5 + 3, row * 14.7});
    }
    // Column plus 1 in odd rows, taken in threes, gives touching cells different colours: cell 8
    // has index 2, while cells 0 and 1 above it have 0 and 1. The index reaches 7, so this too
    // needs Palette to wrap round.
    Panes(d, cells, [](Point, int i) { return Palette{Cream, Butter, Peach}[i % 7 + i / 7 % 2]; });
    Posy(d, {16, 87}, 13, 30, Daisy, Pink);
    Posy(d, {84, 88}, 11, -20, Blossom, Azure);
    for (const double angle : {-42, -6}) {
        d.Fill(Petal({48, 42}, Polar({48, 42}, 36, angle), 18), Sky);
        d.Fill(Petal({48, 42}, Polar({48, 42}, 28, angle), 10), Ice);
    }
    d.Fill(Polygon({{20, 53}, {9, 59}, {20, 62}}), Cocoa);
    d.Fill(Ellipse({43, 55}, 26, 18, -8), Yellow, [&] { Hoops(d, {{62, 53}, {14, 59}}, 3, 7, 22, {Cocoa}); });
    for (const Point tip : {Point{68, 21}, Point{85, 24}}) {
        d.Line(Bow({73, 38}, tip, -0.15), BoldLine);
        d.Fill(Circle(tip, 2.4), Cocoa);
    }
    // The antennae start at {73, 38}, within this circle, so the head hides their roots.
    d.Fill(Circle({72, 48}, 15), Gold);
    HappyFace(d, {73, 47}, 6);
}

void Ladybird(Drawing& d) {
    Halo(d, Middle, 42, 12, 2, {Ice, Aqua});
    VeinedLeaf(d, {0, 102}, {98, 4}, 64, Grass, 0.04);
    Daisy(d, {12, 13}, 14, White);
    Daisy(d, {89, 88}, 12, Pink);
    // The beetle is drawn upright and symmetric, then turned by 35 degrees so that it points up
    // along the leaf.
    d.Place({49, 51}, 0.92, 35, [&] {
        d.BothSides([&] {
            for (const double y : {-1, 0, 1}) {
                // The feet are spread more widely than the points where the legs start: y = 39, 58
                // and 77 against 46, 56 and 66.
                d.Line(Bow({34, 56 + 10 * y}, {19, 58 + 19 * y}, 0.18), 3);
            }
            d.Line(Bow({46, 24}, {38, 12}, 0.2), 2);
            d.Ink(Circle({38, 12}, 1.4));
        });
        d.Fill(Circle({50, 33}, 13), Charcoal);
        WideEye(d, {44.5, 27.5}, 3.4, White);
        WideEye(d, {55.5, 27.5}, 3.4, White);
        d.Fill(Ellipse({50, 60}, 18, 22), Cocoa);
        d.BothSides([&] {
            // The wing cases start together at {50, 35} but end at x = 45 and its mirror image 55,
            // so the Cocoa body shows in a gap that widens to 10 towards the rear.
            d.Fill(Blob({{50, 35, Sharp}, {33, 40}, {25, 58}, {31, 76}, {45, 84, Sharp}, {49, 62}}), Red);
            for (const Point spot : {Point{41, 45}, Point{32.5, 57}, Point{42.5, 61}, Point{38, 73}}) {
                d.Fill(Circle(spot, 3.6), Charcoal);
            }
        });
    });
}

void Dragon(Drawing& d) {
    SkyBands(d, 80, 4, {Lavender, Pink, Cream});
    Cloud(d, {14, 12}, 22);
    d.Fill(Hill({82, 78, 82, 79}), Sage);
    const Path tail = Curve({{56, 83}, {76, 85}, {87, 76}, {87, 64}});
    // The heart is drawn around the origin, turned upside down by the 180 degrees and placed at
    // the tail's end. The tail is filled next and lies over it.
    d.At({87, 60}, 1, 180, [&] { d.Fill(Heart({}, 6), Coral); });
    d.Fill(Ribbon(tail, {13, 7, 2.6}), Turquoise, [&] { Hoops(d, tail, 4, 3, 7, {Teal}); });
    d.BothSides([&] {
        d.Fill(Blob({{40, 58, Sharp},
                     {26, 44},
                     {12, 34, Sharp},
                     {10, 46},
                     {4, 55, Sharp},
                     {13, 58},
                     {15, 68, Sharp},
                     {24, 65},
                     {34, 72, Sharp}}),
               Coral, [&] { Rays(d, {24, 42}, 12, {Coral, Peach}); });
        d.Fill(Ellipse({35, 80}, 9, 11, -20), Teal);
        d.Fill(Leaf({40, 24}, {31, 4}, 7, -0.14), Butter);
        d.Fill(Leaf({34, 33}, {19, 22}, 8, -0.1), Coral);
    });
    d.Fill(Symmetric({{50, 46}, {39, 54}, {34, 74}, {40, 88}, {50, 90}}), Turquoise);
    d.Fill(Ellipse({50, 72}, 10.5, 16), Butter,
           [&] { Bands(d, Bow({36, 62}, {64, 62}, 0.08), 5, 5, {Yellow, Butter}); });
    d.BothSides([&] {
        d.Fill(Ribbon(Bow({37, 61}, {42, 71}, 0.2), {6, 5}), Aqua);
        d.Fill(Ellipse({33, 90}, 8, 4), Aqua, [&] { Beads(d, {{26, 92.5}, {39, 92.5}}, 3, 1.9, {White}); });
    });
    d.Fill(Petal({50, 26}, {50, 9}, 8, Tip::Pointed), Coral);
    d.Fill(Symmetric({{50, 18}, {37, 22}, {31, 35}, {35, 49}, {50, 54}}), Turquoise,
           [&] { Beads(d, Bow({42, 23}, {58, 23}, 0.15), 3, 1.6, {Teal}); });
    // The snout lies over the chin, which ends at 54 against its 56. Nostrils and mouth are placed
    // on it and have to move with it.
    d.Fill(Ellipse({50, 47}, 15, 9), Aqua);
    d.BothSides([&] { d.Ink(Ellipse({45.5, 43.5}, 0.8, 1.1)); });
    Eye(d, {41, 33.5}, 2.8);
    Eye(d, {59, 33.5}, 2.8);
    Smile(d, {50, 48}, 15);
}

/// A cat with a rosette for a coat, before a rosette for a moon.
void MoonCat(Drawing& d) {
    // The line width belongs to the drawing, so it is set before the first shape. The other
    // pictures here leave it at its default.
    d.LineWidth = 0.24;
    Halo(d, {48, 40}, 38, 7, 4, {Violet, Indigo, Midnight});
    // {48, 40} and 38 repeat the numbers of the halo above, so that the moon fills its middle;
    // change them together.
    Rosette(d, {48, 40}, 38, 3, 12, {{Yellow, Peach, Butter}, {Gold, Tan}, {Cream, White}}, 7);
    Stars(d, {{7, 8}, {92, 9}, {94, 56}, {5, 66}, {93, 30}}, 2.6);
    Bricks(d, {-4, 86, 100, 100}, 14, 7.2, {Plum, Violet, Wine});
    const Path tail = Curve({{58, 84}, {76, 83}, {85, 72}, {80, 61}, {73, 64}});
    d.Fill(Ribbon(tail, {8, 7, 5.5}), Navy, [&] { Hoops(d, tail, 7, 3, 5, {Turquoise, Azure}); });
    // 48 is the mirror axis for body and head, so the eyes further down are centred at 48 - 7 and
    // 48 + 7. The coat's rosette is wider than the body, so its petals run up to the outline.
    d.Fill(Symmetric({{48, 38}, {39, 43}, {35, 56}, {28, 72}, {31, 86}, {48, 89}}, 48), Navy,
           [&] { Rosette(d, {48, 72}, 30, 3, 8, Schemes::Peacock, 12); });
    d.Fill(Symmetric(
               {{48, 20}, {43, 20.5, Sharp}, {38, 14}, {33, 11, Sharp}, {33, 24, Sharp}, {32, 34}, {38, 42}, {48, 44}},
               48),
           Navy, [&] { Tuft(d, {48, 29}, 8, {Turquoise, Azure}); });
    for (const double x : {41, 55}) {
        d.Fill(Leaf({x - 4, 32}, {x + 4, 32}, 4.4), Lime);
        d.Ink(Ellipse({x, 32}, 0.8, 2));
    }
    Muzzle(d, {48, 37}, 1.7, Pink);
}

void Llama(Drawing& d) {
    SkyBands(d, 76, 4, {Turquoise, Aqua, Cream});
    Mountain(d, {18, 36}, 30, 78, Lavender);
    Mountain(d, {90, 44}, 26, 78, Lavender);
    d.Fill(Hill({78, 75, 79, 76}), Peach);
    d.Fill(Hill({90, 92, 88, 91}), Tan);
    // The order gives the depth: the far legs at 33 and 61 come first, in Sand, and the near ones
    // at 25 and 53 follow in Cream.
    for (const double x : {33, 61, 25, 53}) {
        // The box spans the whole picture, but inside the callback it colours only the leg from y
        // = 88 down, as a hoof.
        d.Fill(Ribbon({{x, 70}, {x, 90}}, {7, 5}), x == 33 || x == 61 ? Sand : Cream,
               [&] { d.Fill(Box(0, 88, 100, 96), Brown); });
    }
    d.Fill(Scalloped({17, 54}, 6, 7), Cream);
    d.Fill(Leaf({58, 20}, {55, 3}, 6, -0.1), Cream);
    d.Fill(Leaf({68, 20}, {71, 3}, 6, 0.1), Cream);
    // Six scalloped discs joined as one shape give the fleece a single outline. It comes after
    // legs, tail and ears and hides where they begin.
    d.Fill(Scalloped({31, 64}, 14, 11) + Scalloped({44, 65}, 14, 11) + Scalloped({58, 62}, 14, 11) +
               Scalloped({63, 48}, 10, 9) + Scalloped({63, 37}, 10, 9) + Scalloped({63, 24}, 12.5, 11),
           White);
    // The beads run along y = 72 and go in before the blanket, which ends at 70 and just overlaps
    // their tops at 69.8.
    Beads(d, {{28, 72}, {52, 72}}, 5, 2.2, {Yellow, Turquoise});
    d.Fill(Box(28, 50, 52, 70, 2), Rose, [&] {
        Sea(d, 53, 4, 2, {Yellow, Violet});
        Bands(d, Wave(62, 0, 50), 5.5, 2, {Orange, Teal});
        Beads(d, {{28, 64.7}, {52, 64.7}}, 5, 1.5, {White});
    });
    Beads(d, Bow({52, 42}, {74, 42}, 0.18), 5, 2.5, {Red, Gold, Turquoise});
    d.Fill(Ellipse({63, 28}, 5, 4.6), Sand);
    Muzzle(d, {63, 26.6}, 1.5, Cocoa);
    for (const double x : {56.5, 69.5}) {
        ClosedEye(d, {x, 22}, 2.1);
    }
    Tuft(d, {86, 96}, 18, {Teal, Green}, 7);
}

}  // namespace

// The picture functions are in an unnamed namespace, so this table is what makes them reachable
// from elsewhere: a new picture needs a row here as well as its function. The vector keeps the
// order of the rows, which is not the order of the functions above.
std::vector<Picture> Animals() {
    using enum Finish;
    // A row without a third value takes whatever finish Picture has by default.
    return {
        {"forest-fox", Fox, Shaded},
        {"night-owl", Owl, Shaded},
        {"ginger-kitten", Kitten},
        {"proud-peacock", Peacock, Shaded},
        {"bamboo-panda", Panda},
        {"unicorn", Unicorn, Shaded},
        {"moon-cat", MoonCat, Shaded},
        {"chameleon", Chameleon},
        {"crowned-deer", Deer, Shaded},
        {"sunny-lion", Lion},
        {"spring-rabbit", Rabbit},
        {"festival-elephant", Elephant, Shaded},
        {"pond-frog", Frog},
        {"flamingo", Flamingo, Shaded},
        {"apple-hedgehog", Hedgehog},
        {"playful-puppy", Puppy},
        {"cosy-penguin", Penguin},
        {"rooster", Rooster, Shaded},
        {"honey-bee", Bee},
        {"little-dragon", Dragon},
        {"llama", Llama},
        {"ladybird", Ladybird},
        {"toucan", Toucan, Shaded},
        {"sleepy-koala", Koala},
        {"rainbow-snail", Snail},
        {"swan-lake", SwanLake, Shaded},
        {"hungry-giraffe", Giraffe},
        {"bluebird", Bluebird},
        {"monarch", Monarch},
    };
}

}  // namespace Velloran::Pictures
