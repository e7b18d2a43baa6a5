/*
 * Builds ready-made tweens for nodes. Most pair a getter with a setter and hand both, with the end
 * value, to `Tween::To`; the path tween uses `Tween::Custom`, as it has to build its curve first.
 * The closures keep raw node pointers, which works because the node is also the tween's target and
 * the tween dies with it.
 */
#include "engine/tween/Tweens.h"

#include <glm/gtx/spline.hpp>

namespace Velloran::Tweens {
namespace {

template <class T>
Tween Property(Node& node, T (Node::*get)() const, Node& (Node::*set)(T), T end, float seconds) {
    return Tween::To(node, std::bind_front(get, &node), std::bind_front(set, &node), end, seconds);
}

/// A smooth curve as short straight pieces, so that it can be walked by distance.
class Polyline {
public:
    // Needs at least one point. A single point makes no spans, which leaves a curve of length 0
    // that stays where it is.
    explicit Polyline(const std::vector<Vec2>& through) : _points{through.front()}, _distances{0} {
        const int last = static_cast<int>(through.size()) - 1;
        // Repeats the end points as the outer neighbours that the first and last spans lack: for
        // span 0, `at(-1)` is point 0.
        const auto at = [&](int index) { return through[std::clamp(index, 0, last)]; };
        for (int span = 0; span < last; ++span) {
            for (int piece = 1; piece <= PiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / PiecesPerSpan;
                const Vec2 point = glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
                // `_distances[i]` is the length of the curve up to `_points[i]`. The distance has
                // to be taken before the new point is pushed, while `_points.back()` is still the
                // previous one.
                _distances.push_back(_distances.back() + glm::distance(point, _points.back()));
                _points.push_back(point);
            }
        }
    }

    // With distances 0, 10 and 30, a fraction of 0.5 means distance 15, so `index` is 2 and the
    // result lies a quarter of the way from point 1 to point 2.
    Vec2 At(float fraction) const {
        const float distance = Clamp01(fraction) * _distances.back();
        // Finds the first distance strictly greater, so the divisor below is not zero even where
        // points coincide. The end of the curve has no greater one and gives the last point.
        const auto next = std::ranges::upper_bound(_distances, distance);
        if (next == _distances.end()) {
            return _points.back();
        }
        const auto index = next - _distances.begin();
        return Lerp(_points[index - 1], _points[index], (distance - next[-1]) / (*next - next[-1]));
    }

private:
    static constexpr int PiecesPerSpan = 10;

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

}  // namespace

Tween AnchoredPosition(const Handle<Node>& node, Vec2 end, float seconds) {
    return Property(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, end, seconds);
}

Tween AnchoredX(const Handle<Node>& node, float end, float seconds) {
    Node* target = node.Get();
    return Tween::To(
        *node, [target] { return target->AnchoredPosition().x; }, std::bind_front(&Node::SetAnchoredX, target), end,
        seconds);
}

Tween AnchoredY(const Handle<Node>& node, float end, float seconds) {
    Node* target = node.Get();
    return Tween::To(
        *node, [target] { return target->AnchoredPosition().y; }, std::bind_front(&Node::SetAnchoredY, target), end,
        seconds);
}

Tween WorldPosition(const Handle<Node>& node, Vec2 end, float seconds) {
    return Property(*node, &Node::WorldPosition, &Node::SetWorldPosition, end, seconds);
}

Tween SizeDelta(const Handle<Node>& node, Vec2 end, float seconds) {
    return Property(*node, &Node::SizeDelta, &Node::SetSizeDelta, end, seconds);
}

Tween Scale(const Handle<Node>& node, Vec2 end, float seconds) {
    return Property<Vec2>(*node, &Node::Scale, &Node::SetScale, end, seconds);
}

Tween Scale(const Handle<Node>& node, float end, float seconds) {
    return Scale(node, Vec2(end), seconds);
}

Tween Rotation(const Handle<Node>& node, float degrees, float seconds) {
    return Property(*node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Path(const Handle<Node>& node, std::vector<Vec2> points, float seconds) {
    return Tween::Custom(*node, seconds, [target = node.Get(), points = std::move(points)] {
        std::vector<Vec2> through = points;
        // The curve has to start where the node is when the tween begins, or the node would jump.
        // A first point that is already there is not doubled.
        if (through.empty() || through.front() != target->AnchoredPosition()) {
            through.insert(through.begin(), target->AnchoredPosition());
        }
        return [target, curve = Polyline(through)](float progress) { target->SetAnchoredPosition(curve.At(progress)); };
    });
}

}  // namespace Velloran::Tweens
