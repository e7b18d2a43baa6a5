/*
 * Builds the leaded-glass pictures by layering fills from back to front: a ground of small panes,
 * then the figures, with water laid over the foot of some of them. Shards and Sunburst make the
 * grounds, and both take their tones from PaneTone. Pane joins a view function and a frame into a
 * Picture whose drawing runs later, while the rose windows and mosaics do without it and set their
 * own line width. StainedGlass lists the fixed pictures; AnyPane and AnyRoseWindow derive one from
 * a seed and draw it at once.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

// Used by the windows that Pane builds. Rose windows and mosaics have smaller pieces and set
// thinner lines.
constexpr double LeadWidth = 0.46;

/// Neighbouring panes are never quite the same: this picks a tone along the palette, give or take a step.
Colour PaneTone(const Palette& colours, double share, int number) {
    constexpr int Steps = 7;
    // The rounded share gives 0 to 5 and the remainder adds 0 to 2, so the blend stays within 0 to
    // 1. A share of 0.5 rounds to 3 and gives 3/7, 4/7 or 5/7. The clamp matters because Shards
    // passes sites beyond the sheet and Sunburst passes shares above 1.
    return colours.Blend((std::round(std::clamp(share, 0.0, 1.0) * (Steps - 2)) + number % 3) / Steps);
}

/// Broken glass that passes through the colours from the top to the bottom.
void Shards(Drawing& d, double size, const Palette& colours) {
    // Seeding from the first colour ties the layout to palette and size, so changing that colour
    // also moves the cracks.
    Dice dice(colours[0].Rgb);
    std::vector<Point> sites;
    // Both loops run past the far edges, which must stay covered after odd rows shift back half a
    // cell and the jitter moves sites.
    for (int row = 0; row * size < SheetSize + size; ++row) {
        for (int column = 0; column * size < SheetSize + size; ++column) {
            // Braces evaluate x before y, which fixes the order of the dice draws. Neighbours in a
            // row stay at least 0.4 of a cell apart, as each moves by at most 0.3.
            sites.push_back(Point{column - row % 2 * 0.5 + dice.Between(-0.3, 0.3), row + dice.Between(-0.3, 0.3)} *
                            size);
        }
    }
    Panes(d, sites, [&](Point at, int number) { return PaneTone(colours, at.Y / SheetSize, number); });
}

/// Rings of panes that pass through the colours from the centre outwards.
void Sunburst(Drawing& d, Point centre, double pitch, double paneWidth, const Palette& colours) {
    // On a sheet of 100 units a corner lies 70.7 from the middle, so 72 plus the centre's offset
    // reaches them all. For the balloon ground, centred 10 above the middle, reach is 82: 51 rings
    // of 1.6, the last ending at 83.2.
    const double reach = Length(centre - Middle) + 72;
    for (int ring = static_cast<int>(reach / pitch); ring > 0; --ring) {
        // Three times 2.1 is nearly two pi, so this is the mid-ring circumference over paneWidth,
        // cut to a multiple of three. PaneTone's cycle of three then closes without equal tones
        // meeting. With pitch 13 and width 15, ring 1 gives 2.73, cut to 2, hence 6 panes, also
        // the minimum.
        const int count = 3 * std::max(2, static_cast<int>((ring + 0.5) * pitch * 2.1 / paneWidth));
        // Odd rings turn by half a pane to stagger the joints. Shares divide by 0.8 of reach, so
        // the palette is used up before the last rings.
        d.Around(centre, count, ring % 2 * 180.0 / count, [&](int i) {
            d.Fill(Sector({}, ring * pitch, (ring + 1) * pitch, -180.0 / count, 180.0 / count),
                   PaneTone(colours, ring * pitch / (reach * 0.8), i));
        });
    }
    d.Fill(Circle(centre, pitch), colours[0]);
}

// Draws one side and one corner, repeated by quarter turns. Seven panes of 12.4 span -43.4 to
// 43.4, and the odd number puts colours[0] at both ends, beside the corner squares.
void SquareFrame(Drawing& d, const Palette& colours) {
    d.Around(Middle, 4, 0, [&](int) {
        for (int i = 0; i < 7; ++i) {
            d.Fill(Box(-43.4 + 12.4 * i, -52, -31 + 12.4 * i, -43.4), colours[i % 2]);
        }
        d.Fill(Box(-52, -52, -43.4, -43.4), colours[2]);
        d.Fill(Circle({-46.7, -46.7}, 2), Cream);
    });
}

// The 43.5 opening covers most of the wedges and leaves a ring 5.5 wide. The wedge count must stay
// even, or two equal colours would meet where the ring closes.
void RoundFrame(Drawing& d, const Palette& colours, const Drawing::Steps& view) {
    Rays(d, Middle, 24, {Darker(colours[0]), colours[0]});
    d.Around(Middle, 4, 45, [&](int) { Blossom(d, {0, -59}, 7.5, colours[1]); });
    d.Around(Middle, 28, 0, [&](int i) { d.Fill(Sector({}, 0, 49, 0, 360.0 / 28), colours[1 + i % 2]); });
    d.Fill(Circle(Middle, 43.5), Cream, view);
}

// The inner arch is inset by 6 at the sides and top, which leaves the coloured band. Both arches
// run down to 105, so no band crosses the foot.
void ArchFrame(Drawing& d, const Palette& colours, const Drawing::Steps& view) {
    Bricks(d, {-3, -1, 100, 100}, 13, 8, {Darker(colours[0]), colours[0], Lighter(colours[0], 0.6)});
    d.Fill(Arch(3, 2, 97, 105), colours[1], [&] { Rays(d, {50, 49}, 30, {colours[1], colours[2]}); });
    d.Fill(Arch(9, 8, 91, 105), Cream, view);
}

// AnyPane casts a remainder of 0 to 2 to this type, so the values must stay contiguous from zero.
enum class Frame { Square, Round, Arched };

/// A leaded window around a view.
Picture Pane(std::string uuid, Finish finish, Frame frame, Palette border, std::function<void(Drawing&)> view) {
    // Captures by copy because the Picture keeps this function after Pane has returned.
    const auto draw = [=](Drawing& d) {
        d.LineWidth = LeadWidth;
        // The square frame hides the edges of a finished view, so it must come second. The other
        // two draw the view themselves as a step of filling their opening, and need identical
        // signatures for the conditional to choose between them.
        if (frame == Frame::Square) {
            view(d);
            SquareFrame(d, border);
        } else {
            (frame == Frame::Round ? RoundFrame : ArchFrame)(d, border, [&] { view(d); });
        }
    };
    return {std::move(uuid), draw, finish};
}

// Each fill covers everything below its wave and the next, 7 lower, paints over it, so strips
// remain. From 70 that makes five strips on a sheet of 100, so with {Aqua} the index relies on
// Palette accepting values past its length.
void GlassWaves(Drawing& d, double top, const Palette& colours) {
    for (int row = 0; top + 7 * row < SheetSize; ++row) {
        d.Fill(Below(Wave(top + 7 * row, 2.2, 34, 110.0 * row)), colours[row],
               [&] { Checks(d, {-4.0 - 8 * (row % 2), 0, 100, 100}, 17, 110, {colours[row], Lighter(colours[row])}); });
    }
}

void ButterflyView(Drawing& d) {
    Sunburst(d, Middle, 13, 15, {Butter, Lime, Turquoise});
    d.Place({50, 50}, 0.86, 0, [&] { Butterfly(d, {Indigo, Rose, Orange, Lavender, Yellow}, true); });
}

void DragonflyView(Drawing& d) {
    Shards(d, 13, {Butter, Lime, Green, Teal});
    d.Place({50, 50}, 0.86, 28, [&] { Dragonfly(d, {Indigo, Azure, Lavender, Pink}); });
}

void SailView(Drawing& d) {
    Sunburst(d, {50, 70}, 14, 13, {Butter, Gold, Coral, Magenta});
    // These waves lie behind the boat; those from 78 down are drawn after it and cover its foot,
    // so it seems to float. The swan and the lighthouse use the same order.
    GlassWaves(d, 70, {Aqua});
    d.Place({50, 49}, 0.74, -3, [&] { Sailboat(d, {Azure, Turquoise, Cocoa}); });
    GlassWaves(d, 78, {Azure, Blue, Navy});
}

void TreeView(Drawing& d) {
    Sunburst(d, {50, 44}, 15, 16, {Ice, Sky, Azure, Blue});
    GlassWaves(d, 80, {Grass, Green, Pine});
    const Point fork{50, 54};
    // Trunk and seven boughs are joined into one shape and filled once, so no outlines cut across
    // the forks. The boughs fan out from -87 to 87 degrees, and the middle one is straight because
    // its bend is zero.
    Shape wood = Symmetric({{50, 48}, {46, 52}, {45, 72}, {36, 88, Sharp}, {46, 85}, {50, 89, Sharp}});
    for (int bough = -3; bough <= 3; ++bough) {
        wood = wood + Ribbon(Bow({50, 62}, Polar(fork, 30, bough * 29), -0.05 * bough), {5, 2.6, 1});
    }
    d.Fill(wood, Brown);
    for (const int tier : {0, 1, 2}) {
        // Integer division makes the last term 0, 0 and 3, so the tiers hold 15, 12 and 6 leaves.
        // The outer tier comes first and the inner ones overlap it.
        const int leaves = 15 - 3 * tier - tier / 2 * 3;
        for (int i = 0; i < leaves; ++i) {
            const double angle = -98 + 196.0 * (i + 0.5) / leaves;
            const Point base = Polar(fork, 30 - 8.5 * tier, angle);
            d.Fill(Petal(base, Polar(base, 12 - tier, angle), 6.6, Tip::Pointed),
                   Palette{Red, Orange, Yellow, Lime}[i + tier]);
        }
    }
}

void SwanView(Drawing& d) {
    Sunburst(d, {50, 44}, 12, 14, {Butter, Pink, Violet});
    GlassWaves(d, 62, {Aqua});
    d.Place({49, 50}, 0.84, 0, [&] { Swan(d); });
    GlassWaves(d, 73, {Azure, Turquoise, Blue});
}

void RoseView(Drawing& d) {
    Shards(d, 14, {Ice, Sky, Lavender});
    Flower(d, {50, 104}, {50, 40}, 24, RoseBloom, Red);
}

void TulipView(Drawing& d) {
    Sunburst(d, {50, 100}, 17, 14, {Butter, Mint, Aqua, Azure});
    // The middle tulip comes last so that it stands in front. Its head is at height 30, the outer
    // ones at 48.
    for (const double side : {-1, 1, 0}) {
        Flower(d, {50 + 8 * side, 104}, {50 + 26 * side, 30 + 18 * std::abs(side)}, 14, Tulip,
               side == 0 ? Red : Magenta);
    }
}

void KoiView(Drawing& d) {
    Shards(d, 11, {Aqua, Azure, Navy});
    LilyPad(d, {22, 56}, 11, 1, Green, 60);
    LilyPad(d, {76, 70}, 10, 1, Grass);
    d.Place({52, 49}, 0.86, 10, [&] { Koi(d, Cream, Orange); });
}

void HummingbirdView(Drawing& d) {
    Shards(d, 13, {Butter, Peach, Coral});
    Posy(d, {76, 72}, 11, 0, Lily, Magenta);
    d.Place({50, 48}, 0.8, 0, [&] { Hummingbird(d); });
}

void LighthouseView(Drawing& d) {
    Sunburst(d, {50, 28}, 13, 13, {Butter, Gold, Coral, Violet, Indigo});
    GlassWaves(d, 68, {Turquoise, Teal});
    Rock(d, {50, 95}, 44, Slate);
    d.Place({50, 48}, 0.8, 0, [&] { Lighthouse(d); });
    GlassWaves(d, 89, {Blue, Navy});
}

void SunAndMoonView(Drawing& d) {
    Shards(d, 11, {Violet, Indigo, Navy});
    d.Around(Middle, 16, 0, [&](int i) {
        d.Fill(Leaf({0, -14}, {0, i % 2 == 0 ? -42.0 : -37.0}, 10, 0.1), i % 2 == 0 ? Gold : Coral);
    });
    // The yellow disc sits 9 right and 4 up within the blue one, leaving a crescent at the left.
    // The face is centred on 55, not on the sheet.
    d.Fill(Circle(Middle, 23), Sky, [&] { d.Fill(Circle({59, 46}, 23), Yellow); });
    for (const double x : {47, 63}) {
        ClosedEye(d, {x, 46}, 3.4);
        Cheek(d, {x + (x - 55) * 0.3, 53}, 2.8);
    }
    Smile(d, {55, 56}, 9);
}

void CardinalView(Drawing& d) {
    Shards(d, 14, {Ice, Aqua, Azure});
    Sprig(d, Bow({30, 76}, {16, 40}, -0.1), 3, 11, {Green, Grass});
    d.Fill(Ribbon(Bow({-4, 82}, {104, 68}, -0.02), {6, 4}), Brown);
    Sprig(d, Bow({56, 76}, {78, 86}, 0.1), 2, 10, {Green, Grass});
    d.Place({52, 50}, 0.84, 0, [&] {
        Tuft(d, {62, 27}, 20, {Wine, Red});
        Songbird(d, {Red, Coral, Wine});
    });
}

void LotusView(Drawing& d) {
    Sunburst(d, {50, 62}, 12, 12, {Butter, Aqua, Teal});
    GlassWaves(d, 66, {Azure, Blue, Navy});
    LilyPad(d, {50, 72}, 32, 0.3, Green);
    Lotus(d, {50, 53}, 30, Rose);
}

void SunriseView(Drawing& d) {
    Sunburst(d, {50, 46}, 11, 11, {Butter, Gold, Coral, Violet});
    Mountain(d, {24, 38}, 30, 74, Indigo);
    Mountain(d, {76, 42}, 28, 74, Blue);
    GlassWaves(d, 70, {Lime, Grass, Green, Pine});
    Fir(d, {19, 94}, 36, Forest);
    Fir(d, {82, 96}, 30, Forest);
}

/// Lancets and roundels around a rosette.
void RoseWindow(Drawing& d, int folds, const Scheme& scheme, uint32_t seed) {
    d.LineWidth = folds > 12 ? 0.3 : 0.38;
    const double step = 360.0 / folds;
    // Neighbouring roundels must not overlap. Up to 14 folds the cap of 7.6 applies; 16 folds give
    // about 7.15. The centre moves with the radius, so the outer edge stays at 46, inside the 46.5
    // disc.
    const double roundel = std::min(7.6, 39 * Sin(step / 2) * 0.94);
    Sunburst(d, Middle, 8.2, 9, {scheme.Deeps[0], scheme.Deeps[0], scheme.Deeps[1]});
    d.Fill(Circle(Middle, 49), scheme.Brights[1],
           [&] { Rays(d, Middle, 4 * folds, {scheme.Brights[1], scheme.Pales[0]}); });
    d.Fill(Circle(Middle, 46.5), scheme.Deeps[2]);
    d.Around(Middle, folds, step / 2, [&](int) {
        const Point centre{0, roundel - 46};
        d.Fill(Circle(centre, roundel), scheme.Pales[1],
               [&] { Rays(d, centre, 8, {scheme.Pales[1], scheme.Brights[2]}); });
        d.Fill(Scalloped(centre, roundel * 0.7, 4), scheme.Brights[0]);
        d.Fill(Circle(centre, roundel * 0.26), scheme.Pales[0]);
    });
    // Lancets point between the roundels, which are turned by half a step. Their two colours
    // alternate, so folds must be even.
    d.Around(Middle, folds, 0, [&](int i) {
        const double width = 52 * Sin(step / 2);
        d.Fill(Petal({}, {0, -40}, width, Tip::Diamond), scheme.Brights[1]);
        d.Fill(Petal({0, -6}, {0, -37}, width * 0.86), scheme.Brights[2 + i % 2], [&] {
            Hoops(d, {{0, -16}, {0, -36}}, 2, 4, 10, {Lighter(scheme.Brights[2 + i % 2], 1.6)});
            d.Fill(Petal({0, -14}, {0, -35}, width * 0.36, Tip::Diamond), scheme.Brights[4]);
        });
    });
    // Covers the point where the lancets meet and makes a ground for the rosette, which gets half
    // the folds above 10: 12 becomes 6, but 10 stays 10.
    d.Fill(Circle(Middle, 17), scheme.Deeps[0]);
    Rosette(d, Middle, 16.5, 1, folds > 10 ? folds / 2 : folds, scheme, seed);
}

void KoiMosaic(Drawing& d) {
    d.LineWidth = 0.22;
    Sunburst(d, Middle, 3.2, 3.8, {Mint, Aqua, Turquoise, Blue, Indigo});
    d.Around(Middle, 3, 0, [&](int i) {
        d.Place({-21, 0}, 0.56, 8, [&] { Koi(d, Palette{White, Butter, Cream}[i], Palette{Red, Orange, Rose}[i]); });
    });
    Dahlia(d, Middle, 9, Pink);
}

/// A figure on a ground of some three thousand small tiles.
void BalloonMosaic(Drawing& d) {
    d.LineWidth = 0.17;
    Sunburst(d, {50, 40}, 1.6, 1.72, {Cream, Butter, Peach, Coral, Lavender, Blue});
    d.Place({50, 48}, 0.72, 0, [&] { Balloon(d, {Teal, Cream, Red, Yellow}, true); });
}

}  // namespace

std::vector<Picture> StainedGlass() {
    using enum Finish;
    using enum Frame;
    return {
        Pane("glass-butterfly", Shaded, Square, {Violet, Azure, Rose}, ButterflyView),
        Pane("glass-rose", Flat, Arched, {Teal, Gold, Butter}, RoseView),
        {"rose-window", [](Drawing& d) { RoseWindow(d, 12, Schemes::Festival, 1); }, Shaded},
        Pane("glass-sails", Flat, Round, {Navy, Gold, Turquoise}, SailView),
        Pane("glass-tree", Shaded, Round, {Plum, Gold, Coral}, TreeView),
        Pane("glass-hummingbird", Flat, Square, {Teal, Lime, Magenta}, HummingbirdView),
        Pane("glass-sun-and-moon", Flat, Round, {Teal, Gold, Cream}, SunAndMoonView),
        Pane("glass-tulips", Flat, Arched, {Indigo, Turquoise, Lime}, TulipView),
        Pane("glass-koi", Shaded, Round, {Wine, Coral, Butter}, KoiView),
        Pane("glass-lighthouse", Flat, Arched, {Slate, Coral, Cream}, LighthouseView),
        Pane("glass-dragonfly", Flat, Square, {Plum, Lavender, Gold}, DragonflyView),
        {"peacock-window", [](Drawing& d) { RoseWindow(d, 8, Schemes::Peacock, 2); }},
        Pane("glass-swan", Flat, Round, {Indigo, Aqua, Lilac}, SwanView),
        Pane("glass-sunrise", Shaded, Arched, {Cocoa, Turquoise, Butter}, SunriseView),
        Pane("glass-cardinal", Flat, Square, {Pine, Gold, Red}, CardinalView),
        Pane("glass-lotus", Flat, Round, {Violet, Pink, Butter}, LotusView),
        {"evening-window", [](Drawing& d) { RoseWindow(d, 16, Schemes::Berry, 5); }},
        {"koi-mosaic", KoiMosaic, Shaded},
        {"balloon-mosaic", BalloonMosaic},
    };
}

void AnyPane(Drawing& d, uint32_t seed) {
    const Scheme& scheme = Schemes::Any(seed + 4);
    const Palette glow{Lighter(scheme.Pales[1], 2), scheme.Pales[1], Mix(scheme.Pales[1], scheme.Deeps[1], 0.6)};
    // Captures locals by reference, which holds because Draw runs before AnyPane returns. Keeping
    // the Picture for later would need copies.
    const auto view = [&](Drawing& pane) {
        seed % 2 == 0 ? Shards(pane, 12, glow) : Sunburst(pane, Middle, 11, 13, glow);
        pane.Place({50, 51}, 0.76, 0, [&] { AnyFigure(pane, seed, scheme); });
    };
    // Ground and frame depend on the seed modulo 2 and 3, so their pairing repeats every six
    // seeds. Seed 7 gives a sunburst in a round frame.
    Pane("", Finish::Flat, static_cast<Frame>(seed % 3), {scheme.Deeps[0], scheme.Brights[1], scheme.Brights[0]}, view)
        .Draw(d);
}

void AnyRoseWindow(Drawing& d, uint32_t seed) {
    Dice dice(seed);
    // Every choice is even, as the alternating lancets in RoseWindow require.
    const int folds = dice.Pick({8, 10, 12, 14, 16});
    RoseWindow(d, folds, Schemes::Any(seed), seed);
}

}  // namespace Velloran::Pictures
