#pragma once

#include <string>

#include "app/ui/UIBaseController.h"
#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "painting/render/GamingAreasRenderer.h"
#include "screens/result/Replay.h"

namespace Velloran {

class GamingModel;
class GamingSystem;
struct LevelData;

/// Shows the current picture finished, replays it, and offers to save, share, restart or delete it. The picture is
/// either still loaded from the painting page, or loads while the page waits. Owned by the popup layer, and destroys
/// itself when it goes. Main thread only.
class ResultController : public UIBaseController {
public:
    static constexpr Vec2 RenderSize{595, 595};

    struct Parts {
        Handle<GamingAreasRenderer> Renderer;
        Handle<RawImage> Outline;
        /// Lies over the two above.
        Handle<RawImage> Finished;
        Handle<Replay> Playback;
        Handle<Text> AreaCount;
        /// Shown while the picture loads.
        Handle<Node> Waiting;
        /// Replay, save and share, which are faint until the result is ready.
        Handle<CanvasGroup> Actions;
        Handle<Node> IconPlaying;
        Handle<Node> IconStop;
        Handle<Button> Close;
        Handle<Button> Play;
        Handle<Button> Delete;
        Handle<Button> Share;
        Handle<Button> Save;
        Handle<Button> Restart;
        Handle<Button> Watermark;
    };

    explicit ResultController(Parts parts);

    /// The first callback runs when the page has faded in, the second when it has gone.
    Task<> Show(std::vector<Action> callbacks) override;
    /// Returns to the home page and frees the picture. Dropped while the page is coming or going.
    Task<> Hide(Action callback) override;
    void Back() override { OnClickClose(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Task<> TryShowResult();
    void ShowInfo();
    Task<> InitPlayback(bool needCreateResult);
    void AddWatermark(const RenderTexture& image) const;
    void ShowPlaying(bool playing);
    bool CheckResultTexture() const;

    void OnClickReplay();
    Task<> OnClickShare();
    Task<> OnClickSave();
    void OnClickWatermark();
    void RemoveWatermark();
    void OnClickDelete();
    void OnClickRestart();
    void OnClickClose();
    /// The picture's progress is about to go, so nothing more is done with it.
    void Retire();
    Task<> SlideOut(Action callback);

    LevelData& Level() const;

    Parts _parts;
    GamingModel& _gamingModel;
    GamingSystem& _gamingSystem;
    ThumbnailReference _thumbnail;
    MaterialHolder _dataWatermark;
    Action _actionHide;
    bool _pageShowed = false;
    bool _pageHiding = false;
    /// The result is ready, and the buttons work.
    bool _resultLoadCompleted = false;
    bool _imageSaving = false;
    bool _imageSharing = false;
};

void BuildResultPage(Node& root);

}  // namespace Velloran
