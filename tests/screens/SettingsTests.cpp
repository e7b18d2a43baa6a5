/*
 * Plays through the settings screen, its hidden debug mode and the rating prompt as a player
 * would, by taps, typing and the back key. The effect of a setting is measured by painting a
 * picture before and after the change and comparing what was seen. Restarts within a test tell
 * what is stored from what lasts for one run only. Reported events are part of the expected
 * result, so the tests empty the event list before the stretch they look at.
 */
#include "app/ui/UIEvents.h"
#include "engine/core/Deployment.h"
#include "engine/core/Resources.h"
#include "engine/ui/controls/InputField.h"
#include "painting/render/GamingAreasRenderer.h"
#include "screens/SettingsTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public SettingsTest {
protected:
    /// From an area's centre, where its number stands, to a point of the disc that the number leaves bare.
    static constexpr float NumberClearance = 0.06f;

    struct Painting {
        bool Vibrated = false;
        bool MovedOn = false;
        bool Animated = false;
        /// Inside an area of the selected colour, clear of its number.
        Color32 Highlight;
    };

    /// Paints the two areas of one colour.
    Painting PaintOneColour(const std::string& uuid) {
        // Each picture is opened, painted and left again, so the caller is back in the library and
        // can go on to the settings.
        Painting seen;
        Player.Open(uuid);
        Player.SelectGroup(3);
        Game.Advance(1);
        // The first area of group 3 serves as the sample. It must be read before Paint, while the
        // area still carries the highlight.
        const auto area = std::ranges::find(TinyAreas, 3, &TinyArea::Group);
        seen.Highlight = Game.PixelAt(Player.OnScreen(Inside(*area) + Vec2(NumberClearance, 0)));
        // Emptied here so that only vibrations caused by the painting itself are counted.
        Game.Shell.Vibrations.clear();
        Player.Paint(2);
        Game.Advance(1);
        seen.Vibrated = !Game.Shell.Vibrations.empty();
        // Group 3 was selected by hand, so finding group 2 selected now means that the page moved
        // on by itself.
        seen.MovedOn = Player.SelectedGroup() == 2;
        seen.Animated = Scene::Instance().FindComponent<GamingAreasRenderer>()->EnableSplatterEffect;
        Player.Leave();
        Pages::WaitFor(Game, "Library");
        return seen;
    }

    void TapVersion(int times) {
        for (int tap = 0; tap < times; ++tap) {
            TapOnPage("Setting/Version");
        }
    }

    void TapToggles(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            Game.Tap("Setting/DebugToggle" + std::to_string(number));
        }
    }

    // Replaces whatever the field holds, since a refused code stays in it and the next one would
    // be added to its end.
    void Enter(const std::string& code) {
        Game.Tap("Password/Code");
        Game.Send(EditKey::SelectAll);
        Game.Send(EditKey::Backspace);
        Game.Type(code);
        Game.Tap("Password/Confirm");
    }
};

