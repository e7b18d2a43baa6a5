/*
 * Spreads distances in two sweeps: the way down reaches each inner pixel from its left neighbour
 * and the three above, the way up from its right neighbour and the three below.
 */
#include "pictures/packing/Distance.h"

#include <algorithm>

namespace Velloran::Pictures {

void SpreadDistances(Distances& distances, const Grid<uint32_t>& regions) {
    // Seven fifths are 1.4 pixels, close to the square root of 2.
    constexpr int Diagonal = 7;
    const int width = distances.Width;
    uint16_t* distance = distances.Pixels.data();
    const uint32_t* region = regions.Pixels.data();

    // `back` is -1 on the way down the image and 1 on the way up: the side whose pixels are already done.
    const auto relax = [&](int i, int back) {
        const auto through = [&](int other, int step) {
            // The sum is an int. `relax` then takes the minimum with the pixel's present value, so
            // distances only fall and always fit 16 bits again.
            return region[other] == region[i] ? distance[other] + step : FarAway;
        };
        if (distance[i] != 0) {
            const int row = i + back * width;
            distance[i] = std::min(std::min<int>(distance[i], through(i + back, DistancePerPixel)),
                                   std::min(through(row, DistancePerPixel),
                                            std::min(through(row - 1, Diagonal), through(row + 1, Diagonal))));
        }
    };
    for (int y = 1; y < distances.Height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            relax(y * width + x, -1);
        }
    }
    for (int y = distances.Height - 2; y > 0; --y) {
        for (int x = width - 2; x > 0; --x) {
            relax(y * width + x, 1);
        }
    }
}

}  // namespace Velloran::Pictures
