#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// A numbered area as the picture's meta file gives it. Positions are stencil pixels.
struct LevelAreaSource {
    int Index = 0;
    float FontSize = 0;
    float NumberX = 0;
    float NumberY = 0;
    int XMin = 0;
    int XMax = 0;
    int YMin = 0;
    int YMax = 0;

    bool operator==(const LevelAreaSource&) const = default;
};

/// A colour group as the meta file gives it.
struct LevelGroupSource {
    /// From 1; it is the label on the group's areas.
    int Index = 0;
    /// "#RRGGBB".
    std::string Color;
    /// Of its areas.
    std::vector<int> Indices;

    bool operator==(const LevelGroupSource&) const = default;
};

/// The colour that marks an area in the stencil image.
struct StencilColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    static StencilColor OfArea(int index) {
        return {0, static_cast<std::uint8_t>(index / 256), static_cast<std::uint8_t>(index % 256)};
    }
    int AreaIndex() const { return G * 256 + B; }
    float ColorG() const { return G / 255.0f; }
    float ColorB() const { return B / 255.0f; }
    bool operator==(const StencilColor&) const = default;
};

/// A group's colour.
struct FillColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    Color GetColor() const { return {R / 255.0f, G / 255.0f, B / 255.0f, 1}; }
    bool operator==(const FillColor&) const = default;
};

class LevelGroupData;

/// An area of the loaded picture. The picture owns its areas and groups, which only point at each other.
class LevelAreaData {
public:
    LevelAreaSource Source;
    LevelGroupData* MyGroup = nullptr;
    StencilColor Stencil;
    /// Called whenever the area is set to filled.
    Action NumberHide;

    bool BeingFilled() const { return _beingFilled; }
    void SetBeingFilled(bool filled) {
        _beingFilled = filled;
        if (filled) {
            Invoke(NumberHide);
        }
    }

private:
    bool _beingFilled = false;
};

/// A colour group of the loaded picture.
class LevelGroupData {
public:
    int Index = 0;
    FillColor Color;
    /// In the order of the meta file.
    std::vector<LevelAreaData*> Regions;
    /// Called whenever the count is set, changed or not.
    Action ProgressChanged;

    int FillCount() const { return _fillCount; }
    void SetFillCount(int count) {
        _fillCount = count;
        Invoke(ProgressChanged);
    }
    bool IsComplete() const { return _fillCount == std::ssize(Regions); }

private:
    int _fillCount = 0;
};

}  // namespace Velloran
