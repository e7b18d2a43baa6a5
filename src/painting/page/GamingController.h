#pragma once

#include <memory>

#include "app/timing/ScheduleTask.h"
#include "app/ui/UIBaseController.h"
#include "painting/hints/GamingHints.h"
#include "painting/page/GamingBanner.h"
#include "painting/page/GamingBrush.h"
#include "painting/view/GamingZoomFeedback.h"

namespace Velloran {

/// The life of the painting page: it is built for the loaded picture, shown, saved on time, and left or completed. What
/// happens on it belongs to its parts. It destroys itself when it closes. Main thread only.
class GamingController : public CompUIBase {
public:
    struct Parts {
        Handle<CanvasGroup> Group;
        Handle<Button> Close;
        Handle<Button> Debug;
        Handle<GamingScrollController> View;
        Handle<GamingAreasRenderer> Areas;
        Handle<GamingZoomFeedback> Zoom;
        Handle<GamingGroupListController> Strip;
        Handle<GamingBrush> Brush;
        Handle<GamingHints> Hints;
        Handle<GamingBanner> Banner;
    };

    explicit GamingController(Parts parts) : _parts(std::move(parts)) {}

    /// Runs the first callback once the page is on the screen. A build that fails sets the load status instead.
    Task<> Show(std::vector<Action> callbacks) override;
    Task<> Hide(Action callback) override;
    void Back() override;

    /// The numbers are showing, and the page is not leaving.
    bool IsReady() const { return _pageShowed && !_pageHiding; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void OnUpdate() override;

    Task<> ShowGame();
    Task<> StartPaintingCore();
    void RegisterTasks();
    void OnBuildFailed(const std::string& reason);
    Task<> DelayInit();

    void GamingProgressCheck();
    Task<> GamingCompleteCheck();
    Task<> LevelGame(bool completed);
    void DestroyGaming(bool isFinish);
    void Clear();

    Parts _parts;
    std::vector<std::shared_ptr<ScheduleTask>> _tasks;
    bool _showStarted = false;
    bool _loadingCompleted = false;
    bool _delayInitStarted = false;
    bool _pageShowed = false;
    bool _pageHiding = false;
};

/// The template "UI/Game".
void BuildGamingPage(Node& root);

}  // namespace Velloran
