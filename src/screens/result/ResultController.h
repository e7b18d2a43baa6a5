#pragma once

#include <string>
#include <string_view>

#include "app/ui/UIBaseController.h"
#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "painting/render/GamingAreasRenderer.h"
#include "painting/works/LevelData.h"
#include "screens/result/Replay.h"

namespace Velloran {

class GamingModel;
class GamingSystem;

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
        /// Restart and delete, likewise.
        Handle<CanvasGroup> Tools;
        /// Takes the place of the actions when the picture does not load.
        Handle<Node> Failed;
        Handle<Text> PlayCaption;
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

    /// The line under the picture: the caption without its last character (its colon), and then the number in colour.
    static std::string PiecesLine(std::string_view caption, std::size_t areaCount);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Task<> TryShowResult();
    void ShowFailure();
    void ShowInfo();
    Task<> InitPlayback(bool needCreateResult);
    void AddWatermark(const RenderTexture& image) const;
    void ShowPlaying(bool playing);
    bool CheckResultTexture() const;

    void OnClickReplay();
    Task<> OnClickShare();
    Task<> OnClickSave();
    void OnClickWatermark();
    void RemoveWatermarkShow();
    void RemoveWatermark(const LevelDataPtr& level);
    void OnClickDelete();
    void OnClickRestart();
    void OnClickClose();
    /// The picture's progress is about to go, so nothing more is done with it. False when the page has let go of the
    /// picture already: a dialog can outlive it, and by then the current picture may be another.
    bool Retire();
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
