/*
 * Brings one picture from the cache or the network into `GamingModel`. `LoadLevel` makes sure that
 * the files are there, then starts four steps that read on the thread pool and store their results
 * in the model. `Fail` notes an error in `_failure` instead of returning it, and `IsOver` is asked
 * after a wait because an abort or a failure may have come meanwhile. `Run` turns the outcome into
 * one load status at the end.
 */
#include "painting/load/LevelLoad.h"

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/state/ConfigModel.h"
#include "app/state/GameSettings.h"
#include "app/util/AppUtil.h"
#include "app/util/FileUtil.h"
#include "app/util/UtilLog.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr int DownloadTimeoutSeconds = 60;

/// Nothing when the file is missing, unreadable or too large.
std::optional<Bytes> ReadPictureFile(const Path& file) {
    auto content = FileSystem::Instance().Read(file, PictureFiles::SizeLimit);
    return content ? std::move(*content) : std::nullopt;
}

Result<std::shared_ptr<LevelLayout>> ReadMeta(const Path& file) {
    const std::optional<Bytes> content = ReadPictureFile(file);
    return content ? ParseMeta(*content) : Failure{"Meta file not exist"};
}

/// A layer that keeps its size and colours goes straight into its texture, which spares the device a copy.
bool IsTakenAsItIs(const RTConfig& config) {
    return config.SizeScale == 1 && !config.Invert;
}

Result<std::shared_ptr<Bitmap>> ReadLayer(const Path& file, PixelFormat format) {
    const std::optional<Bytes> content = ReadPictureFile(file);
    if (!content) {
        return Failure{"AsyncCreateRTWebp is null"};
    }
    Result<Bitmap> pixels = ImageCodec::Decode(*content, format);
    if (!pixels) {
        return Failure{"LoadRGBAFromWebP is null"};
    }
    return std::make_shared<Bitmap>(std::move(*pixels));
}

// The direct way takes size and format from the bitmap and ignores `config.Format`, so the caller
// must already have decoded to the wanted format, as `LoadColored` does. Otherwise a plain texture
// goes to `GetRTObj` together with the config.
RenderTextureHolder ToRenderTexture(const Bitmap& pixels, const RTConfig& config) {
    if (!IsTakenAsItIs(config)) {
        return AppUtil::GetRTObj(Texture::Create(pixels), config);
    }
    RenderTextureHolder layer = RenderTextureMgr::Instance().Create(pixels.Width(), pixels.Height(), pixels.Format());
    layer->Obj->UploadRegion(0, 0, pixels);
    return layer;
}

}  // namespace

LevelLoad::LevelLoad(LevelDataPtr level, CancellationToken abort)
    : _model(MainBus::Get<GamingModel>()), _level(std::move(level)), _abort(std::move(abort)) {}

Task<> LevelLoad::Run() {
    try {
        co_await LoadLevel();
    } catch (const std::exception& exception) {
        _logger.LogError(exception.what());
        Fail(exception.what());
    }
    // The abort is asked first: an aborted load reports no status, even if it also failed.
    if (_abort.IsCancelled()) {
        _logger.Log("Loading Abort!");
    } else if (_failure) {
        _model.SetLoadStatus(_failure->Status, _failure->Text);
    } else {
        _logger.Log("level load completed");
        _model.LocalFile = true;
        _model.SetLoadStatus(LevelLoadStatus::Completed);
    }
}

