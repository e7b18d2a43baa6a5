/*
 * Checks the debugging aids: the relay that hands logged errors to a listener, the overlay panels,
 * and the debug rows of the settings page. `DebugTools` starts the game with debug mode on, and
 * its tests work the page by real taps and pasted text. Several checks restart the game
 * afterwards, because part of this state has to last and part has to go.
 */
#include <thread>

#include "app/state/Define.h"
#include "catalogue/recommend/RecommendHelper.h"
#include "debug/overlay/DebugPanelController.h"
#include "engine/core/Device.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/InputField.h"
#include "screens/SettingsTest.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

using testing::EndsWith;

using LogRelay = EngineTest;

TEST_F(LogRelay, ErrorsArriveOnTheMainThreadAndThoseOfTheListenerDoNotComeBack) {
    Engine.AllowErrors("");
    std::vector<std::string> heard;
    // The thread is noted when the handler is made, so the check compares the delivering thread
    // with that of the test.
    const CustomLogHandler handler([&, main = std::this_thread::get_id()](const std::string& message) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        heard.push_back(message);
        // An error logged by the listener, and the exception it throws, must not be handed back to
        // it, or each delivery would cause another.
        Log::Error("no room for the row");
        throw std::runtime_error("no row");
    });
    // Joined at once, so the error is logged before any step runs. Delivery waits for the steps
    // below, on the main thread.
    std::thread([] { Log::Error("from afar"); }).join();
    Log::Warning("only a warning");
    Engine.Step(5);
    EXPECT_THAT(heard, testing::ElementsAre("from afar"));
    // The relay is selective but the log is not: all three messages are written there.
    EXPECT_EQ(Engine.CountLogged("from afar") + Engine.CountLogged("only a warning") +
                  Engine.CountLogged("no room for the row"),
              3);
}

class DebugTools : public SettingsTest {
protected:
    void SetUp() override {
        // Set before the base class starts the game, while debug mode is switched on after it.
        Game.Ads.Online = true;
        SettingsTest::SetUp();
        AppModel::SetDebugModel(true);
    }

    static DebugPanelController& Overlay() { return DebugPanelController::Instance(); }
    const std::vector<Handle<Node>>& RowsOf(const std::string& log) { return Game.Get(log + "/Content").Children(); }
    static std::string TextOf(const Handle<Node>& row) { return row->FindChild("Text")->Get<Text>()->GetText(); }

    // Selects everything first, so the text replaces the old value. The clipboard is overwritten
    // on the way.
    void Paste(const std::string& field, const std::string& text) {
        TapOnPage(field + "/Value");
        Game.Shell.ClipboardText = text;
        Game.Send(EditKey::SelectAll);
        Game.Send(EditKey::Paste);
    }
};

TEST_F(DebugTools, TheLogsKeepTheirNewestRowsAndLetTapsThrough) {
    Game.AllowErrors("fault");
    Overlay().SwitchTrackEventShow();
    Overlay().SwitchTrackEventAFShow();
    // Opens the error log, which has no switch call of its own here.
    Game.Tap("PanelTrackEvent/ErrorSwitch");
    // One more than the event panel holds: it drops row 1 and begins with 2. The error log is
    // shorter and begins with 12, which leaves its last ten.
    for (int number = 1; number <= 21; ++number) {
        EventJournal::Instance().DebugRow.Emit("event", std::to_string(number), 3);
        EventJournal::Instance().AddAFText.Emit("attribution", std::to_string(number), 1);
        Log::Error("fault {}", number);
    }
    Game.Step();
    EXPECT_EQ(TextOf(RowsOf("PanelTrackEvent").front()), "<size=20><b>event</b></size>\n2");
    EXPECT_EQ(RowsOf("PanelTrackEvent").front()->Height(), 85);
    EXPECT_THAT(TextOf(RowsOf("TrackEventAF").front()), EndsWith("\n3"));
    EXPECT_EQ(TextOf(RowsOf("PanelQuillError").front()), "<size=20><b>Quill-ErrorLog</b></size>\nfault 12");
    EXPECT_EQ(RowsOf("PanelQuillError").back()->Height(), 45);

    Overlay().SwitchFPSShow();
    Overlay().SwitchRamShow();
    Game.Advance(2);
    for (const Handle<Node>& panel : Game.Get("DebugOverlay/Panels").Children()) {
        // The ray goes through the middle of each panel and must arrive at the game's own canvas,
        // or the overlay would block play.
        EXPECT_TRUE(Canvas::Raycast(Game.CenterOf(*panel))->IsInside(Game.Get("Canvas"))) << panel->Name;
    }
    EXPECT_THAT(Pages::TextOf(Game, "PanelRightLog/Text"), testing::StartsWith("GetBannerRequstNum:"));

    Game.StartUntilHome();
    Game.Advance(1.1);
    EXPECT_EQ(Pages::TextOf(Game, "PanelFPS/Text"), "60.0\n60.0\n60.0");
    EXPECT_THAT(Pages::TextOf(Game, "PanelRam/Text"), testing::HasSubstr("\nGaming: 0.00MB\nTotals:   "));
    // The frame rate and memory panels come back after a restart, and the log panels do not.
    EXPECT_FALSE(Game.Find("PanelTrackEvent") || Game.Find("PanelQuillError") || Game.Find("PanelRightLog"));
}

