#include "pictures/drawing/Dice.h"
#include "pictures/subjects/Ornament.h"
#include "pictures/subjects/Subjects.h"

namespace Velloran::Pictures {
namespace {

void Mandala(Drawing& d, int rings, int folds, const Scheme& scheme, uint32_t seed) {
    d.Fill(Sheet(), Lighter(scheme.Pales[seed]));
    Rosette(d, Middle, 48, rings, folds, scheme, seed);
}

}  // namespace

std::vector<Picture> Mandalas() {
    std::vector<Picture> pictures;
    for (uint32_t i = 1; i <= 130; ++i) {
        pictures.push_back({"mandala-" + std::to_string(i),
                            [i](Drawing& d) { Mandala(d, i < 4 ? 1 : 2 + i / 3 % 5, 8, Schemes::Any(i), i); },
                            i % 3 == 0 ? Finish::Shaded : Finish::Flat});
    }
    return pictures;
}

void AnyMandala(Drawing& d, uint32_t seed) {
    Dice dice(seed);
    Mandala(d, 3 + dice.Roll(3), dice.Pick({6, 8, 10, 12}), Schemes::Any(seed), seed);
}

}  // namespace Velloran::Pictures