Task<> LevelLoad::LoadLevel() {
    if (_model.DataCleaning) {
        co_await NextFrame();
        if (IsOver()) {
            co_return;
        }
    }
    _logger.Log("level is loading");
    _model.CurrentLevelData = _level;
    _model.Cancelable = true;
    const std::optional<PictureFiles> files = PictureFiles::Of(*_level);
    if (!files) {
        co_return Fail("level uuid not valid");
    }
    _files = *files;
    // `local` keeps the state from before any download and later decides whether the timings are
    // reported.
    const bool local = _model.LocalFile = static_cast<bool>(_files.CheckComplete());
    _logger.Log(local ? "level local exist:Yes" : "level local exist:false");
    if (!local) {
        co_await FetchPackage();
        if (IsOver()) {
            co_return;
        }
    }

    // The flag drops before the frame is given up, so that whatever runs in that frame sees it
    // already. The abort token is still obeyed afterwards.
    _model.Cancelable = false;
    co_await NextFrame();
    if (IsOver()) {
        co_return;
    }
    // By now the package is unpacked or was not needed, so nothing of a download has to be kept.
    FileUtil::TryDeleteFile(_files.Temporary);
    MainBus::Get<GamingSystem>().ClearLevelMemory(false);
    const double parseStart = Time::RealSeconds();
    co_await LoadLevelAsync();
    // Only an abort ends the load here. A failure has to go on to the clean-up below, so `IsOver`
    // would be the wrong question.
    if (_abort.IsCancelled()) {
        co_return;
    }
    const auto parse = static_cast<int>((Time::RealSeconds() - parseStart) * 1000);
    _logger.Log(fmt::format("Loading time:{}", parse));
    // Sent only after a download, and also when a step has failed. A download of 1200 ms, 300 ms
    // of unpacking and 0.5 s of parsing are reported as 1200, 300, 500 and a total of 2000.
    if (!local) {
        const auto download = static_cast<int>(_download.ElapsedMilliseconds());
        const auto unzip = static_cast<int>(_unzip.ElapsedMilliseconds());
        EventTracker::LoadLevelFirst(download, unzip, parse, download + unzip + parse);
    }
    if (_failure) {
        // Without the damaged files, the next attempt downloads the picture again.
        MainBus::Get<GamingSystem>().ClearLevelMemory(false);
        _model.LocalFile = false;
        co_await DeleteLocalZipFiles(_files);
        co_return;
    }
    ReplaySavedFills();
    InitGamingConfig();
}

Task<> LevelLoad::FetchPackage() {
    const auto request = std::make_shared<GetRequestConfig>();
    request->SetUrl(_level->LevelDataUrl);
    request->RetryTimes = 1;
    request->Timeout = DownloadTimeoutSeconds;
    _download.Start();
    std::optional<Bytes> package = co_await MainBus::Get<NetworkSystem>().BreakpointGetToHttpClient(request);
    _download.Stop();
    if (IsOver()) {
        co_return;
    }
    if (!package) {
        _logger.Log("level download failed");
        co_return Fail(fmt::format("download failed {}_{}", request->Error, request->Message),
                       LevelLoadStatus::DownloadFailed);
    }
    UtilLog::LogPerformance(fmt::format("zipData total {}", package->size()));
    _logger.Log("level download successful");

    _logger.Log("level unZip");
    _unzip.Start();
    const Status unpacked =
        co_await ExtractPackage(std::move(*package), ConfigModel::GetLevelPassword(_level->LevelUuid), _files);
    _unzip.Stop();
    // `ExtractPackage` accepts a package that lacks a file, so even a successful unpacking has to
    // be checked for completeness.
    if (!unpacked) {
        _logger.Log("level unZip failed: " + unpacked.Error());
        Fail("unzip " + unpacked.Error());
    } else if (const Status complete = _files.CheckComplete(); !complete) {
        _logger.Log("level file not complete");
        Fail(complete.Error());
    }
}

// Where `Is3GMemoryPhone` holds, each step is awaited before the next one starts, so that the
// layers are not decoded side by side; elsewhere the steps may overlap until `WhenAll`. A failed
// step does not keep the others from running, but `IsOver` makes those that end later drop their
// result.
Task<> LevelLoad::LoadLevelAsync() {
    ModelLowPhone& phone = ModelLowPhone::Instance();
    phone.Record();
    std::vector<Task<>> steps;
    // The slowest first.
    for (const auto step :
         {&LevelLoad::LoadColored, &LevelLoad::LoadOutline, &LevelLoad::LoadStencil, &LevelLoad::AsyncParseMeta}) {
        steps.push_back((this->*step)());
        if (phone.Is3GMemoryPhone()) {
            co_await steps.back();
        }
    }
    co_await WhenAll(std::move(steps));
    phone.ClearRecord();
}

