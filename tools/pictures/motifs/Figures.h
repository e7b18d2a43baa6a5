#pragma once

#include "pictures/drawing/Drawing.h"
#include "pictures/motifs/Schemes.h"

// Figures that appear in several pictures. Each is composed to fill a sheet; `Drawing::Place` puts it elsewhere. Those
// with a `fine` switch leave out their small details when it is off.
namespace Velloran::Pictures {

void Butterfly(Drawing& d, const Palette& colours, bool fine);
void Dragonfly(Drawing& d, const Palette& colours);
/// Perched at (50, 76), facing right. The colours are back, breast and wing.
void Songbird(Drawing& d, const Palette& colours);
void Hummingbird(Drawing& d);
/// Afloat on the line y = 76.
void Swan(Drawing& d);
/// Seen from above, swimming up and to the right.
void Koi(Drawing& d, Colour body, Colour patches);
/// Facing right. The colours are body, stripes and fins.
void Fish(Drawing& d, const Palette& colours, bool fine);
void Balloon(Drawing& d, const Palette& colours, bool fine);
/// Afloat on the line y = 84.
void Sailboat(Drawing& d, const Palette& colours);
/// Standing on (50, 90).
void Lighthouse(Drawing& d);

/// One of the figures that suit any colours, chosen by `seed`.
void AnyFigure(Drawing& d, uint32_t seed, const Scheme& scheme);

/// A small butterfly as a touch of life in a scene.
void Flutter(Drawing& d, Point centre, double angle, Colour colour);

}  // namespace Velloran::Pictures
