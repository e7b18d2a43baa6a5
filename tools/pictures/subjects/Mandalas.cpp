/*
 * Draws round, many-fold ornaments on a sheet and lists them as pictures. A Design carries the
 * settings; Mandala paints the background and then arranges rosettes according to the layout,
 * handing over to HangingHoop for the one with a hoop and feathers. Mandalas wraps fixed designs
 * to be drawn later, while the two seeded functions build a design from a number and draw it at
 * once.
 */
#include "pictures/subjects/Kit.h"

namespace Velloran::Pictures {
namespace {

enum class Layout { Single, Dark, Cornered, FullBleed, Cluster, Dreamcatcher };

struct Design {
    Layout Arrangement;
    int Rings;
    int Folds;
    // Copying a Design copies only this reference, so the scheme has to outlive any picture made
    // from it.
    const Scheme& Colours;
    uint32_t Seed;
};

void HangingHoop(Drawing& d, const Design& design) {
    const Scheme& scheme = design.Colours;
    Halo(d, {50, 34}, 40, 14, 3, {scheme.Pales[1], scheme.Deeps[0]});
    Stars(d, {{8, 10}, {92, 12}, {7, 46}, {93, 48}}, 3);
    for (int i = -2; i <= 2; ++i) {
        const Point quill{50 + 14.0 * i, 73 - 3.0 * i * i};
        // The five quills hang at y 61, 70, 73, 70 and 61. Their threads start at the hoop's
        // centre, and the hoop painted afterwards hides the upper part.
        d.Line({{quill.X, 34}, quill}, BoldLine);
        VeinedLeaf(d, quill, quill + Point{1.0 * i, 25}, 9, scheme.Brights[std::abs(i)], 0.02 * i);
        Beads(d, {quill - Point{0, 6}, quill + Point{0, 1}}, 2, 1.7, scheme.Pales);
    }
    d.Fill(Circle({50, 34}, 32), scheme.Brights[1],
           [&] { Rays(d, {50, 34}, 32, {scheme.Brights[1], scheme.Pales[0]}); });
    d.Fill(Circle({50, 34}, 29), scheme.Deeps[2]);
    Rosette(d, {50, 34}, 28.5, design.Rings, design.Folds, scheme, design.Seed);
}

void Mandala(Drawing& d, const Design& design) {
    const Scheme& scheme = design.Colours;
    const auto rosette = [&](Point centre, double radius, int rings, uint32_t variation) {
        Rosette(d, centre, radius, rings, design.Folds, scheme, design.Seed + variation);
    };
    // More rings mean finer detail, so lines get thinner: one ring gives 0.31, and from nine rings
    // on the floor of 0.16 applies.
    d.LineWidth = std::max(0.16, 0.33 - 0.02 * design.Rings);
    const bool dark = design.Arrangement != Layout::Single;
    d.Fill(Sheet(), dark ? Darker(scheme.Deeps[0], 1.5) : Lighter(scheme.Pales[design.Seed], 1.5));
    switch (design.Arrangement) {
        case Layout::Single:
        case Layout::Dark:
            return rosette(Middle, 48, design.Rings, 0);
        case Layout::Cornered:
            // Halving a single ring would give zero, hence the minimum of one. Three rings in the
            // middle give one in the corners, and five give two.
            d.Around(Middle, 4, 0, [&](int) { rosette({-50, -50}, 25, std::max(1, design.Rings / 2), 1); });
            return rosette(Middle, 45, design.Rings, 0);
        case Layout::FullBleed:
            // A radius of 74 reaches past the corners, which lie about 70.7 units out on a
            // 100-unit sheet.
            return rosette(Middle, 74, design.Rings, 0);
        case Layout::Cluster:
            // The outer rosettes come first, so that the centre one, 33 units in radius, covers
            // their inner edges, which start 26 units out or less.
            d.Around(Middle, 4, 0, [&](int) { rosette({0, -48}, 22, design.Rings - 1, 2); });
            d.Around(Middle, 4, 0, [&](int) { rosette({-35, -35}, 25, design.Rings - 1, 1); });
            return rosette(Middle, 33, design.Rings, 0);
        case Layout::Dreamcatcher:
            return HangingHoop(d, design);
    }
}

Picture Designed(std::string uuid, Design design, Finish finish = Finish::Flat) {
    // The design is captured by value because the drawing happens after this function has
    // returned.
    return {std::move(uuid), [=](Drawing& d) { Mandala(d, design); }, finish};
}

}  // namespace

std::vector<Picture> Mandalas() {
    using namespace Schemes;
    using enum Finish;
    using enum Layout;
    return {
        Designed("peacock-mandala", {Dark, 3, 8, Peacock, 6}, Shaded),
        Designed("first-mandala", {Single, 1, 8, Sunset, 2}),
        Designed("dreamcatcher", {Dreamcatcher, 2, 8, Berry, 5}, Shaded),
        Designed("festival-mandala", {Single, 3, 8, Festival, 7}),
        Designed("sunset-mandala", {Cornered, 3, 10, Sunset, 21}),
        Designed("lagoon-star", {Dark, 1, 8, Lagoon, 18}, Shaded),
        Designed("lagoon-bloom", {FullBleed, 4, 12, Lagoon, 33}),
        Designed("sorbet-lace", {Single, 3, 8, Sorbet, 8}),
        Designed("autumn-wheel", {Dark, 2, 8, Autumn, 4}),
        Designed("garden-cluster", {Cluster, 2, 8, Garden, 40}),
        Designed("berry-crown", {Dark, 2, 6, Berry, 14}, Shaded),
        Designed("porcelain-plate", {Single, 4, 12, Porcelain, 12}),
        Designed("desert-dreamcatcher", {Dreamcatcher, 3, 6, Lagoon, 27}),
        Designed("sorbet-bloom", {FullBleed, 3, 10, Sorbet, 51}, Shaded),
        Designed("garden-gate", {Cornered, 4, 8, Garden, 11}),
        Designed("ember-mandala", {Single, 4, 8, Sunset, 10}),
        Designed("festival-cluster", {Cluster, 3, 8, Festival, 61}),
        Designed("amber-mandala", {Cornered, 5, 12, Autumn, 13}, Shaded),
        Designed("violet-mandala", {Dark, 5, 8, Berry, 23}),
        Designed("kaleidoscope", {FullBleed, 7, 12, Festival, 16}),
        Designed("lagoon-lace", {Cornered, 6, 12, Lagoon, 15}),
        Designed("grand-mandala", {FullBleed, 12, 12, Peacock, 9}),
    };
}

void AnyMedallion(Drawing& d, uint32_t seed) {
    const Scheme& scheme = Schemes::Any(seed + 7);
    Mandala(d, {Layout::FullBleed, 5, 12, scheme, seed});
    d.Fill(Scalloped(Middle, 38, 24), scheme.Deeps[0]);
    d.Fill(Circle(Middle, 33), Lighter(scheme.Pales[0], 2));
    d.Place(Middle, 0.58, 0, [&] { AnyFigure(d, seed + 3, scheme); });
}

void AnyMandala(Drawing& d, uint32_t seed) {
    using enum Layout;
    Dice dice(seed);
    // Braces evaluate their contents from left to right, so layout, rings and folds take their
    // dice values in that order. Reordering them changes the picture that a seed gives.
    Mandala(d, {dice.Pick({Single, Dark, Cornered, FullBleed}), 3 + dice.Roll(2), dice.Pick({6, 8, 10, 12}),
                Schemes::Any(seed + 3), seed});
}

}  // namespace Velloran::Pictures
