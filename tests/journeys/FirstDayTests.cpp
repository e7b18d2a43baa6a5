/*
 * Plays a first launch against served home values and checks what reaches the analytics outboxes
 * and whether the tutorial shows up. Both suites share the same path: serve the home values,
 * start, open a tiny picture through the driver, then read the outboxes back. One suite varies
 * event_channel, the other the two sources of user_guide_enable. The served values have to be in
 * place before StartUntilHome.
 */
#include "pictures/Specimens.h"
#include "services/analytics/OutboxTest.h"
#include "support/PainterDriver.h"

namespace Velloran {
namespace {

using Pictures::Specimens::TinyPlain;
using testing::IsEmpty;

class FirstDay : public OutboxTest {
protected:
    FirstDay() { Game.ShowsPages = true; }

    /// The game's events that reached an outbox from "display_homepage" on. Before that the event channel is unknown.
    Texts NamesIn(const std::string& outbox) {
        Texts names;
        for (const Json& line : Lines(outbox)) {
            const std::string name = line.at("event");
            // The list can only begin with "display_homepage"; after that everything is kept
            // except names that begin with '$'. Lines "a", "display_homepage", "$b", "c" give
            // "display_homepage" and "c", and an outbox without "display_homepage" gives an empty
            // list.
            if (name == "display_homepage" || (!names.empty() && !name.starts_with('$'))) {
                names.push_back(name);
            }
        }
        return names;
    }

    PainterDriver Player{Game};
};

class FirstDayOnChannel : public FirstDay, public testing::WithParamInterface<int> {};

TEST_P(FirstDayOnChannel, EachDestinationGetsThePlay) {
    // The parameter is a bit mask: 0 selects neither destination, 1 attribution, 2 the own
    // service, 3 both.
    const bool toAttribution = GetParam() & 1;
    const bool toOwnService = GetParam() & 2;
    ServeHome({{"event_channel", GetParam()}});
    Game.StartUntilHome();
    Player.Open(TinyPlain);
    Player.PaintToTheEnd();
    ASSERT_TRUE(Game.RunUntil([this] { return Game.CountEvents("dur_color") > 0; }));
    Game.Quit();

    // This outbox is the reference for the other three. Checking first that it holds the expected
    // names keeps the comparisons below from passing on empty lists.
    const Texts played = NamesIn("product-analytics");
    EXPECT_THAT(played,
                testing::IsSupersetOf({"enter_img_load", "registration_complete_img_2", "completion_img_life_1",
                                       "img_completion_success", "img_finish", "day1_finish_1img", "dur_color"}));
    EXPECT_EQ(NamesIn("general-analytics"), played);
    EXPECT_EQ(NamesIn("attribution"), toAttribution ? played : Texts());
    EXPECT_EQ(NamesIn("own-events"), toOwnService ? played : Texts());
    EXPECT_THAT(Received("social", "purchase"), IsEmpty());

    const std::string keys = R"({"id":"tiny-plain","cause":"Library","place":"0","complete_category_kind":"",)"
                             R"("arrangement_method":"New","img_num":)";
    const Texts typed{keys + "1}"};
    // Attribution gets the number as text, and one more key when the own service is on as well.
    // Channel 1 ends in "img_num":"1"}, channel 3 in "img_num":"1","_-flag-_":"1"}.
    const Texts asTexts{keys + (toOwnService ? R"("1","_-flag-_":"1"})" : R"("1"})")};
    EXPECT_EQ(Received("general-analytics", "enter_img_colorpage"), typed);
    EXPECT_EQ(Received("product-analytics", "enter_img_colorpage"), typed);
    EXPECT_EQ(Received("attribution", "enter_img_colorpage"), toAttribution ? asTexts : Texts());
    EXPECT_EQ(Received("own-events", "enter_img_colorpage"), toOwnService ? typed : Texts());
}

// The end of the range is excluded, so the values are 0 to 3, every combination of the two bits.
INSTANTIATE_TEST_SUITE_P(FirstDay, FirstDayOnChannel, testing::Range(0, 4));

class TutorialSwitches : public FirstDay, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(TutorialSwitches, NeedBothSources) {
    const auto [home, flag] = GetParam();
    ServeHome({{"user_guide_enable", home}});
    Game.Settings["remote_flags"] = {{"user_guide_enable", flag}};
    Game.StartUntilHome();
    Player.Open(TinyPlain);
    const auto isGuiding = [this] { return Game.Find("Game/Guide/Bottom") || Game.Find("Game/Guide/Hand"); };
    // Unless both switches are on, the wait must run to its limit of 6 without a guide appearing.
    EXPECT_EQ(Game.RunUntil(isGuiding, 6), home && flag);
    // The event depends on the home switch alone and carries the value of the flag: home on and
    // flag off reports {"enable":false}.
    const Texts reported{fmt::format(R"({{"enable":{}}})", flag)};
    EXPECT_EQ(Received("product-analytics", "user_guide_enable"), home ? reported : Texts());
}

INSTANTIATE_TEST_SUITE_P(FirstDay, TutorialSwitches, testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
}  // namespace Velloran
