#include "pictures/packing/ColourGroups.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace Velloran::Pictures {
namespace {

constexpr int ShortestBorder = 24;         // pixels; areas that share less only meet at a corner
constexpr double SmallestDifference = 26;  // colours closer than this look the same in the colour strip
constexpr double NeighbourPenalty = 90;    // reluctance to give neighbours one colour

/// For each cut-out that shows, the others that it borders on.
using Neighbours = std::map<uint32_t, std::set<uint32_t>>;

Neighbours FindNeighbours(const AreaMap& map) {
    const Borders borders = MeasureBorders(map.AreaNumbers, map.Areas.size());
    Neighbours neighbours;
    for (size_t i = 0; i < map.Areas.size(); ++i) {
        auto& others = neighbours[map.Areas[i].Mark];
        for (const auto [other, length] : borders[i + 1]) {
            if (length >= ShortestBorder && map.Areas[other - 1].Mark != map.Areas[i].Mark) {
                others.insert(map.Areas[other - 1].Mark);
            }
        }
    }
    return neighbours;
}

std::map<uint32_t, Colour> ToneApart(const Drawing& drawing, const Neighbours& neighbours) {
    std::map<uint32_t, Colour> paints;
    for (const auto& [mark, others] : neighbours) {
        const Colour own = drawing.Marks()[mark].Paint;
        const auto isFree = [&](Colour tone) {
            return std::ranges::none_of(others, [&](uint32_t other) { return other < mark && paints[other] == tone; });
        };
        const bool pale = Difference(own, Lighter(own)) < 2 * SmallestDifference;
        const auto tones = {own, pale ? Darker(own, 0.6) : Lighter(own, 0.7), Darker(own, pale ? 1.2 : 0.8)};
        const auto tone = std::ranges::find_if(tones, isFree);
        paints[mark] = tone == tones.end() ? own : *tone;
    }
    return paints;
}

/// Replaces the rarer of the two most alike colours by the other. False when the palette is fine as it is.
bool MergeClosest(std::map<uint32_t, Colour>& paints, const Neighbours& neighbours) {
    std::map<Colour, int> uses;
    std::set<std::pair<Colour, Colour>> touching;
    for (const auto& [mark, others] : neighbours) {
        ++uses[paints[mark]];
        for (const uint32_t other : others) {
            touching.emplace(paints[mark], paints[other]);
        }
    }
    double closest = std::numeric_limits<double>::max();
    Colour dropped, kept;
    for (const auto [rare, rareUses] : uses) {
        for (const auto [common, commonUses] : uses) {
            const double cost = Difference(rare, common) + (touching.contains({rare, common}) ? NeighbourPenalty : 0);
            if (rare != common && rareUses <= commonUses && cost < closest) {
                closest = cost;
                dropped = rare;
                kept = common;
            }
        }
    }
    if (uses.size() <= MostColours && closest >= SmallestDifference) {
        return false;
    }
    for (auto& [mark, paint] : paints) {
        paint = paint == dropped ? kept : paint;
    }
    return true;
}

/// Twelve hues from red onwards, then the greys; within each from light to dark.
std::tuple<int, int, Colour> WheelPosition(Colour colour) {
    const Point chroma{(colour.Green() - colour.Blue()) * Sin(60),
                       (colour.Green() + colour.Blue()) / 2.0 - colour.Red()};
    const int hue = Length(chroma) < 20 ? 12 : static_cast<int>(Heading(chroma) + 375) % 360 / 30;
    return {hue, -(3 * colour.Red() + 6 * colour.Green() + colour.Blue()), colour};
}

}  // namespace

std::vector<ColourGroup> GroupColours(const Drawing& drawing, const AreaMap& map) {
    const Neighbours neighbours = FindNeighbours(map);
    auto paints = ToneApart(drawing, neighbours);
    while (MergeClosest(paints, neighbours)) {
    }

    std::map<Colour, std::vector<uint32_t>> areasByColour;
    for (uint32_t i = 0; i < map.Areas.size(); ++i) {
        areasByColour[paints[map.Areas[i].Mark]].push_back(i + 1);
    }
    std::vector<ColourGroup> groups;
    for (auto& [colour, areas] : areasByColour) {
        groups.push_back({colour, std::move(areas)});
    }
    std::ranges::sort(groups, {}, [](const ColourGroup& group) { return WheelPosition(group.Paint); });
    return groups;
}

}  // namespace Velloran::Pictures
