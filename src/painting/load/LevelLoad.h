#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/graphics/RTConfig.h"
#include "app/timing/CompStopwatch.h"
#include "app/util/DebugLogger.h"
#include "engine/async/Waits.h"
#include "painting/load/PictureFiles.h"

namespace Velloran {

class GamingModel;

/// One load of a picture into `GamingModel`: fetch and unpack what is missing, parse, decode, replay the saved fills.
/// Once `abort` is cancelled it changes nothing more. Owned by the flow that awaits `Run`. Main thread only.
class LevelLoad {
public:
    LevelLoad(LevelDataPtr level, CancellationToken abort);

    /// Sets the load status, unless it was aborted.
    Task<> Run();

private:
    Task<> LoadLevel();
    Task<> FetchPackage();
    Task<> LoadLevelAsync();
    Task<> AsyncParseMeta();
    Task<> LoadOutline();
    Task<> LoadStencil();
    Task<> LoadColored();
    /// Null when the layer cannot be used or is no longer wanted.
    Task<std::shared_ptr<Bitmap>> DecodeLayer(Path file, PixelFormat format = PixelFormat::RGBA32);
    void ReplaySavedFills();
    void InitGamingConfig();

    void Fail(std::string text, LevelLoadStatus status = LevelLoadStatus::FileFailed);
    bool IsOver() const { return _abort.IsCancelled() || _failure; }

    struct LoadFailure {
        LevelLoadStatus Status;
        std::string Text;
    };

    GamingModel& _model;
    LevelDataPtr _level;
    CancellationToken _abort;
    PictureFiles _files;
    std::optional<LoadFailure> _failure;
    CompStopwatch _download;
    CompStopwatch _unzip;
    DebugLogger _logger{"GamingSystem"};
};

}  // namespace Velloran
