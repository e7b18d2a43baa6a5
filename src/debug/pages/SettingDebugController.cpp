/*
 * Fills one debug page with facts, buttons and switches, in the order in which OnStart calls its
 * helpers. A label passed as text is computed once and keeps that value, while a label passed as a
 * function stays live. Taps act on singletons and bus models, and the page itself holds just the
 * counter of the test events and two handles. OnUpdate writes the frame rate through one of these
 * and the deep link handler reads its JSON through the other, so OnStart has to run before either.
 */
#include "debug/pages/SettingDebugController.h"

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/device/NativeUtil.h"
#include "app/graphics/GCMgr.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/state/ConfigModel.h"
#include "app/state/Define.h"
#include "app/state/GameSettings.h"
#include "app/state/KeyModel.h"
#include "app/timing/TimeMgr.h"
#include "app/ui/UIEvents.h"
#include "app/util/AppUtil.h"
#include "app/util/DebugLogger.h"
#include "app/util/ValueText.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/lists/ModelForYou.h"
#include "debug/DebugText.h"
#include "debug/overlay/DebugPanelController.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/input/EventSystem.h"
#include "painting/GamingModel.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "screens/toast/ToastController.h"
#include "services/ads/AdSystem.h"
#include "services/ads/ModelAD.h"
#include "services/analytics/EventTrackSystem.h"
#include "services/analytics/EventTracker.h"
#include "services/analytics/TrackDataMgr.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

constexpr char BuildTime[] = "12/10/2024 6:09:45 PM";
constexpr int VersionCode = 1001120;
constexpr int StallTestBanners = 5;
constexpr int StallThresholdMilliseconds = 1000;
constexpr float MemoryLogSeconds = 5;
constexpr int TestEventCount = 100;

// Stored for testers; the game reads neither.
constexpr char AdBlockedDevicesKey[] = "anr_ad_source_device";
constexpr char AdBlockedDevices[] = "00000000000000a1,00000000000000b2,00000000000000c3";
constexpr char DeviceMemoryKey[] = "device_memory";

// Looked up by exact level, so the order of the entries does not matter. ShaderLevelOf yields 35,
// 45 or 50, and each of these has an entry.
constexpr std::pair<int, const char*> ShaderLevelTexts[] = {
    {20, "Only DX SM2.0\nVery old"},
    {25, "DirectX 11 feature 9+\nOpenGL 3.2+\nOpenGL ES 2.0\nVulkan\nMetal"},
    {30, "DirectX 11 feature 10 +\nOpenGL 3.2+\nOpenGL ES 3.0+\nVulkan\nMetal"},
    {35, "DirectX 11 feature 10+\nOpenGL 3.2+\nOpenGL ES 3+\nVulkan\nMetal"},
    {40, "DirectX 11 feature 10+\nOpenGL 3.2+\nOpenGL ES 3.1+AEP\nVulkan\nMetal"},
    {45, "DirectX 11 feature 11+\nOpenGL 4.3+\nOpenGL ES 3.1\nVulkan\nMetal"},
    {46, "DirectX 11 feature 11+\nOpenGL 4.1+\nOpenGL ES 3.1+AEP\nVulkan\nMetal"},
    {50, "DirectX 11 feature 11+\nOpenGL 4.3+\nOpenGL ES 3.1+AEP\nVulkan\nMetal"},
};

/// The game runs on OpenGL ES 3.0 and later, and 3.2 includes the extension pack.
int ShaderLevelOf(const GraphicsFacts& graphics) {
    // Matched by prefix, as drivers append their own text to the version. "OpenGL ES 3.0 build 7"
    // gives 35, a 3.1 string gives 45, and every other string, 3.2 included, falls through to 50.
    if (graphics.Version.starts_with("OpenGL ES 3.0")) {
        return 35;
    }
    return graphics.Version.starts_with("OpenGL ES 3.1") ? 45 : 50;
}

std::string ShaderLevelText(int level) {
    for (const auto& [known, text] : ShaderLevelTexts) {
        if (known == level) {
            return text;
        }
    }
    return fmt::format("Level {}\nHighest compatibility", level);
}

