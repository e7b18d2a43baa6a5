#pragma once

namespace Velloran {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuint,
    InBack,
    OutBack,
    OutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// How far a tween has come at the fraction `t` of its time. It gives exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace Velloran
