#pragma once

#include "pictures/drawing/Drawing.h"

namespace Velloran::Pictures {

/// A leaf in two tones; a long one has side veins too.
void VeinedLeaf(Drawing& d, Point base, Point tip, double width, Colour colour, double bend = 0.08);
/// A stem with pairs of leaves along it.
void Sprig(Drawing& d, const Path& stem, int pairs, double leafLength, const Palette& colours, Tip form = Tip::Pointed);
void Stem(Drawing& d, const Path& path, double width = 1.3, Colour colour = Pine);
/// Blades that fan out from one root.
void Tuft(Drawing& d, Point root, double height, const Palette& colours, int blades = 3);
void BerrySprig(Drawing& d, Point base, Point tip, Colour colour);
/// A spire of small florets, like lavender or wheat.
void Spire(Drawing& d, Point base, Point tip, Colour colour);
void Toadstool(Drawing& d, Point foot, double height, Colour cap, double lean = 0);
void LilyPad(Drawing& d, Point centre, double radius, double squash, Colour colour, double angle = 0);
void Bulrush(Drawing& d, Point root, Point tip);

/// Flower heads, upright and about `radius` in size, which can stand in for one another.
using Bloom = void (*)(Drawing& d, Point centre, double radius, Colour colour);
void Daisy(Drawing& d, Point centre, double radius, Colour colour);
void Blossom(Drawing& d, Point centre, double radius, Colour colour);
void RoseBloom(Drawing& d, Point centre, double radius, Colour colour);
void Sunflower(Drawing& d, Point centre, double radius, Colour colour);
void Dahlia(Drawing& d, Point centre, double radius, Colour colour);
void Poppy(Drawing& d, Point centre, double radius, Colour colour);
void Lily(Drawing& d, Point centre, double radius, Colour colour);
void Tulip(Drawing& d, Point centre, double radius, Colour colour);
void Lotus(Drawing& d, Point centre, double radius, Colour colour);

/// A flower on a stem with two leaves.
void Flower(Drawing& d, Point root, Point head, double radius, Bloom bloom, Colour colour);
/// A flower head nestling in leaves that point to either side of `angle`.
void Posy(Drawing& d, Point centre, double radius, double angle, Bloom bloom, Colour colour);

}  // namespace Velloran::Pictures
