/*
 * Runs the desktop plugin inside a test engine and collects the JSON messages it sends. The stall
 * and memory tests step the engine until a report arrives, because its exact moment isn't fixed.
 */
#include "engine/core/Application.h"
#include "platform/desktop/DesktopPlugin.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

class DesktopPluginTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Plugin = &Registry::Get<DesktopPlugin>();
        Plugin->MessageSent.ConnectForever([this](const std::string& text) { Messages.push_back(text); });
    }

    DesktopPlugin* Plugin = nullptr;
    std::vector<std::string> Messages;
};

TEST_F(DesktopPluginTest, KnowsTheMachineAndRelaysLinksWhateverTheirBytes) {
    EXPECT_GT(Plugin->GetAvailMemory(), 0);
    EXPECT_GT(Plugin->GetStorageTotalSpace(), 0);

    Plugin->RelayApplicationEvents();
    // The link holds a quote and a byte that isn't valid UTF-8. The quote must be escaped and the
    // byte replaced by U+FFFD, or the message would not be valid JSON.
    Application::Instance().ActivateLink("a://\"\xFF");
    EXPECT_EQ(Messages, std::vector<std::string>{"{\"type\":\"deeplink\",\"data\":\"a://\\\"\uFFFD\"}"});
}

TEST_F(DesktopPluginTest, TheWatchdogReportsAFrameThatTookTooLong) {
    Plugin->StartStallMonitor(40);
    // Frames of two seconds lie far above the limit of 40, and the time is reported in
    // milliseconds, hence at least 2000 below.
    Engine.FrameSeconds = 2;
    while (Messages.empty()) {
        Engine.Step();
    }
    const nlohmann::json report = nlohmann::json::parse(Messages[0]);
    EXPECT_EQ(report["type"], "anr_block_time");
    EXPECT_GE(report["time"], 2000);
}

TEST_F(DesktopPluginTest, WarnsWhenLittleOfTheMemoryIsAvailable) {
    // Whatever this machine has free is little of that.
    Registry::Get<DeviceInfo>().MemoryMegabytes = std::numeric_limits<int>::max();
    int warnings = 0;
    Application::Instance().LowMemory.ConnectForever([&warnings] { ++warnings; });
    Plugin->WatchMemory();
    while (warnings == 0) {
        Engine.Step();
    }
    // One warning sends one message along with the LowMemory event, and the state can still be
    // asked for afterwards.
    EXPECT_EQ(Messages, std::vector<std::string>{R"({"type":"onTrimMemory","level":15})"});
    EXPECT_TRUE(Plugin->IsCurrentlyLowMemory());
}

}  // namespace

}  // namespace Velloran