Task<> LevelLoad::AsyncParseMeta() {
    // The lambda copies the path, so the pool never touches this object; the model is written
    // after the wait.
    const auto layout = co_await RunOnPool([file = _files.Meta] { return ReadMeta(file); });
    if (!layout) {
        Fail(layout.Error());
    } else if (!IsOver()) {
        _model.Layout = *layout;
    }
}

Task<std::shared_ptr<Bitmap>> LevelLoad::DecodeLayer(Path file, PixelFormat format) {
    const auto pixels = co_await RunOnPool([file, format] { return ReadLayer(file, format); });
    if (!pixels) {
        Fail(pixels.Error());
    }
    // `Fail` above makes `IsOver` true, so a failed result is never dereferenced. A good bitmap is
    // dropped too once another step has failed or the load is aborted.
    co_return IsOver() ? nullptr : *pixels;
}

Task<> LevelLoad::LoadOutline() {
    if (const auto pixels = co_await DecodeLayer(_files.Outline)) {
        _model.DataRTOutline =
            ToRenderTexture(*pixels, {.SizeScale = GameSettings::Instance().GamingOutlineTextureScale});
        // Thin lines would break up when the whole picture is in view.
        _model.TextureOutline()->GenerateMipmaps();
    }
}

Task<> LevelLoad::LoadStencil() {
    if (const auto pixels = co_await DecodeLayer(_files.Stencil)) {
        // Point filtering matters because a stencil colour stands for an area index: a blend of
        // two neighbours could name a third area. The same bitmap stays in the model for
        // `ColorSampler`, which reads single pixels of it.
        _model.TextureStencil = Texture::Create(*pixels, {.Filter = FilterMode::Point});
        _model.LevelStencils = pixels;
    }
}

Task<> LevelLoad::LoadColored() {
    if (_files.Colored.empty()) {
        co_return;
    }
    // A copy, so that the format chosen here and the texture made after the wait follow one
    // config.
    const RTConfig config = MainBus::Get<ConfigModel>().ColorRTConfig;
    const PixelFormat format = IsTakenAsItIs(config) ? config.Format : PixelFormat::RGBA32;
    if (const auto pixels = co_await DecodeLayer(_files.Colored, format)) {
        _model.DataRTColor = ToRenderTexture(*pixels, config);
    }
}

/// Fills that repeat or name no area are dropped; with them the history would never match the picture.
void LevelLoad::ReplaySavedFills() {
    std::vector<int>& saved = _level->LevelSave.LevelPlaybackIndex;
    // The old list is taken out and the accepted fills go back in their order: with only areas 3
    // and 5 in the layout, 3, 5, 3, 99 becomes 3, 5.
    for (const int index : std::exchange(saved, {})) {
        if (_model.Layout->Fill(index)) {
            saved.push_back(index);
        }
    }
}

void LevelLoad::InitGamingConfig() {
    constexpr Vec2 layerSize{2048, 2048};
    _model.GamingRenderConfig = {.AspectRatio = 1,
                                 .MinScale = 0.9f,
                                 .MaxScale = 10,
                                 .OutlineTextureSize = layerSize,
                                 .StencilTextureSize = layerSize,
                                 .ThumbnailSaveSize = {512, 512},
                                 .WallpaperSaveSize = layerSize};
    _model.RendererSize = {750, 750};
}

// Only notes the failure; `Run` passes it to the model. A later failure replaces an earlier one,
// so of several broken files the last to report is the one shown.
void LevelLoad::Fail(std::string text, LevelLoadStatus status) {
    _failure = {status, std::move(text)};
}

}  // namespace Velloran
