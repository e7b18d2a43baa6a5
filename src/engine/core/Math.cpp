/*
 * Does the arithmetic of plane transforms, float comparison, rounding and spring motion.
 * Transforms are held as the images of the two axes, which rectangle mapping and inversion use
 * directly. The spring evaluates its exact solution for each step instead of integrating, and the
 * scalar form runs on the vector one.
 */
#include "engine/core/Math.h"

namespace Velloran {

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, translation};
    }
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, translation};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Half the box's size, summing what both axes add: a unit square turned by 45 degrees reaches
    // 0.707 each way, so its box is 1.414 wide.
    const Vec2 reach = (glm::abs(AxisX) * rect.Width + glm::abs(AxisY) * rect.Height) * 0.5f;
    return Rect::FromCorners(center - reach, center + reach);
}

Affine Affine::Inverse() const {
    const float determinant = AxisX.x * AxisY.y - AxisY.x * AxisX.y;
    if (determinant == 0) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vec2(AxisY.y, -AxisX.y) / determinant, Vec2(-AxisY.x, AxisX.x) / determinant};
    // Only the axes are inverted so far; the old translation has to go through them before it is
    // negated.
    inverse.Origin = -inverse.ApplyToVector(Origin);
    return inverse;
}

bool Approximately(float a, float b) {
    constexpr float RelativeError = 1e-6f;
    constexpr float AbsoluteError = 8 * std::numeric_limits<float>::min();
    // The tolerance grows with the values, about 0.001 at 1000; the absolute part matters only
    // next to zero.
    return std::abs(a - b) <= std::max(RelativeError * std::max(std::abs(a), std::abs(b)), AbsoluteError);
}

int RoundToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) {
        return current;
    }
    constexpr float ShortestTime = 1e-4f;
    smoothTime = std::max(smoothTime, ShortestTime);

    // The speed limit acts as a rest point that is never further away than one smoothing time of travel.
    Vec2 offset = current - target;
    if (const float distance = glm::length(offset); distance > maxSpeed * smoothTime) {
        // With a limit of 10 and a time of 0.5, a distance of 20 is cut to 5.
        offset *= maxSpeed * smoothTime / distance;
    }
    const Vec2 rest = current - offset;

    // x(t) = (x0 + (v0 + w x0) t) exp(-w t)
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Vec2 drift = (velocity + frequency * offset) * deltaTime;
    const Vec2 next = rest + (offset + drift) * decay;
    // The derivative of x(t); `drift` is (v0 + w x0) t, so the terms in x0 alone cancel out.
    velocity = (velocity - frequency * drift) * decay;

    // Positive when the step went past the target; it then ends there, at rest.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = {0, 0};
        return target;
    }
    return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vec2 planeVelocity{velocity, 0};
    const Vec2 next = SmoothDamp({current, 0}, {target, 0}, planeVelocity, smoothTime, maxSpeed, deltaTime);
    velocity = planeVelocity.x;
    return next.x;
}

}  // namespace Velloran
