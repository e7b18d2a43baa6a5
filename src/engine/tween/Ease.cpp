/*
 * Turns a fraction of time into a fraction of the way. The curves are written in their In form,
 * and Out and InOut derive the rest by mirroring; Bounce alone is written as an Out curve.
 * Evaluate settles both ends itself, so the curves get only values between them.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Velloran {
namespace {

using Curve = float (*)(float);

template <int Exponent>
float Power(float t) {
    return std::pow(t, float{Exponent});
}

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

/// Backs up by a tenth of the way before it sets off.
float Back(float t) {
    // With this value the curve is lowest near t = 0.42, at about -0.1.
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1, the rebounds 1, 0.5 and 0.25.
    constexpr float TotalTime = 2.75f;
    float time = t * TotalTime;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    float half = 0.5f;
    // Finds the current rebound; the limit on `half` keeps rounding from starting a fourth. For t
    // = 0.8, `time` goes from 1.2 to 0.2 and `half` to 0.25, which gives 0.94.
    while (time > 2 * half && half > 0.125f) {
        time -= 2 * half;
        half /= 2;
    }
    return 1 - half * half + (time - half) * (time - half);
}

float Out(Curve in, float t) {
    // Power<2> at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // Power<2> at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return Sine(t);
        case Ease::OutSine:    return Out(Sine, t);
        case Ease::InOutSine:  return InOut(Sine, t);
        case Ease::InQuad:     return Power<2>(t);
        case Ease::OutQuad:    return Out(Power<2>, t);
        case Ease::InOutQuad:  return InOut(Power<2>, t);
        case Ease::InCubic:    return Power<3>(t);
        case Ease::OutCubic:   return Out(Power<3>, t);
        case Ease::InOutCubic: return InOut(Power<3>, t);
        case Ease::InQuart:    return Power<4>(t);
        case Ease::OutQuart:   return Out(Power<4>, t);
        case Ease::InOutQuint: return InOut(Power<5>, t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return Out(Back, t);
        case Ease::OutBounce:  return Bounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace Velloran
