#pragma once

#include <array>
#include <vector>

#include "pictures/Picture.h"

// Pictures for tests and benchmarks. The service delivers them by uuid but lists them nowhere.
namespace Velloran::Pictures::Specimens {

/// Six areas in three colours, symmetric in no way. `TinyAreas` describes them.
constexpr auto TinyPlain = "tiny-plain";
/// The same drawing with an artwork layer.
constexpr auto TinyColoured = "tiny-coloured";
/// Mosaics of exactly so many areas.
constexpr auto Areas3000 = "areas-3000";
constexpr auto Areas9999 = "areas-9999";

struct TinyArea {
    int Index;
    int Group;
    Colour Paint;
    Point Inside;  // in hundredths of the picture, from its top left
};

constexpr Colour TinyRed{0xe03030}, TinyGreen{0x30b050}, TinyBlue{0x3060e0};
constexpr std::array<TinyArea, 6> TinyAreas{{
    {1, 1, TinyRed, {15, 10}},    // the top left corner, 30 by 40
    {2, 2, TinyGreen, {45, 20}},  // the rest of the top, around the disc
    {3, 3, TinyBlue, {78, 18}},   // a disc of radius 10
    {4, 3, TinyBlue, {30, 55}},   // the bottom left, 65 by 60, around the dot
    {5, 1, TinyRed, {82, 70}},    // the bottom right
    {6, 2, TinyGreen, {15, 85}},  // a dot of radius 1, whose number shows only when zoomed in
}};

const std::vector<Picture>& All();

}  // namespace Velloran::Pictures::Specimens