TEST_F(Settings, EachSettingReachesThePaintingPageAndOutlastsARestart) {
    const Painting before = PaintOneColour(TinyPlain);
    EXPECT_TRUE(before.Vibrated && before.MovedOn && before.Animated);

    Game.Events.clear();
    OpenSettings();
    EXPECT_THAT(Game.EventNames(), ElementsAre("display_highlightpage", "display_settingpage"));
    EXPECT_EQ(Game.ValuesOf("display_highlightpage"), (EventValues{{"style", "2"}}));
    for (const std::string name : {"Vibration", "AutoSwitch", "FillAnimation"}) {
        TapOnPage("Setting/" + name);
        // These switches start out on, so the first tap turns each one off, which is reported as
        // "close".
        EXPECT_EQ(Game.ValuesOf("modify_settingspage"), (EventValues{{"btn", name}, {"status", "close"}}));
    }
    TapOnPage("Setting/Option0");
    EXPECT_EQ(Game.ValuesOf("display_highlightpage"), (EventValues{{"style", "1"}}));
    CloseSettings();
    const Painting after = PaintOneColour(TinyColoured);
    EXPECT_FALSE(after.Vibrated || after.MovedOn || after.Animated);
    EXPECT_GT(after.Highlight.R, after.Highlight.B + 20) << "The dots are yellow";
    EXPECT_NE(after.Highlight, before.Highlight);

    Game.StartUntilHome();
    OpenSettings();
    for (const std::string name : {"Vibration", "AutoSwitch", "FillAnimation"}) {
        // A knob left of its centre means off, so the three switches kept their state through the
        // restart.
        EXPECT_LT(Game.Get(name + "/Knob").AnchoredPosition().x, 0) << name;
    }
    EXPECT_TRUE(Game.Find("Option0/Selected"));
    EXPECT_FALSE(Game.Find("Option1/Selected"));
    // Turning vibration back on must itself vibrate once, so the list has to be empty before the
    // tap.
    Game.Shell.Vibrations.clear();
    TapOnPage("Setting/Vibration");
    EXPECT_EQ(Game.Shell.Vibrations.size(), 1);
    EXPECT_EQ(Game.ValuesOf("modify_settingspage"), (EventValues{{"btn", "Vibration"}, {"status", "open"}}));
    Game.Advance(1);
    EXPECT_TRUE(Pages::IsAtRest(Game));
}

TEST_F(Settings, TheLinksOpenTheShippedPagesUnlessAHostIsNamed) {
    OpenSettings();
    for (const auto& [link, page] :
         {std::pair<std::string, std::string>("Terms", "terms_of_services.html"), {"Privacy", "privacy_policy.html"}}) {
        for (const auto& [host, start] : {std::pair("", "file:///"),
                                          {"policy.localhost", "https://policy.localhost/"},
                                          {"http://localhost:81/", "http://localhost:81/"}}) {
            ASSERT_TRUE(Deployment::Instance().Override({{"policy_host", host}}));
            TapOnPage("Setting/" + link);
            EXPECT_THAT(Game.Shell.OpenedUrls.back(), testing::StartsWith(start));
            // The first character of an empty host is the terminating zero, which selects the
            // ending of the shipped file.
            EXPECT_THAT(Game.Shell.OpenedUrls.back(), testing::EndsWith(*host ? start + page : "/policies/" + page));
        }
        // The shipped page must also exist among the resources, as the address alone would not
        // show that.
        EXPECT_TRUE(Resources::ReadText("policies/" + page));
    }
}

TEST_F(Settings, DebugModeTakesTheWholeGestureAndTheExactCode) {
    OpenSettings();
    TapToggles({1, 2, 3, 4});
    // Twelve taps are enough in number, but the fifth toggle is still off. They are not lost: once
    // it is on, a single further tap brings up the password prompt.
    TapVersion(12);
    EXPECT_FALSE(Game.Find("Password"));
    TapToggles({5});
    TapVersion(1);
    Game.Tap("Password/Close");
    CloseSettings();

    OpenSettings();
    // Closing the screen has cleared both toggles and taps, so the gesture is made afresh. The
    // toggles work in another order too, and the prompt comes at the twelfth tap, not the
    // eleventh.
    TapToggles({5, 3, 1, 2, 4});
    TapVersion(11);
    EXPECT_FALSE(Game.Find("Password"));
    TapVersion(1);
    // Nothing typed, a code cut short, one with a digit in front and one with a space in front:
    // the comparison neither trims nor accepts a part.
    for (const char* wrong : {"", "806", "08062", " 8062"}) {
        Enter(wrong);
        EXPECT_FALSE(AppModel::DebugMode() || Game.Find("Setting/Debug")) << wrong;
    }
    // The prompt stays open after a refusal with its text and focus kept, so the next key lands
    // behind the last wrong code.
    Game.Type("1");
    EXPECT_EQ(Game.Get("Password/Code").Get<InputField>()->GetText(), " 80621");
    // With no code configured, an empty entry would match it exactly, yet it must not unlock
    // anything.
    ASSERT_TRUE(Deployment::Instance().Override({{"debug_access_code", ""}}));
    Enter("");
    EXPECT_FALSE(AppModel::DebugMode());
    ASSERT_TRUE(Deployment::Instance().Override({{"debug_access_code", "8062"}}));
    Enter("8062");
    EXPECT_TRUE(AppModel::DebugMode() && Game.Find("Setting/Debug"));
    EXPECT_FALSE(Game.Find("Password"));

    // Debug mode lasts for one run and is off again after a restart.
    Game.StartUntilHome();
    EXPECT_FALSE(AppModel::DebugMode());
}

