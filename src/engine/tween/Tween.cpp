/*
 * Plays tweens and sequences. Tween handles share an Animation with the list of playing ones, and
 * AdvanceAll moves the clock of those outside a sequence and lets Seek show the state at that
 * time. A sequence seeks its children itself, on its own time. End marks an animation as over at
 * once, while Release drops its callbacks only after the round.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace Detail {

/// One tween, or one sequence with its children. It is driven by being told the time on its own clock.
class Animation {
public:
    // `Start` is in seconds on the sequence's time; the child's own delay comes on top.
    struct Child {
        float Start;
        std::shared_ptr<Animation> Played;
    };

    Animation(Object& target, float seconds) : Target(target), Duration(std::max(seconds, 0.0f)) {}

    /// Shows the state at `time`, counted from before the delay. True once the end is reached.
    bool Seek(double time) {
        // Held until the end, since a callback may let go of the target.
        const Handle<Object> target = Target.Lock();
        if (!target || Ended) {
            return true;
        }
        // A sequence goes on seeking children that are finished or not yet due, with negative
        // times before their start. Neither shows anything.
        if (_finished || time + TimeTolerance < Delay) {
            return _finished;
        }
        time = std::max(time - Delay, 0.0);
        // Each loop that the time has passed is shown at its end, so a long frame skips none. With
        // a duration of 1, 3 loops and time 2.5, it ends two loops and then shows 0.5.
        while (time + TimeTolerance >= (_loop + 1.0) * Duration) {
            Show(Duration);
            // A callback may have killed the animation, which must then not count as completed.
            if (Ended) {
                return true;
            }
            // A count of zero or less is never met, so the animation repeats until it is ended. A
            // duration of zero has to finish here, or the loop above would not end.
            if (++_loop == Loops || Duration == 0) {
                _finished = true;
                Invoke(Completed);
                return true;
            }
            RewindChildren();
        }
        // The tolerance may end a loop slightly early, which would make the rest negative.
        Show(static_cast<float>(std::max(time - double(_loop) * Duration, 0.0)));
        return false;
    }

    /// Lets go of the callbacks later, in `Release`: one of them may be running.
    void End() {
        // Killing and finishing both come here, so whoever awaits `Done` goes on in either case,
        // and only once.
        if (!std::exchange(Ended, true)) {
            Done.Complete();
        }
    }

    void Release() {
        Begin = nullptr;
        _apply = nullptr;
        Updated = Completed = nullptr;
        Children.clear();
    }

    WeakHandle<Object> Target;
    float Duration;
    float Delay = 0;
    int Loops = 1;
    Ease Curve = DefaultEase;
    // Called when the animation is first shown, thus after the delay, so it can take the start
    // value at that moment. It returns the function that applies progress from 0 to 1.
    std::function<std::function<void(float)>()> Begin;
    std::vector<Child> Children;
    Action Updated;
    Action Completed;
    TaskSource<> Done;
    double Elapsed = 0;
    int Frame = Time::FrameCount();
    bool Paused = false;
    bool Ended = false;
    bool InSequence = false;

private:
    // Summed frame times can fall just short of an end; within this many seconds it counts as
    // reached.
    static constexpr double TimeTolerance = 1e-5;

    void Show(float time) {
        // Later loops reuse the function, so they start from the same value as the first.
        if (Begin && !_apply) {
            _apply = Begin();
        }
        if (_apply) {
            // Gives exactly 1 at the end and avoids dividing by a duration of zero.
            _apply(time >= Duration ? 1 : Evaluate(Curve, time / Duration));
        }
        for (const Child& child : Children) {
            // The callback of one child may end the whole sequence.
            if (!Ended) {
                child.Played->Seek(double(time) - child.Start);
            }
        }
        if (!Ended) {
            Invoke(Updated);
        }
    }

    /// Latest first, so that a property with several tweens ends at the start value of the earliest.
    void RewindChildren() {
        for (auto child = Children.rbegin(); child != Children.rend(); ++child) {
            Animation& played = *child->Played;
            played._finished = false;
            played._loop = 0;
            played.RewindChildren();
            // A child that was never shown has no start value to go back to.
            if (played._apply && played.Target.Lock()) {
                played._apply(0);
            }
        }
    }

    std::function<void(float)> _apply;
    int _loop = 0;
    bool _finished = false;
};

}  // namespace Detail

using Detail::Animation;

namespace {

struct PlayingAnimations {
    ~PlayingAnimations() {
        // A callback may hold a Tween of its own animation; clearing it breaks that circle, which
        // would otherwise keep both in memory.
        for (const auto& animation : Animations) {
            animation->Release();
        }
    }

    std::vector<std::shared_ptr<Animation>> Animations;
};

std::vector<std::shared_ptr<Animation>>& Playing() {
    return Registry::Get<PlayingAnimations>().Animations;
}

/// True when the animation is over.
bool Advance(Animation& animation, float seconds) {
    // Without its target the animation ends, and `Completed` is not called.
    if (!animation.Target.Lock()) {
        return true;
    }
    if (animation.Paused) {
        return false;
    }
    // The frame time had passed before an animation made in this frame existed.
    if (animation.Frame != Time::FrameCount()) {
        animation.Elapsed += seconds;
    }
    // Stays true when an exception cuts Seek short, so a failing animation ends instead of failing
    // in each frame.
    bool over = true;
    Log::Guard([&] { over = animation.Seek(animation.Elapsed); });
    return over;
}

}  // namespace

Tween::Tween(std::shared_ptr<Animation> animation) : _animation(std::move(animation)) {
    Playing().push_back(_animation);
}

Tween Tween::Custom(Object& target, float seconds, std::function<std::function<void(float)>()> begin) {
    Tween tween(std::make_shared<Animation>(target, seconds));
    tween._animation->Begin = std::move(begin);
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    _animation->Curve = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    _animation->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    _animation->Loops = count;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    _animation->Updated = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    _animation->Completed = std::move(action);
    return *this;
}

Tween Tween::Pause() const {
    if (_animation) {
        _animation->Paused = true;
    }
    return *this;
}

Tween Tween::Play() const {
    if (_animation) {
        _animation->Paused = false;
    }
    return *this;
}

bool Tween::IsActive() const {
    return _animation && !_animation->Ended && _animation->Target.Lock();
}

void Tween::Kill() const {
    // The copy keeps the animation in memory while resumed flows may drop this Tween.
    if (const auto animation = _animation) {
        animation->End();
    }
}

Task<> Tween::Completion() const {
    return _animation ? _animation->Done.GetTask() : Task<>();
}

void Tween::KillAllOf(const Object& target) {
    // Walks a copy, since ending an animation can resume flows that start new ones. Children of a
    // sequence are left to it.
    for (const auto& animation : std::vector(Playing())) {
        if (!animation->InSequence && animation->Target.Lock().Get() == &target) {
            animation->End();
        }
    }
}

void Tween::AdvanceAll(float seconds) {
    auto& playing = Playing();
    // Only those that exist now: callbacks and resumed flows add more, and could go on doing so for ever.
    for (std::size_t index = 0, count = playing.size(); index < count; ++index) {
        // A copy again, because a callback that adds a tween can move the vector's contents.
        const std::shared_ptr<Animation> animation = playing[index];
        if (!animation->InSequence && !animation->Ended && Advance(*animation, seconds)) {
            animation->End();
        }
    }
    // The list is emptied first, so tweens started during a release land in the new one. Children
    // of a sequence leave the list here and live on through their parent.
    for (const auto& animation : std::exchange(playing, {})) {
        if (animation->Ended) {
            animation->Release();
        } else if (!animation->InSequence) {
            playing.push_back(animation);
        }
    }
}

Sequence::Sequence(Object& owner) : Tween(std::make_shared<Animation>(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(_animation->Duration, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    _animation->Duration += seconds;
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    Animation& child = *tween._animation;
    child.InSequence = true;
    auto& children = _animation->Children;
    // Keeps the children sorted by start. Equal starts stay in the order of insertion, so the
    // later one is applied last.
    const auto later = std::ranges::upper_bound(children, time, {}, &Animation::Child::Start);
    children.insert(later, {time, tween._animation});
    // The child's length is read now, so its delay, loops and duration must be set before it is
    // inserted. At time 1, a delay of 0.5 and 3 loops of 2 s reach to 7.5. Endless loops count as
    // one.
    _animation->Duration =
        std::max(_animation->Duration, time + child.Delay + child.Duration * std::max(child.Loops, 1));
    return *this;
}

Sequence Sequence::InsertCallback(float time, Action action) const {
    // A callback is a child of zero length that completes as soon as it is reached. The owner must
    // still exist here.
    return Insert(time, Custom(*_animation->Target.Lock(), 0, nullptr).OnComplete(std::move(action)));
}

}  // namespace Velloran
