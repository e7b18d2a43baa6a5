/*
 * Draws eyes, mouths, cheeks, whiskers and toes straight onto the caller's drawing, with sizes
 * that largely scale with one argument. Larger parts are built from smaller ones: WideEye lays Eye
 * over a disc of colour, and HappyFace combines Eye, Cheek and Smile. Where parts overlap, the
 * later one covers the earlier.
 */
#include "pictures/motifs/Faces.h"

namespace Velloran::Pictures {

void Eye(Drawing& d, Point centre, double radius) {
    d.Ink(Ellipse(centre, radius, radius * 1.12));
    // The highlight sits up and to the right but stays inside the eye: for radius 10 its centre is
    // 4.9 from the middle and its own radius 3.4, so it reaches 8.3.
    d.Glint(Circle(centre + Point{0.28, -0.4} * radius, radius * 0.34));
}

void WideEye(Drawing& d, Point centre, double radius, Colour iris) {
    d.Fill(Circle(centre, radius), iris);
    Eye(d, centre, radius * 0.56);
}

void ClosedEye(Drawing& d, Point centre, double radius) {
    d.Ink(Leaf(centre - Point{radius, 0}, centre + Point{radius, 0}, radius * 0.32, 0.28));
}

void Smile(Drawing& d, Point centre, double width) {
    d.Line(Bow(centre - Point{width / 2, 0}, centre + Point{width / 2, 0}, 0.28), BoldLine);
}

void Muzzle(Drawing& d, Point nose, double size, Colour colour) {
    d.At(nose, size, 0, [&] {
        for (const double side : {-1, 1}) {
            // Both strokes share the stem down to the sharp knot, where they part. The nose is
            // filled afterwards and hides the top of the stem.
            d.Line(Curve({{0, 0.5}, {0, 1.1, Sharp}, {0.8 * side, 1.75}, {1.7 * side, 1.25}}), BoldLine);
        }
        d.Fill(Symmetric({{0, -0.6}, {-1, -0.35}, {-0.6, 0.35}, {0, 0.72}}, 0), colour);
    });
}

void Cheek(Drawing& d, Point centre, double radius) {
    d.Fill(Ellipse(centre, radius, radius * 0.7), Pink);
}

void HappyFace(Drawing& d, Point centre, double spread) {
    for (const double side : {-1, 1}) {
        Eye(d, centre + Point{side * spread, 0}, spread * 0.27);
        Cheek(d, centre + Point{side * 1.45, 0.55} * spread, spread * 0.34);
    }
    Smile(d, centre + Point{0, spread * 0.4}, spread * 0.8);
}

void Whiskers(Drawing& d, Point root, double length) {
    for (const int i : {-1, 0, 1}) {
        d.Line(Bow(root + Point{0, 1.2 * i}, root + Point{-length, 0.28 * length * i}, 0.05), 0.8);
    }
}

void Toes(Drawing& d, Point front, double spread) {
    for (const double side : {-spread, spread}) {
        d.Line({front + Point{side, 0}, front + Point{side, -1.3 * spread}});
    }
}

}  // namespace Velloran::Pictures
