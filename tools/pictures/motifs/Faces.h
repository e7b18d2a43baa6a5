#pragma once

#include "pictures/drawing/Drawing.h"

namespace Velloran::Pictures {

constexpr double BoldLine = 1.6;

/// A dark, shining eye.
void Eye(Drawing& d, Point centre, double radius);
/// An eye with a ring of colour around its pupil.
void WideEye(Drawing& d, Point centre, double radius, Colour iris);
void ClosedEye(Drawing& d, Point centre, double radius);
void Smile(Drawing& d, Point centre, double width);
/// A small nose over a two-lobed mouth.
void Muzzle(Drawing& d, Point nose, double size, Colour colour);
void Cheek(Drawing& d, Point centre, double radius);
/// Eyes, cheeks and a smile, `spread` to either side of the centre.
void HappyFace(Drawing& d, Point centre, double spread);
/// Three whiskers that point left.
void Whiskers(Drawing& d, Point root, double length);
/// Two short lines that divide a paw into toes.
void Toes(Drawing& d, Point front, double spread);

}  // namespace Velloran::Pictures