// Strings are taken out unquoted, because dump would put JSON quotes around them. Null gives an
// empty text, and numbers, arrays and objects give compact JSON.
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return BoolText(value.get<bool>());
    }
    return value.is_null() ? "" : value.dump();
}

std::string AvailableMemoryText() {
    return fmt::format("当前可用内存:{}MB", ModelLowPhone::Instance().GetAvailMemory());
}

void ShowBanners(int count) {
    for (int shown = 0; shown < count; ++shown) {
        ModelAD::Instance().ShowBanner({});
    }
}

void TestDevice() {
    const std::string network = NativeUtil::GetNetworkType();
    const float storage = NativeUtil::GetDiskSpace();
    NativeUtil::MakeVibration();
    Log::Info("type {} {}", network, storage);
}

void OnClickShowCmpDebug() {
    ShowToast("Calling, wait a second...");
    AdMediation::Instance().ShowConsentFlow([](const Status& outcome) {
        // A success stays silent. A failure is logged on the spot, but its toast is posted, so
        // that it comes from the main thread whichever thread delivers the outcome.
        if (!outcome) {
            DebugLogger::LogError(outcome.Error(), "ShowCmpDebug");
            MainThread::Post([] { ShowToast("Show CMPs failed"); });
        }
    });
}

void OnClickGC() {
    ShowToast("GC Completed!");
    GCMgr::Instance().GCCollect();
}

}  // namespace

void SettingDebugController::OnStart() {
    AddHeading("Device");
    AddDeviceFacts();
    AddHeading("Tools");
    AddTools();
    AddHeading("Tests");
    AddGeneralRows();
    AddForYouRows();
    AddMemoryRows();
    AddFlagRows();
    AddPluginRows();
    AddAnalyticsRows();
    AddAdRows();
    AddHomeConfigurationRows();
}

void SettingDebugController::OnUpdate() {
    // A frame with no elapsed time keeps the previous text, as the division has no usable result
    // at zero. The number covers one frame and is not averaged: 0.016 seconds gives 62.5.
    if (Time::DeltaTime() > 0) {
        _textFrameRate->SetText(fmt::format("{:.1f}", 1 / Time::DeltaTime()));
    }
}

void SettingDebugController::AddDeviceFacts() {
    const DeviceInfo& device = DeviceInfo::Instance();
    const GraphicsFacts& graphics = GraphicsDevice::Instance().Facts();
    // A copy of the counters as they stand while the page is built. Texture and mesh bytes are
    // added first and then shifted right by 20 bits, which drops any part of a megabyte: 157810688
    // bytes make 150 MB.
    const GraphicsStats used = GraphicsDevice::Instance().Stats();
    const CacheSystem& cache = MainBus::Get<CacheSystem>();
    const Vec2i screen = Screen::Instance().Size;
    AddFact("Resolution", fmt::format("{} x {}", screen.x, screen.y));
    AddFact("Memory", fmt::format("{} MB", device.MemoryMegabytes));
    // OpenGL ES does not tell how much there is.
    AddFact("GPU memory in use", fmt::format("{} MB", (used.TextureMemory + used.MeshMemory) >> 20));
    AddFact("Model", device.Model);
    AddFact("CPU", device.ProcessorType);
    AddFact("GPU", graphics.Name);
    AddFact("Shader level", ShaderLevelText(ShaderLevelOf(graphics)));
    AddFact("Largest texture", fmt::format("{0} x {0}", graphics.MaxTextureSize));
    AddFact("System", device.OperatingSystem);
    _textFrameRate = AddFact("Frame rate");
    AddFact("Language", AppUtil::GetDeviceLanguageCode());
    AddFact("Region", AppUtil::GetDeviceCountryCode());
    AddFact("Textures", MegabytesText(MainBus::Get<GamingModel>().DebugGetUsageRam() + cache.DebugGetUsageRam()));
    AddFact("Thumbnails", std::to_string(cache.DebugGetThumbCount()));
    AddFact("Consent geography",
            EnumName(MainBus::Get<AppModel>().ConsentFlowUserGeography, {"Unknown", "Gdpr", "Other"}));
    AddInput("Push token", AppModel::FcmToken());
}