TEST_F(DebugTools, EveryRowTakesATap) {
    // Set before the page opens, since it makes one row for each entry. A null must give a row
    // with an empty value.
    Config().RemoteConfigJson["z_null"] = nullptr;
    Config().RemoteConfigJson["z_on"] = true;
    OpenSettings();
    const Vec2 middle = Vec2(Game.ScreenSize) / 2.0f;
    Game.Drag(middle, middle + Vec2(0, 300));
    EXPECT_GT(Game.Get("Setting/Scroll/Content").AnchoredPosition().y, 300);

    int rows = 0;
    int taps = 0;
    // Both lists of children are copied, because a tap may change the page while the loop runs.
    for (const Handle<Node>& page : std::vector(Game.Get("Setting/Debug").Children())) {
        for (const Handle<Node>& row : std::vector(page->Children())) {
            if (Button* button = row->Get<Button>()) {
                ++rows;
                // Connected beside the row's own action, so the count proves that the tap arrived
                // and the action still runs.
                button->Clicked.Connect(button, [&taps] { ++taps; });
                TapOnPage(*row);
                // These three open something over the settings. It has to be closed with the back
                // key, or it would take the taps meant for the next rows.
                if (row->Name == "Ad debugger" || row->Name == "Rating prompt" || row->Name == "Consent form") {
                    Game.Advance(1);
                    EXPECT_FALSE(Canvas::Raycast(middle)->IsInside(Game.Get("Popup/Setting"))) << row->Name;
                    Game.PressBack();
                    Game.Advance(1);
                }
            }
        }
    }
    // The rows by page, with one for each remote entry. A new debug row means raising its number
    // here.
    EXPECT_EQ(rows, 8 + 42 + std::ssize(Config().RemoteConfigJson) + 2 + 5 + 3);
    EXPECT_EQ(taps, rows);
    EXPECT_TRUE(Game.Find("z_null: ") && Game.Find("z_on: True"));
    // The node keeps the name it was made with, so it is found under "False" although its label
    // now says "True".
    EXPECT_EQ(Pages::TextOf(Game, "测试低端机 False/Label"), "测试低端机 True");
    EXPECT_EQ(Pages::TextOf(Game, "Picture limit/Value"), "10.00MB");
    EXPECT_THAT(Pages::TextOf(Game, "Picture usage/Value"), EndsWith("MB"));
    EXPECT_EQ(Game.Plugin.StallThreshold, 1000);
    EXPECT_TRUE(Game.Find("afid：" + Game.Shell.ClipboardText));
    EXPECT_TRUE(ModelSettings::Instance().GetDebugServer());
    // The loop has already tapped this row once and sent 1 to 100. The second tap goes on from
    // there, so the last number is 200.
    TapOnPage("自打点连续发送100条");
    EXPECT_EQ(Game.ValuesOf("test_event"), (EventValues{{"id", "200"}}));
    CloseSettings();
    Game.Advance(5);
    EXPECT_GE(Game.CountLogged("当前可用内存:2048MB"), 1);

    Game.StartUntilHome();
    EXPECT_TRUE(AppModel::DebugMode());
}

TEST_F(DebugTools, ALongFactWrapsAndKeepsItsSize) {
    // Works on a copy, which replaces the registered device before the page reads it.
    DeviceInfo device = DeviceInfo::Instance();
    device.OperatingSystem = "Test OS 12 (a long release name) with a kernel version that takes a second line";
    Registry::Provide(std::make_shared<DeviceInfo>(device));
    OpenSettings();
    for (const char* fact : {"System", "Shader level", "Model"}) {
        const Node& value = Game.Get(std::string(fact) + "/Value");
        const Text& text = *value.Get<Text>();
        // The text needs no more height than its row has, for the long value as well as the short
        // ones.
        EXPECT_LE(text.PreferredHeight(), value.Height()) << fact;
    }
    EXPECT_GT(Game.Get("System/Value").Height(), Game.Get("Model/Value").Height());
}

TEST_F(DebugTools, TheFieldsEditCountersAndRunDeepLinks) {
    OpenSettings();
    Paste("Pictures opened", "12");
    // One more than a 32-bit signed integer can hold.
    Paste("Pictures finished", "2147483648");
    Paste("Days since first run", "3");
    TapOnPage("Apply");
    EXPECT_EQ(Pages::TextOf(Game, "Toast/Message"), "Value Invalid");
    // The fields are applied in order up to the first bad one: the 12 before it is kept, and the
    // days after it are not reached.
    EXPECT_EQ(App().CurrentPlayLevelCount(), 12);
    EXPECT_EQ(App().CurrentUserDay(), 0);
    // Only the bad field is mended. The days still stand in theirs and take effect with this
    // second tap.
    Paste("Pictures finished", "7");
    TapOnPage("Apply");
    EXPECT_EQ(App().CurrentFinishLevelCount(), 7);
    EXPECT_EQ(App().CurrentUserDay(), 3);

    // Runs down to 0 inclusive, which is one tap more than the count needs, to show that it stops
    // at 0.
    for (int tap = RecommendHelper::Instance().GetDebugData().EachNum; tap >= 0; --tap) {
        TapOnPage("One less per day");
    }
    EXPECT_EQ(Pages::TextOf(Game, "Per day/Value"), "0");

    Paste("Deep link JSON", "{");
    TapOnPage("Run deep link");
    EXPECT_EQ(Pages::TextOf(Game, "Toast/Message"), "The json is invalid");
    // A valid link leads to the daily page, and the settings close on the way.
    Paste("Deep link JSON", R"({"action": "page", "detail": "daily"})");
    TapOnPage("Run deep link");
    Pages::WaitFor(Game, "Main/Daily");
    EXPECT_FALSE(Game.Find("Popup/Setting"));
}

}  // namespace
}  // namespace Velloran
