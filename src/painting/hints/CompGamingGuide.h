#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

namespace Velloran {

/// `One` is the tutorial of a first picture, `Two` the light one for everybody else.
enum class eGuideType { None, One, Two };

/// The painting page's tutorial: a hand, a note at the top, and one at the bottom that asks for a colour. When remote
/// configuration switches it off, it shows nothing. Its timers end when its node is deactivated. Main thread only.
class CompGamingGuide : public Component {
public:
    struct Parts {
        Handle<Node> Up;
        Handle<Text> UpText;
        Handle<Node> Bottom;
        Handle<Node> Hand;
    };

    explicit CompGamingGuide(Parts parts) : _parts(std::move(parts)) {}

    eGuideType GuideType() const { return _guideType; }
    /// Chooses the tutorial. The first picture's begins a moment later: with `showArea` when a group is selected.
    void CheckAndEnterGuide(bool isSelectGroup, Action showArea);

    void ShowHand();
    /// Once the player has acted on the hand, it does not come back.
    void HideHand();
    /// The player touched the picture.
    void ClickOutsideGroupFont(bool isSelectGroup);
    /// Something needed a colour, and none is selected.
    void CheckTwoGuide();
    void ClearBottomText();
    /// The player made a long touch.
    void CheckLongText();
    /// The player asked for a hint that is in view already.
    void ClickItem();

protected:
    void OnCreate() override;

private:
    static bool IsOpenGuideEnable();
    static bool IsNeedOneGuide();

    void ShowBottomText();
    void ShowUpText(const std::string& text);
    /// Replaces what `timer` was waiting for.
    void After(Task<>& timer, double seconds, Action action);

    Parts _parts;
    eGuideType _guideType = eGuideType::None;
    bool _isNeedTwoGuide = true;
    bool _bottomTextSeen = false;
    bool _isFinished = false;
    Task<> _timerShowText;
    Task<> _timerMoveToArea;
    Task<> _timerHideUpText;
    Task<> _timerHideBottomText;
};

}  // namespace Velloran
