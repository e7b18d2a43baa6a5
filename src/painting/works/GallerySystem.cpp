/*
 * Loads the works file at start-up, hands the result to the shared model and writes the model back
 * whenever a save is asked for. A single loop does the writing: callers get a task for the next
 * write, and requests that arrive meanwhile wait for the following round. Loading has to finish
 * before a picture is filed or a write begins, and a file that could not be read is moved aside
 * before it can be replaced.
 */
#include "painting/works/GallerySystem.h"

#include "app/MainBus.h"
#include "app/state/ConfigModel.h"
#include "app/util/FileUtil.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "painting/works/WorksFile.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

Result<UserPlayedData> ReadWorks(const Path& file) {
    const Result<std::optional<Bytes>> read = UtilFile::ReadAllBytes(file);
    if (!read) {
        return Failure{read.Error()};
    }
    // A read that succeeds without bytes means empty works, not damage, so nothing is moved aside.
    return *read ? WorksFile::Decode(**read) : UserPlayedData();
}

}  // namespace

GalleryModel& GallerySystem::Model() {
    return MainBus::Get<GalleryModel>();
}

Path GallerySystem::GalleryDataPath() {
    return ConfigModel::UserDataPath() / GalleryDataSaveName;
}

Task<> GallerySystem::AsyncInit() {
    // A finished picture is never saved again, so after a failure these may be its last chances.
    Application::Instance().PauseChanged.ConnectForever([this](bool /*paused*/) { RepeatFailedSave(); });
    Application::Instance().Quitting.ConnectForever([this] { RepeatFailedSave(); });
    return Task<>::Deferred([this] { return LoadGalleryData(); });
}

Task<> GallerySystem::LoadGalleryData() {
    const Path file = GalleryDataPath();
    if (Result<UserPlayedData> works = co_await RunInOrder(file, [file] { return ReadWorks(file); })) {
        Model().InitGalleryData(std::move(*works));
    } else {
        Log::Error("The works file cannot be used: {}", works.Error());
        _damagedFileInPlace = true;
        (void)co_await KeepDamagedFileAside();
    }
    // Completes after a failed load too, or the saves that wait for it would never go on.
    _loaded.Complete();
}

Task<Status> GallerySystem::KeepDamagedFileAside() {
    const Path file = GalleryDataPath();
    const Result<Path> aside = co_await RunInOrder(file, [file] { return FileSystem::Instance().KeepAside(file); });
    // A failed move matters only while the file still exists; otherwise the flag is cleared and
    // saving can go on.
    if (aside) {
        Log::Warning("The works file was kept as {}", aside->string());
    } else if (FileSystem::Instance().Exists(file)) {
        Log::Error("{}", aside.Error());
        co_return Failure{aside.Error()};
    }
    _damagedFileInPlace = false;
    co_return {};
}

Task<bool> GallerySystem::CheckAndSaveLevel(LevelDataPtr level) {
    // Loading replaces the model's whole contents, so a picture filed earlier would be lost.
    co_await Loaded();
    Model().UpdateLevel(level);
    Log::Guard([this] { Invoke(_onGalleryDataChanged); });
    co_return co_await SaveGalleryData();
}

Task<bool> GallerySystem::SaveGalleryData() {
    if (!_nextWrite) {
        _nextWrite.emplace();
    }
    // Taken before the loop starts, because the loop may empty `_nextWrite` at once.
    Task<bool> written = _nextWrite->GetTask();
    if (!_gallerySaving) {
        WriteWhileAsked();
    }
    return written;
}

void GallerySystem::RepeatFailedSave() {
    if (_lastWriteFailed) {
        SaveGalleryData();
    }
}

Task<> GallerySystem::WriteWhileAsked() {
    _gallerySaving = true;
    co_await Loaded();
    // Emptying `_nextWrite` before the write makes a request during it open a new source, and so
    // another round. Three such requests share that one round.
    while (const std::optional<TaskSource<bool>> waiting = std::exchange(_nextWrite, std::nullopt)) {
        const Status written = co_await Write();
        _lastWriteFailed = !written;
        if (!written) {
            EventTracker::SaveError(written.Error());
        }
        waiting->Complete(static_cast<bool>(written));
    }
    _gallerySaving = false;
}

Task<Status> GallerySystem::Write() {
    // An exception becomes a failed status; if it ended the loop, `_gallerySaving` would stay set
    // and the callers would wait forever.
    try {
        if (_damagedFileInPlace) {
            if (Status moved = co_await KeepDamagedFileAside(); !moved) {
                co_return moved;
            }
        }
        co_return co_await FileUtil::TrySaveFile(GalleryDataPath(), WorksFile::Encode(Model().GetUserPlayedData()));
    } catch (const std::exception& exception) {
        co_return Failure{exception.what()};
    }
}

}  // namespace Velloran
