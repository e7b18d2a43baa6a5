/*
 * Picks one of three memory profiles and writes it into the network limits and the render-texture
 * settings. The large and medium profiles are fixed, while the low one starts from the medium and
 * takes its scales from the home configuration or the screen's width. The low path also sets the
 * game's settings for the thumbnail cache and the outline texture. It can run repeatedly, as each
 * run overwrites the values it sets.
 */
#include "app/device/OptimizeSystem.h"

#include <algorithm>
#include <limits>

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/state/ConfigModel.h"
#include "app/state/GameSettings.h"
#include "app/util/UtilQuill.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"

namespace Velloran {
namespace {

struct Profile {
    int ParallelRequests;
    float ThumbScale;
    float ThumbMegabytes;
    float ColorScale;
    float ColorMegabytes;
};

constexpr Profile Large{5, 1.0f, 0.5f, 1.0f, 8.0f};
constexpr Profile Medium{3, 0.8f, 0.4f, 0.8f, 6.4f};
constexpr RTConfig ResultImage{.SizeScale = 0.5f, .Format = PixelFormat::RGB565, .DataSize = 4.0f};
constexpr int LargeMemoryMegabytes = 4000;

constexpr int LowParallelRequests = 2;
constexpr int LowThumbCacheSize = 15;
constexpr float LowOutlineScale = 0.5f;
/// From this width on, a low-memory phone keeps its images at full size.
constexpr float FullScaleScreenWidth = 1080;

void Apply(const Profile& profile) {
    NetworkSystem& network = MainBus::Get<NetworkSystem>();
    // Network and local requests get the same limit, each under its own setting.
    network.MaxParallelNet = network.MaxParallelLocal = profile.ParallelRequests;

    ConfigModel& config = MainBus::Get<ConfigModel>();
    config.ThumbRTConfig = {
        .SizeScale = profile.ThumbScale, .Format = PixelFormat::RGB565, .DataSize = profile.ThumbMegabytes};
    config.ColorRTConfig = {
        .SizeScale = profile.ColorScale, .Format = PixelFormat::RGB565, .DataSize = profile.ColorMegabytes};
    config.ResultRTConfig = ResultImage;
}

/// The home configuration's number, unless that comes to 0 or less.
template <class Number>
Number PositiveHomeValue(const std::string& key, Number fallback) {
    // The clamp keeps the cast to an int in range, and sends negative numbers to 0 and so to the
    // fallback. The test follows the cast, so 0.5 read as an int becomes 0 and also gives the
    // fallback, while as a float it stands.
    const double remote = UtilQuill::GetConfigValueByRemoteHome<double>(key, fallback);
    const auto value = static_cast<Number>(std::clamp<double>(remote, 0, std::numeric_limits<int>::max()));
    return value > 0 ? value : fallback;
}

}  // namespace

void OptimizeSystem::UpdateAndroidSettings() {
    // This test comes first because the ranges overlap: by default a phone of 4050 megabytes
    // counts as low on memory, though it would also reach the large profile's 4000.
    if (ModelLowPhone::Instance().IsLowMemoryPhone()) {
        LowPhone();
    } else {
        Apply(DeviceInfo::Instance().MemoryMegabytes >= LargeMemoryMegabytes ? Large : Medium);
    }
}

void OptimizeSystem::LowPhone() {
    // A screen 720 wide gives about 0.67; one 1440 wide would give 1.33 and is held at 1.
    const float screenScale = std::min(static_cast<float>(Screen::Instance().Size.x) / FullScaleScreenWidth, 1.0f);
    // A copy, so the shared constant stays as it is. The megabyte figures, 0.4 and 6.4, are kept
    // from the medium profile even when the scales change.
    Profile profile = Medium;
    profile.ParallelRequests = LowParallelRequests;
    profile.ThumbScale = PositiveHomeValue("Low_ThumbRTConfig_SizeScale", screenScale);
    profile.ColorScale = PositiveHomeValue("Low_ColorRTConfig_SizeScale", screenScale);
    Apply(profile);

    GameSettings& settings = GameSettings::Instance();
    settings.IsLowPhone = true;
    settings.ThumbTextureCacheMax = PositiveHomeValue("Low_ThumbTextureCacheMax", LowThumbCacheSize);
    settings.GamingOutlineTextureScale = PositiveHomeValue("Low_GamingOutlineTextureScale", LowOutlineScale);
}

}  // namespace Velloran