class Rating : public SettingsTest {
protected:
    /// Comes home from a picture with that many finished, and gives whether the prompt shows.
    bool IsAskedAt(int finished) {
        // The count is set before the picture opens, so that the return home is judged by it.
        App().SetCurrentFinishLevelCount(finished);
        Player.Open(TinyPlain);
        Player.Leave();
        Game.Advance(1);
        return Game.Find("Popup/ScoreGuidance");
    }

    // Waits for the prompt to close and expects exactly one report of it. The events are emptied
    // at the end, so that the next call can again count from zero.
    void ExpectReport(const char* action, const char* store, int score) {
        Pages::WaitUntilGone(Game, "Popup/ScoreGuidance");
        EXPECT_EQ(Game.CountEvents("display_assistance_rating"), 1);
        EXPECT_EQ(Game.ValuesOf("display_assistance_rating"), (EventValues{{"click_interaction", action},
                                                                           {"store_operation", store},
                                                                           {"score_assignment", score},
                                                                           {"design_preference", "score_guide"}}));
        Game.Events.clear();
    }
};

TEST_F(Rating, IsAskedAtTheFourthPictureOnceARunUntilItIsGiven) {
    EXPECT_FALSE(IsAskedAt(3));
    // The count must be exactly four; a player already past it is not asked.
    EXPECT_FALSE(IsAskedAt(5));
    ASSERT_TRUE(IsAskedAt(4));
    Game.PressBack();
    ExpectReport("later", "no", 0);
    // Putting the prompt off with the back key silences it for the rest of this run, and the
    // restart below brings it back.
    EXPECT_FALSE(IsAskedAt(4));

    Game.Settings["store_url"] = "http://localhost/store";
    Game.StartUntilHome();
    ASSERT_TRUE(IsAskedAt(4));
    Game.Tap("ScoreGuidance/Star3");
    // The first star decides. Neither the second star nor the close button changes the score of 3
    // or adds another report.
    Game.Tap("ScoreGuidance/Star5");
    Game.Tap("ScoreGuidance/Close");
    Game.Advance(0.4);
    EXPECT_EQ(Game.Get("Star3/Lit").Get<Image>()->Alpha(), 1);
    EXPECT_EQ(Game.Get("Star4/Lit").Get<Image>()->Alpha(), 0);
    ExpectReport("click", "no", 3);
    // A store address is set, but three stars do not open it.
    EXPECT_THAT(Game.Shell.OpenedUrls, IsEmpty());

    Game.StartUntilHome();
    EXPECT_FALSE(IsAskedAt(4));
}

TEST_F(Rating, FiveStarsOpenTheStoreWhereThereIsOne) {
    // Without an address the five stars are still reported, only with "no" for the store, and a
    // line is logged instead of a page being opened.
    for (const auto& [address, opened] : {std::pair("", "no"), {"http://localhost/store", "yes"}}) {
        ASSERT_TRUE(Deployment::Instance().Override({{"store_url", address}}));
        // Asks for the prompt directly, so the picture count and the once-a-run rule play no part
        // and it can show twice.
        MainBus::SendEvent(ComEventShowUI{PageType::ScoreGuidance});
        Game.Tap(Pages::WaitFor(Game, "ScoreGuidance/Star5"));
        ExpectReport("click", opened, 5);
    }
    EXPECT_THAT(Game.Shell.OpenedUrls, ElementsAre("http://localhost/store"));
    EXPECT_EQ(Game.CountLogged("no store page"), 1);
}

}  // namespace
}  // namespace Velloran
