#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/ui/CompBase.h"
#include "app/ui/PageType.h"
#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// One picture in a grid: its thumbnail, marks and progress. It reports the picture once it has been seen, and opens
/// it on a tap. It holds one reference on the thumbnail. Owned by its grid, which reuses it. Main thread only.
class LevelItemController : public CompBase {
public:
    struct Parts {
        Handle<Button> Tap;
        Handle<RawImage> Picture;
        Handle<Node> Loading;
        Handle<Node> Failed;
        Handle<Image> TagPill;
        Handle<Text> TagText;
        Handle<Node> Lock;
        Handle<Node> RateCompleted;
        Handle<Node> RateBackground;
        Handle<Image> RateBar;
        Handle<Text> RateText;
        Handle<Node> Date;
        Handle<Text> DateText;
    };

    /// Whether a tile that reaches from `top` to `bottom`, counted down from the top of its grid's content, is wholly
    /// in view.
    using ExposureTest = std::function<bool(int top, int bottom)>;

    explicit LevelItemController(Parts parts) : _parts(std::move(parts)) {}

    /// `category` and `index` say, for the events, where the tile sits. Without `isShowing` nothing is reported as
    /// seen.
    void ShowItem(const LevelDataPtr& levelData, ShowInPage page, std::string category, int index,
                  ExposureTest isShowing);
    /// Null before the first `ShowItem`.
    const LevelDataPtr& Level() const { return _levelData; }

    // For a tile that shows a picture.

    /// Redraws the lock and the progress.
    void UpdateLevelStatus();
    /// The same, and takes the thumbnail anew.
    void UpdateOnLevelDataChanged();
    void ForceUpdateThumbnail();
    /// Asks again for a thumbnail whose load was cancelled.
    void ThumbLoadTest();

private:
    void OnCreate() override;
    void OnEnable() override { Redraw(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { _thumbnail.Reset(); }

    void OnRefreshLevel(const std::string& uuid);
    void Redraw();
    void UpdateDisplayInLibrary();
    void UpdateDisplayInDaily();
    Task<> SetThumbnail();
    void SetTagsTexture(LevelTagType tag);
    void UpdateUnlockStatus();
    void UpdateProgress();
    void UpdateDate();

    void CheckExposure();
    void EventTrackExposed() const;
    void OnClick();

    Parts _parts;
    LevelDataPtr _levelData;
    ThumbnailReference _thumbnail;
    /// Counts the requests for the thumbnail, of which only the latest may show its outcome.
    int _thumbnailRequest = 0;
    ShowInPage _showInPage = ShowInPage::Library;
    std::string _category;
    int _index = 0;
    ExposureTest _isShowing;
    float _timerUpdateFast = 0;
    /// Whole seconds since the app started, at which the tile came into view; 0 while it is out of view.
    std::int64_t _exposeStartTime = 0;
};

/// Makes a square cell of a grid a tile.
void BuildLevelItem(Node& root);
/// Makes a cell, as wide as its grid, the tile of today's picture.
void BuildTodayItem(Node& root);

/// Between a cell's edge and the card in it.
inline constexpr float TileInset = 12;

}  // namespace Velloran
