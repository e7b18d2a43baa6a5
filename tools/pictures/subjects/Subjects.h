/*
 * Declares the builders that return whole collections of pictures, and the painters that draw one
 * picture from a seed straight onto a given Drawing.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "pictures/Picture.h"

namespace Velloran::Pictures {

std::vector<Picture> Animals();
std::vector<Picture> Places();
std::vector<Picture> Ocean();
std::vector<Picture> Treats();
std::vector<Picture> Flowers();
std::vector<Picture> Mandalas();
std::vector<Picture> StainedGlass();
std::vector<Picture> Patterns();

// Themes for the daily pictures. Consecutive seeds give pictures that plainly differ.
void AnyMandala(Drawing& d, uint32_t seed);
void AnyFlowers(Drawing& d, uint32_t seed);
// The seed also picks the number of folds, from 8 to 16.
void AnyRoseWindow(Drawing& d, uint32_t seed);
void AnyPane(Drawing& d, uint32_t seed);
void AnyMedallion(Drawing& d, uint32_t seed);
void AnyPattern(Drawing& d, uint32_t seed);
void AnyPlace(Drawing& d, uint32_t seed);

}  // namespace Velloran::Pictures
