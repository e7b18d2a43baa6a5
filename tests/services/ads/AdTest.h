/*
 * Gives the ad tests a game with working placeholder ads, shortcuts to the objects they question,
 * and helpers that act as the player does: waiting for an ad, closing it, watching it through or
 * leaving the app. A test calls Start first, which runs the game to its home page and drops the
 * events so far. Afterwards Sent and its two short forms turn the collected events into lines that
 * are easy to compare.
 */
#pragma once

#include <fmt/format.h>

#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/state/ConfigModel.h"
#include "platform/desktop/ads/PlaceholderAds.h"
#include "services/ads/ModelAD.h"
#include "support/GameTest.h"

namespace Velloran {

/// The game with its ad services online.
class AdTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    // Set in the constructor, so the services are online before a test starts the game.
    AdTest() { Game.Ads.Online = true; }

    /// On until both ads are loaded and the run's first three seconds are over.
    void Start() {
        Game.StartUntilHome();
        Game.Advance(3);
        Game.Events.clear();
    }

    static ModelAD& Gate() { return ModelAD::Instance(); }
    static AppModel& App() { return MainBus::Get<AppModel>(); }
    static ConfigModel& Config() { return MainBus::Get<ConfigModel>(); }

    static void EndAdProtection() {
        // Four of each is the least that ends the protection; three of either keeps it on.
        App().SetCurrentPlayMinutes(4);
        App().SetCurrentPlayLevelCount(4);
    }

    bool ShowsAd() const { return Game.Find("PlaceholderAd") != nullptr; }
    bool ShowsBanner() const { return Game.Find("PlaceholderBanner/Strip") != nullptr; }
    void WaitForAd() {
        // A failed assertion leaves only this helper, so a caller still goes on to its next step.
        ASSERT_TRUE(Game.RunUntil([this] { return ShowsAd(); }, 5));
    }

    void CloseAd() {
        WaitForAd();
        Game.Tap("PlaceholderAd/Close");
    }

    void WatchAdToItsEnd() {
        WaitForAd();
        Game.Advance(PlaceholderRewardSeconds + 0.1);
        Game.Tap("PlaceholderAd/Continue");
    }

    void StayAway(double seconds) {
        Game.Pause();
        // Only the clock moves between pause and resume; no frame runs in the time away.
        Game.Clock.Pass(std::chrono::duration<double>(seconds));
        Game.Resume();
    }

    /// For each event of that name, its values under `keys`, joined by spaces.
    Texts Sent(std::string_view name, const Texts& keys) const {
        // Rows keep the order of the events, and a key without a value still takes its place as
        // empty text. Decisions, for instance, gives "reward_ad too_fast" for one refused request.
        Texts rows;
        for (const TrackedEvent& event : Game.Events) {
            if (event.Name == name) {
                Texts values;
                for (const std::string& key : keys) {
                    values.push_back(EventFormat::ToText(EventFormat::Find(event.Values, key)));
                }
                rows.push_back(fmt::to_string(fmt::join(values, " ")));
            }
        }
        return rows;
    }

    Texts Decisions() const { return Sent("handle_ad_action", {"ad_type", "actionType"}); }
    Texts Placements(std::string_view event) const { return Sent(event, {"reason_investigation"}); }

    GameHarness Game;
};

}  // namespace Velloran
