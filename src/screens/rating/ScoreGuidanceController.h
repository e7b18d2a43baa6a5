#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "screens/shared/PopupController.h"

namespace Velloran {

/// Asks the player for one to five stars; five lead on to the store. Its one callback runs when the prompt closes after
/// a rating.
class ScoreGuidanceController : public PopupController {
public:
    static constexpr int StarCount = 5;

    struct Star {
        Handle<Button> Target;
        Handle<Image> Lit;
    };
    using Stars = std::array<Star, StarCount>;

    ScoreGuidanceController(PopupWindow popup, Stars stars, Handle<Button> close);

    /// Reports what the player did.
    Task<> Hide(Action callback) override;
    /// Does nothing once a star was chosen: the prompt then closes by itself.
    void Back() override;

private:
    void OnCreate() override;
    void OnClickStar(int stars);
    Task<> StarAnimation(int stars);
    bool IsStarClicked() const { return _score > 0; }

    Stars _stars;
    Handle<Button> _buttonClose;
    int _score = 0;
    bool _goStore = false;
};

void BuildScoreGuidance(Node& root);

}  // namespace Velloran