void SettingDebugController::AddTools() {
    AddClick("Ad debugger", [] { AdSystem::ADWrapper().ShowDebugger(); });
    AddClick("Event log", [] { DebugPanelController::Instance().SwitchTrackEventShow(); });
    AddClick("Rating prompt", [] { MainBus::SendEvent(ComEventShowUI{PageType::ScoreGuidance}); });
    AddClick("Frame rate readout", [] { DebugPanelController::Instance().SwitchFPSShow(); });
    AddClick("Memory readout", [] { DebugPanelController::Instance().SwitchRamShow(); });
    _inputDeepLink = AddInput("Deep link JSON");
    AddClick("Run deep link", [this] { OnClickDeepLinkDebug(); });
    AddClick("Consent form", OnClickShowCmpDebug);
    AddClick("Collect memory", OnClickGC);
}

void SettingDebugController::AddGeneralRows() {
    // Each row captures its own copy of the amount, so the tap sends the figure that its label
    // shows, such as 0.005.
    for (const float revenue : {0.005f, 0.01f, 0.05f}) {
        AddClick(fmt::format("价值回传测试: {}", revenue), [revenue] { DispatchRevenue(revenue); });
    }
    AddClick(fmt::format("构建时间 {}", BuildTime), {});
    AddClick(fmt::format("VersionCode {}", VersionCode), {});
    AddClick("清除缓存", [] { CacheMgr::Instance().ClearAllCache(); });
    AddClick("商店跳转", AppUtil::GoToStore);
    AddClick("Test", TestDevice);
    AddClick("立即显示 banner", [] { ShowBanners(1); });
    AddClick("测试ANR", [] { ShowBanners(StallTestBanners); });
}

void SettingDebugController::AddForYouRows() {
    const ModelForYou& forYou = ModelForYou::Instance();
    AddClick("foryou " + forYou.GetForYouDailyUpdateQuantity(), {});
    AddClick("foryou 状态 " + BoolText(forYou.IsOpen()), {});
    AddClick("foryou 记录时间 " + FormatSortable(LocalTimeFromSeconds(forYou.GetInsertCacheTime(0))), {});
}

void SettingDebugController::AddMemoryRows() {
    ModelLowPhone& lowPhone = ModelLowPhone::Instance();
    // Each label ends with a space, because AddSwitch puts the flag's text right after it. The
    // flags are passed by reference, so a tap changes the singleton's own variable and not a copy.
    AddSwitch("测试低端机 ", GameSettings::Instance().IsLowPhone);
    AddSwitch("测试3G内存 ", lowPhone.IsTest3GMemory);
    AddSwitch("测试低内存 ", lowPhone.IsTestClearGaming);
    AddSwitch("测试低内存关闭插屏 ", lowPhone.IsTestLowMemoryCloseInter);
    AddSwitch("测试低内存关闭激励 ", lowPhone.IsTestLowMemoryCloseReward);
    // The label keeps the reading from the building of the page. A tap registers a repeating log
    // with an interval of 5 seconds, and each entry reads the memory afresh.
    AddClick(AvailableMemoryText(),
             [] { TimeMgr::Instance().EveryTime(MemoryLogSeconds, [] { Log::Info("{}", AvailableMemoryText()); }); });
}

void SettingDebugController::AddFlagRows() {
    constexpr const char* flags[] = {"foryou_to_new_logic_enable", "user_guide_enable"};
    const RemoteConfigManager& remote = RemoteConfigManager::Instance();
    // Two passes over the same flags keep the rows grouped: first both open states, then both raw
    // texts. A flag added to the array gets a row in each group.
    for (const char* flag : flags) {
        AddClick(fmt::format("firebase: {} {}", flag, BoolText(remote.GetFirebaseData(flag).IsOpen())), {});
    }
    for (const char* flag : flags) {
        AddClick(fmt::format("fb:{} {}", flag, remote.GetFirebaseData(flag).ToString()), {});
    }
}

