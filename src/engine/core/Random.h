#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Registry.h"

namespace Velloran {

/// The game's random numbers. Whoever starts the engine provides one with a seed. Main thread only: work on the
/// thread pool takes its own generator along, made by `Fork`.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    static Random& Instance() { return Registry::Get<Random>(); }

    /// From `min` up to, but without, `end`; `min` when that range is empty.
    int Range(int min, int end) { return end > min ? std::uniform_int_distribution(min, end - 1)(_generator) : min; }
    float Range(float min, float max) { return std::uniform_real_distribution(min, max)(_generator); }
    std::mt19937_64 Fork() { return std::mt19937_64(_generator()); }

private:
    std::mt19937_64 _generator;
};

}  // namespace Velloran
