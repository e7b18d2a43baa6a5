#pragma once

#include <cstdint>
#include <string>

#include "app/BaseSystem.h"
#include "app/ui/PageType.h"
#include "engine/async/Waits.h"
#include "engine/core/Signal.h"
#include "engine/gfx/RenderTexture.h"
#include "painting/works/LevelData.h"

namespace Velloran {

class GamingAreasRenderer;
class OperationRecord;

/// What can happen to a picture: it is opened, loaded into `GamingModel`, saved, restarted, deleted and freed. Owned by
/// `MainBus`. Main thread only.
class GamingSystem : public BaseSystem {
public:
    /// Left here by the painting page: its deferred set-up, to `Invoke` once nothing covers the page.
    Action GamingDelayInit;

    // Opening.

    /// Leads a tapped picture to the result page, the continue dialog or the painting page. `index` is the tile's
    /// position in its list.
    void OnClickLevelItem(const LevelDataPtr& tapped, ShowInPage fromPage, const std::string& category, int index);
    /// The result page's callback hides the home page and runs `onLoadAsync`.
    void LoadAndEnterResult(Action onLoadAsync);
    void EnterContinue(Action onContinue, Action onLoadAsync);
    /// Opens the painting page at once when the picture is still loaded; else loads it behind the loading page.
    void LoadAndEnterGame(const LevelDataPtr& level);

    // Loading, one picture at a time. The outcome is `GamingModel::LoadStatus`.

    void LoadLevelAlways(const LevelDataPtr& level);
    /// Does nothing while another load runs.
    Task<> LoadLevelCheckState(LevelDataPtr level);
    /// Does nothing while a load runs.
    void OnRetryLoading();
    /// The running load ends at its next step and changes nothing more. Another may start at once.
    void AbortLoad();

    // Saving.

    /// These give whether the works reached the disk.
    Task<bool> SaveLevelData(const OperationRecord& record);
    /// Stores the current picture as it is.
    Task<bool> SaveLevelDataInResult();
    Task<> UpdateThumbnail(RenderTexturePtr texture, bool immediate);

    // The result image.

    /// Renders the finished picture into a new `GamingModel::TextureResult`, leaving every area of `renderer` filled.
    /// It binds `GameResultCloner` by itself.
    void CreateResultTexture(GamingAreasRenderer& renderer);
    void ClearLevelResult();

    // Ending.

    /// Frees the layers. With `leave`, a running load is given up too and the status becomes `Idle`.
    void ClearLevelMemory(bool leave);
    /// Wipes the progress and opens the picture again; `callback` lets the calling page hide.
    void RestartLevel(const Action& callback);
    /// Deletes the work with its files, then runs `callback`.
    Task<> DeleteLevel(Action callback);
    void ClearLevelRecord();

private:
    void MakeCurrent(const LevelDataPtr& level);
    void EnterGameDirectly();

    CancellationToken _loadAbort;
};

}  // namespace Velloran
