#pragma once

#include <optional>
#include <string>

#include "app/BaseSystem.h"
#include "engine/storage/FileSystem.h"
#include "painting/works/GalleryModel.h"

namespace Velloran {

/// Keeps the player's works on the disk: reads the works file at start-up and replaces it whole on every save. Owned by
/// `MainBus`. Main thread only.
class GallerySystem : public BaseSystem {
public:
    static constexpr char GalleryDataSaveName[] = "Gallery.save";

    Task<> AsyncInit() override;
    /// Completes once the works file was read. Until then the queries below know of no work.
    Task<> Loaded() const { return _loaded.GetTask(); }

    /// Gives true once the works, as they are now, are on the disk. A failure is reported, and the changes stay for
    /// the next save, which comes at the latest on pausing or quitting. Saves asked for during a write share one
    /// further write.
    Task<bool> SaveGalleryData();
    /// Files the picture, tells the listener and saves.
    Task<bool> CheckAndSaveLevel(LevelDataPtr level);
    /// The one listener that is told when a picture was filed.
    void SetGalleryDataChangedListener(Action listener) { _onGalleryDataChanged = std::move(listener); }

    void PreAddLevel(const LevelDataPtr& level) { Model().PreAddLevel(level); }
    LevelDataPtr TryGetLevelData(const std::string& uuid) const { return Model().GetLevelData(uuid); }
    LevelSaveData TryGetLevelSave(const std::string& uuid) const { return Model().GetLevelSaveData(uuid); }
    int GetGalleryInProgressCount() const { return static_cast<int>(Model().LevelInProgress().size()); }
    int GetGalleryCompletedCount() const { return static_cast<int>(Model().ListCompleted().size()); }
    LevelDataPtr GetGalleryInProgressByIndex(int index) const { return Model().GetGalleryInProgressByIndex(index); }
    LevelDataPtr GetGalleryCompletedByIndex(int index) const { return Model().GetGalleryCompletedByIndex(index); }

private:
    static GalleryModel& Model();
    static Path GalleryDataPath();

    Task<> LoadGalleryData();
    Task<Status> KeepDamagedFileAside();
    void RepeatFailedSave();
    Task<> WriteWhileAsked();
    Task<Status> Write();

    TaskSource<> _loaded;
    /// The file could not be read, and must be moved away before anything is written.
    bool _damagedFileInPlace = false;
    bool _gallerySaving = false;
    bool _lastWriteFailed = false;
    /// For those who wait for a write that has not begun.
    std::optional<TaskSource<bool>> _nextWrite;
    Action _onGalleryDataChanged;
};

}  // namespace Velloran
