#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// What the player does with a full-screen placeholder.
struct PlaceholderEvents {
    Action Clicked;
    /// Given for a rewarded ad, which counts down to it.
    Action WatchedToEnd;
    Action Closed;
};

inline constexpr float PlaceholderRewardSeconds = 5;

/// Shows the root "PlaceholderAd", which can be closed at any time.
void OpenPlaceholderAd(const PlaceholderEvents& events);

/// The strip along the bottom of the screen's safe area, on the root "PlaceholderBanner". Main thread only.
class PlaceholderBanner : public Component {
public:
    /// In units of the ad canvas.
    static constexpr float Height = 100;
    static constexpr float RefreshSeconds = 30;

    /// It starts hidden.
    static PlaceholderBanner& Create(Color background);

    Signal<> Clicked;
    /// The ad has had its time, or the screen has another size.
    Signal<> Expired;

    bool IsShown() const { return _strip->ActiveSelf(); }
    void SetShown(bool shown) { _strip->SetActive(shown); }
    /// Once it holds an ad, its time runs only while it shows.
    bool HasAd = false;

private:
    void OnUpdate() override;

    Handle<Node> _strip;
    Vec2i _screenSize{0, 0};
    float _secondsLeft = RefreshSeconds;
};

}  // namespace Velloran
