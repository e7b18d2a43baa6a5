#pragma once

#include "pictures/drawing/Drawing.h"

namespace Velloran::Pictures {

/// Covers the sheet with gently waving bands that pass through the colours from the top down to `horizon`.
void SkyBands(Drawing& d, double horizon, int count, const Palette& colours);
void Cloud(Drawing& d, Point centre, double width, Colour colour = White);
void Sun(Drawing& d, Point centre, double radius);
void Stars(Drawing& d, const std::vector<Point>& places, double radius = 2.2);
void Gulls(Drawing& d, const std::vector<Point>& places);

/// Ground that rolls through the given heights, spaced evenly from the left edge to the right.
Shape Hill(const std::vector<double>& heights);
void Mountain(Drawing& d, Point peak, double halfWidth, double foot, Colour colour, bool snowy = true);
void Fir(Drawing& d, Point foot, double height, Colour colour);
void RoundTree(Drawing& d, Point foot, double height, Colour colour);
void Bush(Drawing& d, Point foot, double width, Colour colour);
void Rock(Drawing& d, Point foot, double width, Colour colour);
void Fence(Drawing& d, Point from, Point to, int posts, double height);

/// Rows of peaked waves from `top` downwards.
void Sea(Drawing& d, double top, double pitch, int rows, const Palette& colours);
void Ripples(Drawing& d, const std::vector<Point>& places, double width, Colour colour);
void Bubbles(Drawing& d, Point lowest);
void Seaweed(Drawing& d, Point root, double height, Colour colour);
void BranchCoral(Drawing& d, Point root, double height, Colour colour);
void Starfish(Drawing& d, Point centre, double radius, Colour colour);

void Window(Drawing& d, Point centre, double width, double height, Colour glass = Butter);
void Door(Drawing& d, Point foot, double width, double height, Colour colour);
void Pennant(Drawing& d, Point foot, double size, Colour colour);

}  // namespace Velloran::Pictures
