/*
 * Builds the fixed test pictures: a small scene, offered both flat and shaded, and two mosaics
 * with known numbers of areas. All() creates the list once and keeps it. The entries hold drawing
 * functions that run only when a picture is drawn, and their subject stays empty.
 */
#include "pictures/Specimens.h"

namespace Velloran::Pictures::Specimens {
namespace {

// Must agree with `TinyAreas`, which lists the resulting areas. Later shapes cover earlier ones,
// so the background comes first and the dot last. The boxes reach 5 units beyond the sheet, which
// keeps their outer edges out of sight.
void Tiny(Drawing& d) {
    d.Fill(Sheet(), TinyGreen);
    d.Fill(Box(-5, -5, 30, 40), TinyRed);
    d.Fill(Circle({78, 18}, 10), TinyBlue);
    d.Fill(Box(-5, 40, 65, 105), TinyBlue);
    d.Fill(Box(65, 40, 105, 105), TinyRed);
    d.Fill(Circle({15, 85}, 1), TinyGreen);
}

void Tiles(Drawing& d, int columns, int rows) {
    const Palette paints{Red,  Coral, Orange, Gold, Yellow, Lime,   Grass,  Green,    Pine,    Teal,
                         Aqua, Sky,   Azure,  Blue, Navy,   Indigo, Violet, Lavender, Magenta, Pink};
    // With 101 columns a tile is about 1 unit wide, and the usual line of 0.3 would hide much of
    // it.
    d.LineWidth = 0.12;
    const double width = SheetSize / columns;
    const double height = SheetSize / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            d.Fill(Box(column * width, row * height, (column + 1) * width, (row + 1) * height),
                   paints[std::abs(column - columns / 2) + std::abs(row - rows / 2)]);
        }
    }
}

}  // namespace

const std::vector<Picture>& All() {
    static const std::vector<Picture> pictures{
        {TinyPlain, Tiny},
        {TinyColoured, Tiny, Finish::Shaded},
        {Areas3000, [](Drawing& d) { Tiles(d, 60, 50); }, Finish::Shaded},
        {Areas9999, [](Drawing& d) { Tiles(d, 101, 99); }, Finish::Shaded},
    };
    return pictures;
}

}  // namespace Velloran::Pictures::Specimens
