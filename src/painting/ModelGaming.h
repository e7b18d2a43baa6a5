#pragma once

#include <memory>
#include <optional>

#include "app/Singleton.h"
#include "engine/async/Waits.h"
#include "engine/core/Signal.h"
#include "painting/OperationRecord.h"

namespace Velloran {

/// What a save of the painting writes.
struct SaveOptions {
    bool Thumbnail = true;
    /// The thumbnail's file is written before the call returns.
    bool Immediate = false;
    /// Asked for by the painting page, which tells the player when the thumbnail could not be made.
    bool ByPage = false;
};

/// What surrounds the painting page and outlives it: opening it, saving its fills, and tearing it down for the time of
/// a rewarded ad on a device with little memory. Main thread only.
class ModelGaming : public QSingleton<ModelGaming> {
public:
    /// A load is running; no other starts meanwhile.
    bool LoadLeveling = false;

    // While one of these three is set the page is half built, and is not torn down.
    bool GamingLoading = false;
    bool IsDelayIniting = false;
    bool IsGamingAreaInit = false;

    /// The page is being rebuilt after a teardown.
    bool IsShowGamingAsync = false;
    /// The history of the page that is open, or was last.
    std::shared_ptr<OperationRecord> CurOperationRecord;

    LevelDataPtr CurrentLevelData() const;
    bool IsGuide() const;

    // Opening and closing.

    void EnterGamingAndLoadingByLevelDataAsync(const LevelDataPtr& level);
    /// Shows the painting page for the loaded picture; it runs `onCompleted` once it is on the screen.
    void OpenGaming(Action onCompleted);
    /// Saves and removes an open or torn-down painting page, without its slide, in favour of the home page.
    void CloseGamingAtOnce();

    // Saving.

    /// After every fill.
    void SetProgressUpdate();
    /// Every frame: saves once the player has rested for a moment.
    void CheckWriteProgress();
    bool IsProgressDirty() const { return _progressDirty; }
    /// Saves without waiting, if a fill is not yet saved.
    void SaveIfDirty(SaveOptions options = {});
    /// The fills are filed, and the thumbnail is rendered, before the first wait. A write that fails leaves the
    /// progress marked as unsaved.
    Task<> GameProgressSave(SaveOptions options = {});
    void ApplicationQuit();
    /// Forgets the unsaved mark.
    void Clear() { _progressDirty = false; }

    // Teardown and rebuild.

    bool IsNeedHide() const { return !GamingLoading && !IsDelayIniting && !IsGamingAreaInit; }
    /// The player is painting, but the page is torn down.
    bool IsNeedShowGaming() const;
    Task<> HideGamingAsync();
    Task<> ShowGamingAsync();
    Task<> CheckLowMemoryDestroyGamingAsync() { return HideGamingAsync(); }
    void CheckAndLowMemoryShowGaming() { ShowGamingAsync(); }

private:
    Task<> SaveThumbnail(std::shared_ptr<OperationRecord> record, SaveOptions options);

    bool _progressDirty = false;
    /// In real seconds, which a change of the wall clock does not disturb. Empty once the rest after that fill has had
    /// its save, so that a failing disk is not tried on every frame.
    std::optional<double> _lastProgressTime;
    CancellationToken _rebuildAbort;
};

}  // namespace Velloran
