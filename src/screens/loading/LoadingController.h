#pragma once

#include "app/timing/CompStopwatch.h"
#include "app/ui/UIBaseController.h"
#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

class GamingModel;

/// Covers the screen while the picture of `ModelLoading` is prepared, and then hands over to the painting page. It only
/// watches the load, through `GamingModel`; the bar's progress is made up. Owned by the popup layer, and destroys
/// itself when it goes. Main thread only.
class LoadingController : public UIBaseController {
public:
    /// At the hand-over the thumbnail grows by this much, to the size of the picture on the painting page.
    static constexpr float ScaleTarget = 1.3f;

    struct Parts {
        Handle<CanvasGroup> Page;
        Handle<CanvasGroup> Loading;
        Handle<CanvasGroup> Progress;
        Handle<CanvasGroup> LoadingLong;
        Handle<CanvasGroup> Failed;
        Handle<Image> Background;
        Handle<Node> ThumbFrame;
        Handle<CanvasGroup> ThumbBackground;
        Handle<RawImage> Thumb;
        Handle<Image> Bar;
        Handle<Text> Percent;
        Handle<Text> Author;
        Handle<Button> Close;
        Handle<Button> Retry;
    };

    explicit LoadingController(Parts parts);

    /// The first callback runs when the page has slid in.
    Task<> Show(std::vector<Action> callbacks) override;
    /// Gives up the load and returns to the home page. Dropped while the page is coming or going.
    Task<> Hide(Action callback) override;
    void Back() override { OnClickClose(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Task<> LoadThumbAsync();
    void ShowThumb();
    void ShowAuthor();
    void ResetLoading(bool immediate);
    void SetProgressCurrent(float percent);
    void AdvanceProgress(float seconds);
    void ShowFailure();
    void SetCanvasFailedShow();
    void SetCanvasFailedHide(bool immediate);

    void StartHideInGame();
    Task<> HideInGame();
    Task<> SlideOut(Action callback);
    void OnClickClose();
    void OnClickRetry();

    bool IsOpen() const { return IsActiveAndEnabled() && _pageShowed && !_pageHiding; }

    Parts _parts;
    GamingModel& _gamingModel;
    ThumbnailReference _thumbnail;
    CompStopwatch _stopwatchShowed;
    /// In percent, and percent a second.
    float _progressCurrent = 0;
    float _progressSpeed = 0;
    /// Seconds that the bar has run since the last reset.
    float _loadingTimer = 0;
    /// The painting page was asked for, or the load given up.
    bool _loadingStop = false;
    bool _loadingError = false;
    bool _loadingLongTime = false;
    bool _pageShowed = false;
    bool _pageHiding = false;
};

void BuildLoadingPage(Node& root);

}  // namespace Velloran
