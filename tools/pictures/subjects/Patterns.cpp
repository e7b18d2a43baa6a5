/*
 * Fills the sheet with repeating patterns. A pattern function describes a single tile in its own
 * small coordinates, and Repeat calls it for one place after another, passing a column and row
 * from which the tile chooses colours and variants. Places are visited row by row from the top,
 * and several patterns need that order because lower tiles cover parts of those above. Patterned
 * ties a pattern to its size and scheme for later drawing, and AnyPattern chooses all three from a
 * seed.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

/// Every pattern repeats `across` times over the sheet.
using Pattern = void (*)(Drawing& d, int across, const Scheme& scheme);

enum class Rows { Aligned, Staggered };

/// Draws a tile at every place of a grid that overhangs the sheet. Meanwhile the origin is the tile's centre and the
/// tile is 10 units wide.
void Repeat(Drawing& d, int across, double rowHeight, Rows rows, const std::function<void(int column, int row)>& tile) {
    const double width = SheetSize / across;
    const double height = width * rowHeight / 10;
    // The extra rows hide the sheet's edges. On a 100-unit sheet with rows 12.5 high, the last row
    // is number 8, centred at 106.25.
    for (int row = -1; (row - 1) * height < SheetSize; ++row) {
        // Comparing with zero matters because the first row is -1, whose remainder is -1 and not
        // 1.
        const double shift = rows == Rows::Staggered && row % 2 != 0 ? 0 : 0.5;
        for (int column = -1; column <= across; ++column) {
            // Adding one keeps the numbers handed to the tile from going below zero, so its
            // remainders and divisions behave. It also swaps parity: a tile that sees an even row
            // is in one with no half-column shift.
            d.At({(column + shift) * width, (row + 0.5) * height}, width / 10, 0, [&] { tile(column + 1, row + 1); });
        }
    }
}

void Fans(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 5, Rows::Staggered, [&](int column, int row) {
        const Colour colour = scheme.Brights[column + 2 * row];
        // The box extends the disc downwards into an arch. Rows are only 5 units apart, so the
        // next row covers most of it and leaves the familiar overlapping fans.
        d.Fill(Circle({}, 5) + Box(-4.9, 0, 4.9, 5), scheme.Deeps[row]);
        d.Fill(Circle({}, 4.2), scheme.Pales[row], [&] {
            for (const int rib : {-2, 2, -1, 1, 0}) {
                // The outer ribs come first and are shorter, with lengths of 6.36, 7.44 and 7.8
                // from the side to the middle, so their tips follow the round edge of the fan.
                d.Fill(Petal({0, 4}, Polar({0, 4}, 7.8 - 0.36 * rib * rib, rib * 17), 1.9),
                       rib % 2 == 0 ? colour : Lighter(colour, 1.5));
            }
        });
    });
}

void Billows(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 2.8, Rows::Staggered, [&](int column, int row) {
        const Colour colour = scheme.Brights[2 * column + row];
        // With a radius of 5.3 on a grid 10 units wide, neighbours overlap slightly and leave no
        // gap. Rows 2.8 units apart hide the lower part of each set of rings.
        d.Fill(Circle({}, 5.3), scheme.Deeps[row / 2]);
        d.Fill(Circle({}, 4.3), colour);
        d.Fill(Circle({}, 3.3), scheme.Pales[0]);
        d.Fill(Circle({}, 2.3), Lighter(colour));
    });
}

void CourtyardTiles(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 10, Rows::Aligned, [&](int column, int row) {
        // Alternates like a chessboard between a scalloped tile with long and short round petals
        // and a star tile with equal, diamond-shaped ones.
        const int kind = (column + row) % 2;
        d.Fill(Box(-5, -5, 5, 5), scheme.Pales[kind]);
        d.Fill(kind == 0 ? Scalloped({}, 4.7, 4) : Star({}, 4.8, 3.65, 8), scheme.Deeps[kind]);
        d.Around({}, 8, 0, [&](int i) {
            d.Fill(Petal({}, {0, kind == 0 && i % 2 != 0 ? -2.8 : -4.0}, 1.6, kind == 0 ? Tip::Round : Tip::Diamond),
                   scheme.Brights[2 * kind + i % 2]);
        });
        d.Fill(Circle({}, 0.9), scheme.Pales[2]);
        // Only the upper left corner gets its ornament here. The three other tiles that meet there
        // have already been drawn, so nothing paints over it, and the remaining corners are filled
        // by later neighbours.
        d.Fill(Star({-5, -5}, 2.1, 1.48, 4), scheme.Brights[4]);
        d.Fill(Circle({-5, -5}, 0.75), scheme.Pales[0]);
    });
}

void StarQuilt(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 10, Rows::Aligned, [&](int column, int row) {
        const int c = column + 2 * row;
        d.Fill(Box(-5, -5, 5, 5), scheme.Deeps[column + row]);
        d.Fill(Box(-4.3, -4.3, 4.3, 4.3), scheme.Pales[c]);
        d.Around({}, 4, 0, [&](int) {
            d.Fill(Box(2.15, -4.3, 4.3, -2.15), scheme.Brights[c + 2]);
            // This blade and its mirror image, turned four times, form an eight-pointed star. Its
            // measures are 4.3 and half of that, so the points meet the corners of the square
            // patches exactly.
            d.Fill(Polygon({{0, 0}, {0, -2.15}, {2.15, -4.3}, {2.15, -2.15}}), scheme.Brights[c]);
            d.Fill(Polygon({{0, 0}, {0, -2.15}, {-2.15, -4.3}, {-2.15, -2.15}}), scheme.Brights[c + 1]);
        });
    });
}

void LinkedRings(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 10, Rows::Aligned, [&](int column, int row) {
        d.Fill(Box(-5, -5, 5, 5), scheme.Pales[(column + row) % 2]);
        Blossom(d, {}, 2.5, scheme.Brights[column + row]);
    });
    Repeat(d, across, 10, Rows::Aligned, [&](int column, int row) {
        for (const Point end : {Point{5, -5}, Point{-5, 5}}) {
            // The leaves lie along the tile's top and left edges and stick out over its
            // neighbours. The right and bottom edges get theirs from the next tiles, which closes
            // the rings.
            d.Fill(Leaf({-5, -5}, end, 3.8), scheme.Deeps[end.X > 0 ? 0 : 1]);
            d.Fill(Leaf(Between({-5, -5}, end, 0.18), Between({-5, -5}, end, 0.82), 1.8),
                   scheme.Brights[column + row + 2]);
        }
        d.Fill(Circle({-5, -5}, 1), scheme.Brights[1]);
    });
}

void Honeycomb(Drawing& d, int across, const Scheme& scheme) {
    // Rows of hexagons 10 units wide are 10 times cos 30 apart, which is 8.66. The outer radius of
    // 5.774 is likewise 5 divided by cos 30, so the cells meet without gaps.
    Repeat(d, across, 8.66, Rows::Staggered, [&](int column, int row) {
        // The colour number starts at the column and gains 0, 1, 3 and 4 in rows 0 to 3.
        const int c = column + row % 2 + row / 2 * 3;
        d.Fill(Star({}, 5.774, 5, 6), scheme.Deeps[c]);
        d.Fill(Star({}, 4.8, 4.157, 6), scheme.Pales[c]);
        d.Around({}, 6, 0, [&](int i) { d.Fill(Petal({}, {0, -4.4}, 2.6, Tip::Pointed), scheme.Brights[c + i % 2]); });
        d.Fill(Circle({}, 1), scheme.Pales[0]);
    });
}

void Lanterns(Drawing& d, int across, const Scheme& scheme) {
    // The sheet is painted first because the lanterns are 9.2 units wide on a grid of 10 and leave
    // it visible between them.
    d.Fill(Sheet(), scheme.Deeps[0]);
    Repeat(d, across, 7, Rows::Staggered, [&](int column, int row) {
        const int c = column + 2 * row;
        // At 14 units high the shape spans two rows of 7, so the points of lanterns two rows apart
        // touch.
        const Shape ogee = Symmetric({{0, -7, Sharp}, {-1.5, -4.4}, {-4.6, 0}, {-1.5, 4.4}, {0, 7, Sharp}}, 0);
        d.Fill(ogee, scheme.Brights[c]);
        d.At({}, 0.74, 0, [&] { d.Fill(ogee, scheme.Pales[row]); });
        for (const int side : {-1, 1, 0}) {
            d.Fill(Petal({0, 2.6}, {2.2 * side, side == 0 ? -3 : -0.6}, side == 0 ? 1.9 : 1.4),
                   side == 0 ? scheme.Brights[c + 2] : scheme.Deeps[1]);
        }
    });
}

void Paisley(Drawing& d, int across, const Scheme& scheme) {
    d.Fill(Sheet(), scheme.Deeps[0]);
    Repeat(d, across, 10, Rows::Staggered, [&](int column, int row) {
        const int c = column + 2 * row;
        d.Fill(Circle({5, -3.4}, 0.6), scheme.Pales[1]);
        Blossom(d, {5, 0}, 1.6, scheme.Pales[c]);
        d.Fill(Circle({5, 3.4}, 0.6), scheme.Pales[1]);
        // Odd rows are turned upside down, so the drops point up and down in turn.
        d.At({}, 1, row % 2 * 180, [&] {
            const Shape drop = Blob({{2.6, -4.6, Sharp},
                                     {-0.8, -3.9},
                                     {-2.8, -0.8},
                                     {-2.4, 3},
                                     {0, 4.3},
                                     {2.5, 2.8},
                                     {2.2, -0.2},
                                     {1, -2.6}});
            // Beads follow the outline and are painted before the drop, which covers their inner
            // halves and leaves a scalloped edge.
            Beads(d, drop.Contours.front(), 20, 0.62, {scheme.Pales[c + 1]});
            d.Fill(drop, scheme.Brights[c]);
            d.At({-0.15, 0.4}, 0.74, 0, [&] { d.Fill(drop, scheme.Pales[0]); });
            d.Fill(Leaf({-0.4, 0.2}, {0.3, -2.3}, 0.9, -0.2), scheme.Brights[c + 1]);
            d.Around({-0.1, 1.6}, 6, 0,
                     [&](int i) { d.Fill(Petal({}, {0, -1.6}, 1.1), scheme.Brights[c + 2 + i % 2]); });
        });
    });
}

void Feathers(Drawing& d, int across, const Scheme& scheme) {
    d.Fill(Sheet(), scheme.Pales[0]);
    Repeat(d, across, 8.5, Rows::Staggered, [&](int column, int row) {
        const Colour vane = row % 2 == 0 ? scheme.Deeps[1] : scheme.Brights[0];
        for (int barb = 0; barb < 6; ++barb) {
            for (const double side : {-1, 1}) {
                const Point root{0, 7.5 - 1.7 * barb};
                // The sine spreads the barbs into a rounded vane: they reach 2.2, 3.7, 4.6, 4.6,
                // 3.7 and 2.2 units sideways from bottom to top.
                d.Fill(Leaf(root, root + Point{side * (2.2 + 2.5 * Sin(36 * barb)), -5}, 1.5, 0.16 * side),
                       barb % 2 == 0 ? vane : scheme.Brights[3]);
            }
        }
        d.Line({{0, 9}, {0, 0}}, BoldLine);
        d.Fill(Petal({0, 2}, {0, -6.6}, 5, Tip::Pointed), scheme.Brights[1]);
        d.Fill(Ellipse({0, -2}, 1.7, 2.3), scheme.Brights[2 + column % 2 * 2]);
        d.Fill(Heart({0, -1.8}, 1.1), scheme.Deeps[0]);
    });
}

void Hearts(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 10, Rows::Aligned, [&](int column, int row) {
        const int c = column + 2 * row;
        d.Fill(Box(-5, -5, 5, 5), scheme.Pales[column + row]);
        d.Fill(Heart({}, 4.1), scheme.Brights[c]);
        d.Fill(Heart({}, 2.7), White);
        d.Fill(Heart({}, 1.5), scheme.Deeps[c]);
    });
}

void FallingLeaves(Drawing& d, int across, const Scheme& scheme) {
    d.Fill(Sheet(), scheme.Pales[0]);
    // This equals the tile scale on a 100-unit sheet. Dividing by it below cancels that scale, so
    // VeinedLeaf receives real sheet sizes: with 4 across, the factor is 2.5 and a leaf is 30
    // units long.
    const double scale = 10.0 / across;
    Repeat(d, across, 8, Rows::Staggered, [&](int column, int row) {
        d.Fill(Circle({5, 0}, 0.7), scheme.Deeps[column]);
        d.At({}, 1 / scale, row % 2 == 0 ? 28 : -28,
             [&] { VeinedLeaf(d, {0, 6 * scale}, {0, -6 * scale}, 5.8 * scale, scheme.Brights[column + 2 * row]); });
    });
}

/// Woven bands, each with a motif of its own.
void FolkBands(Drawing& d, int across, const Scheme& scheme) {
    Repeat(d, across, 10, Rows::Aligned, [&](int column, int row) {
        d.Fill(Box(-5, -5, 5, 5), row % 2 == 0 ? scheme.Deeps[row / 2] : scheme.Pales[column % 2]);
        // The bands repeat every four rows: even rows carry nested diamonds, and between them
        // tulips alternate with eight-petalled flowers.
        if (row % 2 == 0) {
            for (int step = 0; step < 3; ++step) {
                // A two-pointed star with equal radii has four corners at the same distance, which
                // makes a square standing on its tip. The three have radii of 5, 3.5 and 2.
                d.Fill(Star({}, 5 - 1.5 * step, 5 - 1.5 * step, 2), scheme.Brights[row + step + column % 2]);
            }
        } else if (row % 4 == 1) {
            d.Fill(Petal({0, 4.6}, {-4, 1}, 2, Tip::Pointed), scheme.Deeps[1]);
            d.Fill(Petal({0, 4.6}, {4, 1}, 2, Tip::Pointed), scheme.Deeps[1]);
            d.Line({{0, 4.6}, {0, 0}}, BoldLine);
            Tulip(d, {0, -1.2}, 3, scheme.Brights[column % 2 * 3]);
        } else {
            d.Around({}, 8, 22.5,
                     [&](int i) { d.Fill(Petal({}, {0, -4.6}, 2.2, Tip::Diamond), scheme.Brights[i % 2 * 2]); });
        }
    });
}

Picture Patterned(std::string uuid, Pattern pattern, int across, const Scheme& scheme, Finish finish = Finish::Flat) {
    return {std::move(uuid),
            [=, &scheme](Drawing& d) {
                // Small tiles need thinner lines: 7 or more across get 0.2, while 6 still get
                // 0.27.
                d.LineWidth = across > 6 ? 0.2 : 0.27;
                pattern(d, across, scheme);
            },
            finish};
}

}  // namespace

std::vector<Picture> Patterns() {
    using namespace Schemes;
    using enum Finish;
    return {
        Patterned("courtyard-tiles", CourtyardTiles, 3, Porcelain),
        Patterned("peacock-feathers", Feathers, 4, Peacock, Shaded),
        Patterned("patchwork-hearts", Hearts, 3, Berry),
        Patterned("paisley", Paisley, 3, Sunset),
        Patterned("golden-fans", Fans, 4, Lagoon, Shaded),
        Patterned("star-quilt", StarQuilt, 3, Festival),
        Patterned("falling-leaves", FallingLeaves, 4, Autumn, Shaded),
        Patterned("linked-rings", LinkedRings, 4, Garden),
        Patterned("ocean-billows", Billows, 4, Porcelain),
        Patterned("lanterns", Lanterns, 4, Festival),
        Patterned("folk-bands", FolkBands, 7, Garden),
        Patterned("honeycomb", Honeycomb, 4, Sorbet, Shaded),
        Patterned("autumn-quilt", StarQuilt, 6, Autumn),
        Patterned("berry-lanterns", Lanterns, 7, Berry),
        Patterned("sorbet-billows", Billows, 7, Sorbet),
        Patterned("peacock-paisley", Paisley, 5, Peacock),
        Patterned("sunset-fans", Fans, 8, Sunset),
        Patterned("palace-floor", CourtyardTiles, 11, Lagoon),
    };
}

void AnyPattern(Drawing& d, uint32_t seed) {
    constexpr std::array All{Fans,     Billows, CourtyardTiles, StarQuilt,     LinkedRings, Honeycomb,
                             Lanterns, Paisley, Feathers,       FallingLeaves, FolkBands};
    Dice dice(seed);
    const int across = 3 + dice.Roll(3);
    // The remainder picks the pattern, so consecutive seeds give different ones: seed 13 leaves 2,
    // which is CourtyardTiles. The line width stays as the caller set it, unlike in Patterned.
    All[seed % All.size()](d, across, Schemes::Any(seed + 6));
}

}  // namespace Velloran::Pictures