void SettingDebugController::AddPluginRows() {
    AddClick("测试 activity", NativeUtil::Test);
    AddClick("ANR 监控", [] { NativeUtil::InitPrinter(StallThresholdMilliseconds); });
    AddClick("IsDebug", [] { CacheMgr::Instance().SetBool(PreferenceKey::GameIsDebug, true); });
}

void SettingDebugController::AddAnalyticsRows() {
    // Read once and copied into both the label and the action, so the clipboard gets exactly the
    // ID that the row shows.
    const std::string attributionId = Attribution::Instance().AttributionId();
    AddClick("自打点连续发送100条", [this] { SendTestEvents(); });
    AddClick("自打点Flush", [] { TrackDataMgr::Instance().Flush(); });
    // The label is a function because the run state can change while the page is open, unlike the
    // version in the last row, which is read once.
    AddClick([] { return "自打点状态: " + TrackDataMgr::Instance().GetRunState(); }, {});
    AddClick("显示AF面板", [] { DebugPanelController::Instance().SwitchTrackEventAFShow(); });
    AddClick("afid：" + attributionId, [attributionId] { Shell::Instance().SetClipboard(attributionId); });
    AddClick("自打点版本 " + TrackDataMgr::Instance().GetVersion(), {});
}

void SettingDebugController::AddAdRows() {
    AddClick("测试指定机型 屏蔽广告", [] { CacheMgr::Instance().SetString(AdBlockedDevicesKey, AdBlockedDevices); });
    for (const int megabytes : {2000, 3000, 4000}) {
        // The three rows write the same key, so the last one tapped wins: 2000 and then 4000
        // leaves 4000.
        AddClick(fmt::format("测试指定机型 内存 {}", megabytes),
                 [megabytes] { CacheMgr::Instance().SetInt(DeviceMemoryKey, megabytes); });
    }
    const KeyModel& keys = MainBus::Get<KeyModel>();
    AddClick("banner " + keys.MaxBanner(), {});
    AddClick("插屏 " + keys.MaxInters(), {});
    AddClick("激励 " + keys.MaxReward(), {});
}

void SettingDebugController::AddHomeConfigurationRows() {
    // Captured by reference in the two functions below, which run after this method has returned.
    // That works because the object is a singleton and not a local.
    ModelSettings& server = ModelSettings::Instance();
    AddClick([&server] { return "云控测试服 " + BoolText(server.GetDebugServer()); },
             [&server] { server.SetIsDebugServer(server.GetDebugServer() ? 0 : 1); });
    AddClick([] { return "云控获取时间: " + RemoteConfigManager::Instance().GetLastRemoteHomeTime(); }, {});
    AddClick("↑ 快进到59分半前", [] { RemoteConfigManager::Instance().SetDebugLastRemoteHomeTime(); });
    // One row for each top-level entry; a nested object or array stays in one row as JSON text.
    // Entries that arrive after the page is built get no row.
    for (const auto& [key, value] : MainBus::Get<ConfigModel>().RemoteConfigJson.items()) {
        AddClick(key + ": " + ValueText(value), {});
    }
}

// The label is copied but the flag is held by reference, so the flag must outlive the row; a local
// variable would leave both functions dangling.
void SettingDebugController::AddSwitch(const std::string& label, bool& flag) {
    AddClick([label, &flag] { return label + BoolText(flag); }, [&flag] { flag = !flag; });
}

void SettingDebugController::OnClickDeepLinkDebug() {
    EventSystem::Instance().SetKeyboardFocus(nullptr);
    if (const std::string& json = _inputDeepLink->GetText(); !json.empty()) {
        MainBus::Get<EventTrackSystem>().DebugFcmDeepLink(json);
    }
}

void SettingDebugController::SendTestEvents() {
    // The counter is raised before each send and carries on between taps: the first tap sends "1"
    // to "100", the second "101" to "200".
    for (int sent = 0; sent < TestEventCount; ++sent) {
        EventTracker::RecordQuenbyPoint(std::to_string(++_sendAutoId));
    }
}

}  // namespace Velloran
