/*
 * Tests how the game adapts to a device with little memory and how it deals with the native side.
 * The low-memory fixture starts with 3072 megabytes, and its tests then change the memory, the
 * home configuration or the plugin's readings. A reading is reused for a while, so a test must let
 * the clock pass before it can expect a new one. The bridge tests send raw messages through the
 * plugin and look at the events that come out.
 */
#include "app/device/ModelLowPhone.h"
#include "app/device/NativeUtil.h"
#include "app/device/OptimizeSystem.h"
#include "app/state/ConfigModel.h"
#include "app/state/GameSettings.h"
#include "app/util/AppUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Deployment.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

class LowPhone : public GameTest {
protected:
    void SetUp() override {
        // Set before the base set-up, so that it already finds the small memory.
        Game.MemoryMegabytes = 3072;
        GameTest::SetUp();
    }

    static ModelLowPhone& Phone() { return ModelLowPhone::Instance(); }
    static ConfigModel& Config() { return MainBus::Get<ConfigModel>(); }
    void LetReadingsAge() { Game.Clock.Pass(std::chrono::seconds(6)); }
};

TEST_F(LowPhone, TheProfileFollowsMemoryAndTheHomeConfiguration) {
    // Without home values 4096 megabytes still count as low and 4097 do not. With
    // "low_memory_release" off the limit moves to just below 4000, and the scale is 0.8 instead of
    // 0.5.
    const std::tuple<int, nlohmann::json, float> cases[] = {
        {4096, nlohmann::json::object(), 0.5f},
        {4097, nlohmann::json::object(), 1.0f},
        {3999, {{"low_memory_release", false}}, 0.8f},
        {4000, {{"low_memory_release", false}}, 1.0f},
        {3072, {{"Low_ThumbRTConfig_SizeScale", 0.25}}, 0.25f},
        {3072,
         {{"Low_ThumbRTConfig_SizeScale", 0}, {"Low_ThumbTextureCacheMax", 0.5}, {"Low_GamingOutlineTextureScale", -1}},
         0.5f},
    };
    for (const auto& [megabytes, home, scale] : cases) {
        Registry::Get<DeviceInfo>().MemoryMegabytes = megabytes;
        Config().RemoteConfigJson = home;
        OptimizeSystem::Instance().UpdateSettings();
        EXPECT_EQ(Config().ThumbRTConfig.SizeScale, scale) << megabytes << home;
    }
    // The last case gave 0.5 and -1 for these two, so what is checked here are the fallbacks for
    // unusable numbers.
    EXPECT_EQ(GameSettings::Instance().ThumbTextureCacheMax, 15);
    EXPECT_EQ(GameSettings::Instance().GamingOutlineTextureScale, 0.5f);
}

TEST_F(LowPhone, AdsGiveWayWhenMemoryIsShort) {
    Config().RemoteConfigJson = {{"low_memory_close_inter_ad", 500},
                                 {"is_device_close_ad", true},
                                 {"device_close_ad_str", "other,TEST phone"},
                                 {"device_close_ad_memory", 500}};
    EXPECT_TRUE(Phone().IsNeedShowInterstitialAd());
    Game.Plugin.AvailableMegabytes = 499;
    // The earlier reading is still in use, so the 499 megabytes do not count yet.
    EXPECT_FALSE(Phone().IsDeviceCloseAd());
    LetReadingsAge();
    EXPECT_FALSE(Phone().IsNeedShowInterstitialAd());
    EXPECT_TRUE(Phone().IsNeedShowRewardedAd());
    EXPECT_TRUE(Phone().IsDeviceCloseAd());
    // Entries are compared as written: the added space and the other capitals end the match.
    Config().RemoteConfigJson["device_close_ad_str"] = "other, Test Phone";
    EXPECT_FALSE(Phone().IsDeviceCloseAd());
}

TEST_F(LowPhone, ATrimMessageHoldsUntilTheDeviceSaysOtherwise) {
    Game.Plugin.MessageSent.Emit(R"({"type":"onTrimMemory","level":20})");
    EXPECT_EQ(Phone().LowMemoryLevel, 20);
    // Level 20 is stored but asks for no clearing, whereas the smaller 15 does.
    EXPECT_FALSE(Phone().CheckIsClearGaming());
    Game.Plugin.MessageSent.Emit(R"({"type":"onTrimMemory","level":15})");
    EXPECT_TRUE(Phone().CheckIsClearGaming());
    LetReadingsAge();
    EXPECT_FALSE(Phone().CheckIsClearGaming());
}

TEST_F(LowPhone, ALoadThatNeverEndedIsReportedOnce) {
    Game.Clock.Pass(std::chrono::seconds(42));
    Phone().Record();
    // The first start after the record reports it with its 42 seconds, and the second finds
    // nothing left to report.
    Game.StartUntilReady();
    EXPECT_EQ(EventFormat::Find(Game.ValuesOf("low_phone_info"), "online_time"), EventValue(42.0f));
    Game.StartUntilReady();
    EXPECT_EQ(Game.CountEvents("low_phone_info"), 0);
}

using Bridge = GameTest;

TEST_F(Bridge, StallsAndWarningsAreReportedAndNonsenseIgnored) {
    for (const char* message :
         {"", "[1]", R"({"type":7})", R"({"type":"other"})", R"({"type":"anr_block_time","time":1200.5})"}) {
        Game.Plugin.MessageSent.Emit(message);
    }
    Application::Instance().LowMemory.Emit();
    EXPECT_THAT(Game.EventNames(), testing::ElementsAre("handle_ad_action", "low_memory"));
    // The fraction is dropped: 1200.5 is reported as the whole number 1200.
    EXPECT_EQ(EventFormat::Find(Game.ValuesOf("handle_ad_action"), "message_time"), EventValue(1200));
}

TEST_F(Bridge, NamesTheNetworkAndOpensTheStore) {
    using enum NetworkReachability;
    for (const auto& [network, name] :
         {std::pair(NotReachable, "no_signal"), {LocalArea, "wifi"}, {Carrier, "other"}}) {
        Game.Shell.Network = network;
        EXPECT_EQ(NativeUtil::GetNetworkType(), name);
    }
    Game.AllowErrors("store page");
    ASSERT_TRUE(Deployment::Instance().Override({{"store_url", "http://localhost/store"}}));
    EXPECT_TRUE(AppUtil::GoToStore());
    Game.Shell.CanOpenUrls = false;
    EXPECT_FALSE(AppUtil::GoToStore());
}

}  // namespace

}  // namespace Velloran
