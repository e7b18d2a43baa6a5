#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Velloran::Pictures {

/// Repeatable chance. The standard distributions differ between libraries, so only the raw generator is used.
class Dice {
public:
    explicit Dice(uint32_t seed) : _generator(seed) {}

    double Between(double low, double high) { return low + (high - low) * (_generator() / 4294967296.0); }
    /// A whole number from 0 to `count` - 1.
    int Roll(int count) { return static_cast<int>(_generator() % count); }

    template <typename T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Roll(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937 _generator;
};

}  // namespace Velloran::Pictures
