#pragma once

#include <memory>
#include <string>

#include "app/BaseModel.h"
#include "app/graphics/GraphicsMgrs.h"
#include "app/ui/PageType.h"
#include "painting/load/LevelLayout.h"
#include "painting/render/GamingRenderConfig.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// The one picture that is being opened, painted or shown as a result. Owned by `MainBus`. Main thread only.
class GamingModel : public BaseModel {
public:
    /// Null until a picture was opened; after that it is never cleared.
    LevelDataPtr CurrentLevelData;
    std::string LevelUuid() const { return CurrentLevelData ? CurrentLevelData->LevelUuid : ""; }

    // What a load leaves here. The layers last until `GamingSystem::ClearLevelMemory`.

    /// Each load replaces it, so a view that points into it holds it too. Never null.
    std::shared_ptr<LevelLayout> Layout = std::make_shared<LevelLayout>();
    LevelAreaMap& LevelAreas() const { return Layout->Areas; }
    std::vector<LevelGroupData>& LevelGroups() const { return Layout->Groups; }

    RenderTextureHolder DataRTOutline;
    /// Only for a picture with coloured artwork.
    RenderTextureHolder DataRTColor;
    RenderTextureHolder DataRTResult;
    TexturePtr TextureStencil;
    std::shared_ptr<const Bitmap> LevelStencils;
    RenderTexturePtr TextureOutline() const { return DataRTOutline ? DataRTOutline->Obj : nullptr; }
    RenderTexturePtr TextureColored() const { return DataRTColor ? DataRTColor->Obj : nullptr; }
    RenderTexturePtr TextureResult() const { return DataRTResult ? DataRTResult->Obj : nullptr; }

    Velloran::GamingRenderConfig GamingRenderConfig;
    /// The picture's size on the painting page, in the units of its meshes.
    Vec2 RendererSize{0, 0};

    // The load. Readers poll.

    LevelLoadStatus LoadStatus() const { return _levelLoadStatus; }
    const std::string& LoadError() const { return _loadError; }
    void SetLoadStatus(LevelLoadStatus status, std::string error = {});
    /// The picture's files are on the device.
    bool LocalFile = false;
    /// The loading page may still be closed.
    bool Cancelable = false;

    // The way in.

    Velloran::EntryStyle EntryStyle = Velloran::EntryStyle::Loading;
    ShowInPage OpenFromPage = ShowInPage::Library;
    std::string OpenFromCategory;
    /// The tile's position in its list; -1 for a deep link.
    int LevelItemIndex = 0;

    // Reasons for picture tiles to ignore a tap.

    /// A page is on its way out and will free the level's memory.
    bool DataCleaning = false;
    bool LevelItemClickProtect = false;
    /// Seconds still to go after a list scrolled fast.
    float LevelItemScrollFrameProtect = 0;

    // Counters of the painting page. Times are in seconds; the `Single` ones count one visit.

    int RealGamePaintTime = 0;
    int SingleGamePaintAreas = 0;
    int SingleGamePaintTime = 0;
    int SinglePlayerIdleTimer = 0;
    int SingleDoubleADShowTime = 0;
    int SingleUseTipsCount = 0;
    void ResetTempData();

    /// An estimate of the picture's texture memory in megabytes.
    float DebugGetUsageRam() const;

private:
    LevelLoadStatus _levelLoadStatus = LevelLoadStatus::Idle;
    std::string _loadError;
};

}  // namespace Velloran
