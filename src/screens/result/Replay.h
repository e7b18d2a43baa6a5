#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/RawImage.h"

namespace Velloran {

class GamingAreasRenderer;

/// Paints the current picture again in the order the player did, while the finished image that lies over the renderer
/// is faded out. Owned by the result page. Main thread only.
class Replay : public Component {
public:
    Replay(Handle<GamingAreasRenderer> renderer, Handle<RawImage> finished);

    /// With whether it plays now.
    Signal<bool> PlayingChanged;

    bool IsPlaying() const { return _isPlaying; }
    /// A picture without a history replays nothing.
    Task<> Start();
    /// What was seen so far counts as watched, and the finished image fades back.
    void Stop() { SetPlaying(false); }
    /// Ends where it is, and does not count.
    void Abandon();

private:
    void SetPlaying(bool playing);
    Task<> FadeFinished(float alpha);

    Handle<GamingAreasRenderer> _renderer;
    Handle<RawImage> _finished;
    bool _isPlaying = false;
    /// The number of the one run that may go on.
    int _run = 0;
};

}  // namespace Velloran
