#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

namespace Velloran {

namespace Detail {
class Animation;
}

/// Refers to one animation; see `Tweens` for the usual ones. An animation plays from the moment it is made, in game
/// time, and reads its start value when its delay is over. It belongs to its target and dies with it, so its callbacks
/// can capture the `this` of the target or of anything above it. Whoever awaits it resumes when it ends, also by being
/// killed. An empty `Tween` counts as ended. Main thread only.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Moves any value that `Lerp` understands from what `get` gives to `end`.
    template <class T, class Get, class Set>
    static Tween To(Object& target, Get get, Set set, T end, float seconds) {
        return Custom(target, seconds, [=] {
            return [=, start = T(get())](float progress) { set(progress == 1 ? end : Lerp(start, end, progress)); };
        });
    }

    /// `begin` runs when the tween starts, and gives the function that shows each eased progress from 0 to 1.
    static Tween Custom(Object& target, float seconds, std::function<std::function<void(float)>()> begin);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays this many times in all, each from the start values.
    Tween SetLoops(int count) const;
    Tween OnUpdate(Action action) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(Action action) const;
    /// Holds the tween until `Play`.
    Tween Pause() const;
    Tween Play() const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;

    Task<> Completion() const;
    auto operator co_await() const { return Completion().operator co_await(); }

    /// Kills the tweens whose target is this very object.
    static void KillAllOf(const Object& target);
    /// For the frame loop.
    static void AdvanceAll(float seconds);

protected:
    explicit Tween(std::shared_ptr<Detail::Animation> animation);

    friend class Sequence;
    std::shared_ptr<Detail::Animation> _animation;
};

/// A timeline of tweens and callbacks that plays, loops and dies as one. It takes over the tweens it is given.
class Sequence : public Tween {
public:
    explicit Sequence(Object& owner);

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// At `time` seconds from the start of the timeline.
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Action action) const;
};

}  // namespace Velloran
