#pragma once

#include <optional>
#include <string>

#include "painting/hints/GamingDoubleADController.h"
#include "painting/page/GamingBrush.h"
#include "painting/render/SingleMeshNumberRenderer.h"

namespace Velloran {

/// The helps of the painting page: the hint button, the treasure chest, the offer of two hints, and the tutorial's way
/// to the next area. A reward goes to `PlayerModel`, so it survives the page. Main thread only.
class GamingHints : public Component {
public:
    struct Parts {
        Handle<Button> HintButton;
        // One of these two badges shows.
        Handle<Node> CountBadge;
        Handle<Node> AdBadge;
        Handle<Text> Count;
        Handle<GamingBrush> Brush;
        Handle<GamingScrollController> View;
        Handle<SingleMeshNumberRenderer> Numbers;
        Handle<GamingGroupListController> Strip;
        Handle<GamingProgressController> Progress;
        Handle<GamingDoubleADController> Offer;
        Handle<CompGamingGuide> Guide;
    };

    explicit GamingHints(Parts parts) : _parts(std::move(parts)) {}

    /// Refreshes the hint button.
    void UpdateItems();
    void InitTreasure();
    void EnterGuide();
    /// After every fill.
    void GamingTreasureCheck();
    /// Every second.
    void CheckDoubleAD();
    /// The page is leaving: the offer and the tutorial end.
    void Release();

protected:
    void OnCreate() override;

private:
    Task<> OnClickItemTips();
    void UseHint();
    Task<> OnDoubleADTriggered();
    /// Saves the work, shows a rewarded ad, and tells whether the reward was earned.
    Task<bool> WatchAd(std::string placement);
    static Task<> GrantHints(int count, std::string type);

    /// Starts the glide to the selected group's first unfilled area, and gives the view's target.
    std::optional<Vec2> FocusToNextArea();
    void ScrollToAreaAndShowHand();
    void OnGroupSelected(int index, eGroupClickType type);

    Parts _parts;
    /// The chest was offered, or is not to be, during this visit.
    bool _treasureShowed = true;
    bool _adRunning = false;
};

}  // namespace Velloran
