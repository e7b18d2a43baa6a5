/*
 * Paints a round ornament from the rim to the core. Rosette works out the bounds, colours and
 * motif count of each ring and hands it to one of the crown painters, then fills the narrow band
 * inside it with beads, teeth, blocks or a plain disc. The painters work around the origin and
 * often fill right through the middle, so they depend on the next ring being painted afterwards.
 * All variety comes from one seeded Dice, so the order and number of rolls are part of the result.
 */
#include "pictures/motifs/Ornament.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/drawing/Dice.h"

namespace Velloran::Pictures {
namespace {

/// One ring of a rosette, centred on the origin. Inner rings are drawn later and cover whatever reaches inwards.
struct Ring {
    double Inner, Outer;
    // Rosette starts this at 0 and sets it once the radii are known. Step, Width and At divide by
    // it or depend on that division, so they must wait until then; Height and Radius need not.
    int Count;
    Colour Main, Accent, Pale, Deep;

    double Height() const { return Outer - Inner; }
    double Step() const { return 360.0 / Count; }
    double Radius(double share) const { return Inner + Height() * share; }
    /// The room for one motif, halfway up.
    double Width() const { return 2 * std::numbers::pi * Radius(0.5) / Count; }
    /// The point `up` of the way through the ring, `across` half-motifs to the side.
    Point At(double up, double across = 0) const { return Polar({}, Radius(up), across * Step() / 2); }
};

/// A dome standing on the ring's inner edge, `size` of the largest that fits.
Shape Dome(const Ring& ring, Tip tip, double size) {
    // Lists the left half of the outline, which Symmetric completes. Scaling both directions keeps
    // the shape while shrinking it.
    const auto at = [&](double across, double up) { return ring.At(up * size, -across * size); };
    // The foot lies well below the inner edge, so the dome leaves no gap at its base, and the
    // excess is covered by what is painted next.
    const Knot foot{Polar({}, ring.Inner * 0.7, -size * ring.Step() / 2), Sharp};
    switch (tip) {
        case Tip::Flame:
            return Symmetric({{at(0, 1), Sharp}, at(0.28, 0.76), at(0.82, 0.48), at(1, 0.05), foot}, 0);
        case Tip::Pointed:
            return Symmetric({{at(0, 1), Sharp}, at(0.7, 0.55), at(1, 0), foot}, 0);
        case Tip::Notched:
            return Symmetric({at(0, 1), at(0.3, 0.88), {at(0.38, 0.66), Sharp}, at(0.85, 0.5), at(1, 0.1), foot}, 0);
        case Tip::Diamond:
            return Symmetric({{at(0, 1), Sharp}, {at(1, 0.2), Sharp}, foot}, 0);
        case Tip::Round:
            break;
    }
    return Symmetric({at(0, 0.95), at(0.68, 0.72), at(1, 0.15), foot}, 0);
}

// Half a step of turn places these in the gaps between the main petals, which are drawn over them.
void BackPetals(Drawing& d, const Ring& ring, Tip tip) {
    d.Around({}, ring.Count, ring.Step() / 2, [&](int) { d.Fill(Dome(ring, tip, 0.94), ring.Deep); });
}

// Three domes share a base and shrink from 1 to 0.7 to 0.42, so they must go from large to small.
// A ring of 5.5 or less has no room for the third.
void NestedPetals(Drawing& d, const Ring& ring, Tip tip) {
    BackPetals(d, ring, tip);
    d.Around({}, ring.Count, 0, [&](int) {
        d.Fill(Dome(ring, tip, 1), ring.Main);
        d.Fill(Dome(ring, tip, 0.7), ring.Pale);
        if (ring.Height() > 5.5) {
            d.Fill(Dome(ring, Tip::Pointed, 0.42), ring.Accent);
        }
    });
}

void FanPetals(Drawing& d, const Ring& ring, Tip tip) {
    BackPetals(d, ring, Tip::Pointed);
    d.Around({}, ring.Count, 0, [&](int) {
        d.Fill(Dome(ring, tip, 1), ring.Pale);
        for (const double side : {-0.62, 0.62}) {
            d.Fill(Petal(ring.At(-0.1), ring.At(0.45, side), ring.Width() * 0.24), ring.Accent);
        }
        d.Fill(Petal(ring.At(-0.1), ring.At(0.74), ring.Width() * 0.32), ring.Main);
    });
}

void SplitLeaves(Drawing& d, const Ring& ring, Tip tip) {
    d.Around({}, ring.Count, ring.Step() / 2, [&](int) {
        d.Fill(Petal(ring.At(-0.5), ring.At(0.9), ring.Width() * 0.6), ring.Accent);
        d.Fill(Circle(ring.At(0.64), std::min(ring.Width(), ring.Height()) * 0.15), ring.Pale);
    });
    // Only Diamond is kept as given; other tips become Pointed. The box covers the right half of
    // the leaf with a darker tone, which makes the split.
    d.Around({}, ring.Count, 0, [&](int) {
        d.Fill(Dome(ring, tip == Tip::Diamond ? tip : Tip::Pointed, 1), ring.Main,
               [&] { d.Fill(Box(0, -2 * ring.Outer, ring.Outer, 0), Darker(ring.Main)); });
    });
}

// The tip is ignored but has to be in the signature, because the crowns share one array of
// function pointers.
void Swirls(Drawing& d, const Ring& ring, Tip) {
    d.Fill(Scalloped({}, ring.Outer, 2 * ring.Count), ring.Deep);
    d.Around({}, 2 * ring.Count, 0, [&](int i) {
        d.Fill(Ribbon(Bow(ring.At(-0.15, -0.7), ring.At(0.64, 0.1), -0.18),
                      {0.2, std::min(ring.Width() * 0.38, ring.Height() * 0.42)}),
               i % 2 == 0 ? ring.Main : ring.Pale);
    });
}

void Medallions(Drawing& d, const Ring& ring, Tip tip) {
    // Taking the smaller of width and height keeps a medallion within its ring whether the ring is
    // tall or flat.
    const double size = std::min(ring.Width(), ring.Height()) * 0.4;
    d.Fill(Scalloped({}, ring.Outer, ring.Count), ring.Pale);
    d.Around({}, ring.Count, ring.Step() / 2, [&](int) { d.Fill(Dome(ring, Tip::Pointed, 0.42), ring.Deep); });
    d.Around({}, ring.Count, 0, [&](int) {
        if (tip == Tip::Flame) {
            d.Fill(Heart(ring.At(0.5), size * 0.9), ring.Main);
            return;
        }
        d.Fill(Scalloped(ring.At(0.52), size * 0.92, 6), ring.Main);
        d.Fill(Circle(ring.At(0.52), size * 0.4), ring.Accent);
    });
}

// The backing is a whole disc, not a ring, so it erases everything further in and must come before
// the inner rings.
void Beads(Drawing& d, const Ring& ring) {
    d.Fill(Circle({}, ring.Outer), ring.Deep);
    d.Around({}, ring.Count, 0, [&](int i) {
        d.Fill(Circle(ring.At(0.5), std::min(ring.Width(), ring.Height()) * 0.33),
               i % 2 == 0 ? ring.Pale : ring.Accent);
    });
}

void Teeth(Drawing& d, const Ring& ring) {
    d.Fill(Circle({}, ring.Outer), ring.Deep);
    // The base corners lie half a step to each side, so neighbouring teeth meet without a gap.
    d.Around({}, ring.Count, 0,
             [&](int) { d.Fill(Polygon({ring.At(-0.05, -1), ring.At(1), ring.At(-0.05, 1)}), ring.Accent); });
}

void Blocks(Drawing& d, const Ring& ring) {
    d.Around({}, ring.Count, 0, [&](int i) {
        d.Fill(Sector({}, 0, ring.Outer, -ring.Step() / 2, ring.Step() / 2), i % 2 == 0 ? ring.Pale : ring.Main);
    });
}

/// The even multiple of `folds` that makes motifs about `width` wide at `radius`.
int CountFor(double radius, double width, int folds) {
    // Radius 40, width 9 and 8 folds give 27.9 motifs, or 3.49 per fold, which rounds to 3 and
    // returns 24. At least one per fold remains. Alternating colours close up cleanly only with an
    // even result, which even folds guarantee.
    return folds * std::max(1, static_cast<int>(std::lround(2 * std::numbers::pi * radius / width / folds)));
}

}  // namespace

void Rosette(Drawing& d, Point centre, double radius, int rings, int folds, const Scheme& scheme, uint32_t seed) {
    // There are seven entries, a prime number, so a stride that is no multiple of seven visits
    // each before repeating. A different length could make some strides skip crowns.
    constexpr std::array Crowns{NestedPetals, FanPetals, SplitLeaves, NestedPetals, Swirls, FanPetals, Medallions};
    constexpr double BandShare = 0.27;
    Dice dice(seed);
    // The extra 0.85 is the core's share: radius 48.5 with 4 rings gives a pitch of 10 and a core
    // of 8.5.
    const double pitch = radius / (rings + 0.85);
    const int firstCrown = dice.Roll(3);
    const int stride = 1 + dice.Roll(6);
    const int firstColour = dice.Roll(15);

    d.At(centre, 1, 0, [&] {
        for (int i = 0; i < rings; ++i) {
            const int c = firstColour + i;
            const double outer = radius - i * pitch;
            // The die is rolled only when the pitch exceeds 7. Rolling it in other cases would
            // shift every later choice for the same seed.
            const bool banded = pitch > 7 ? dice.Roll(3) != 0 : pitch > 5.5 && i % 2 == 0;
            // At a pitch of 10 a banded ring gives up 2.7 to its band, and an unbanded one leaves
            // a plain rim of 1.2.
            const double rim = banded ? pitch * BandShare : std::max(pitch * 0.12, 1.0);
            Ring ring{outer - pitch + rim, outer,          0, scheme.Brights[c], scheme.Brights[c + 1],
                      scheme.Pales[c],     scheme.Deeps[c]};
            ring.Count = CountFor(ring.Radius(0.5), ring.Height() * dice.Between(0.95, 1.35), folds);
            // This disc hides the inner ends of the previous ring. The outermost ring goes
            // without, so its petals themselves form the edge of the ornament.
            if (i > 0) {
                d.Fill(Circle({}, outer), i % 2 == 0 ? scheme.Pales[c + 1] : scheme.Brights[c + 2]);
            }
            Crowns[(firstCrown + i * stride) % Crowns.size()](
                d, ring, dice.Pick({Tip::Flame, Tip::Flame, Tip::Pointed, Tip::Round, Tip::Notched, Tip::Diamond}));

            // The band fills exactly the space between this ring's inner edge and the next ring's
            // outer one.
            Ring band{outer - pitch,       ring.Inner,         0, scheme.Brights[c + 2], scheme.Brights[c + 3],
                      scheme.Pales[c + 2], scheme.Deeps[c + 1]};
            band.Count = CountFor(band.Radius(0.5), rim * 1.25, folds);
            // Beads and teeth need a rim above 2.2, which means a pitch of about 8.2; thinner
            // bands always get blocks.
            if (banded) {
                (rim > 2.2 ? dice.Pick({Beads, Beads, Teeth, Blocks}) : Blocks)(d, band);
            } else {
                d.Fill(Circle({}, band.Outer), band.Deep);
            }
        }
        const double core = radius - rings * pitch;
        const int c = firstColour + rings;
        // The core is small, so more than 10 folds are halved there: 12 folds give 6 petals, still
        // in step with the rings.
        const int petals = folds > 10 ? folds / 2 : folds;
        d.Fill(Circle({}, core), scheme.Pales[c]);
        d.Around({}, petals, 0,
                 [&](int) { d.Fill(Petal({}, {0, -core * 0.94}, core * 4.0 / petals), scheme.Brights[c]); });
        d.Fill(Circle({}, core * 0.3), scheme.Brights[c + 1]);
    });
}

}  // namespace Velloran::Pictures
