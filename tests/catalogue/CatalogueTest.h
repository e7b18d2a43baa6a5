#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "app/MainBus.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/lists/PagedLevelList.h"
#include "engine/async/MainThread.h"
#include "painting/works/GallerySystem.h"
#include "support/GameHarness.h"

namespace Velloran {

using Content::Fault;
namespace Routes = Content::Routes;
using Texts = std::vector<std::string>;

constexpr auto HotelPage = "<html>Please log in to use our network</html>";

/// The game against the content service, without the pages, which would make requests of their own.
class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() { Game.ShowsPages = false; }

    Content::Script& Script() { return Game.Service().Script(); }
    int CountRequests(const std::string& piece) { return static_cast<int>(Script().Requests(piece).size()); }
    static CacheSystem& Cache() { return MainBus::Get<CacheSystem>(); }
    Path InCache(const std::string& name) const { return Game.DataFolder() / "Cache" / name; }

    void AllowNetworkErrors() { Game.AllowErrors("https://"); }

    /// Runs until the service holds back that many requests. From then on frames do not wait for the network.
    void RunUntilStalled(int count = 1) {
        Game.WaitsForNetwork = false;
        while (Script().StalledCount() < count) {
            if (BackgroundWork::IsIdle(BackgroundWork::Kind::Network)) {
                Game.Step();
            }
            std::this_thread::yield();
        }
    }

    void ReleaseStalled() {
        Script().Release();
        Game.WaitsForNetwork = true;
    }

    void RestartLater(std::chrono::hours later) {
        Game.Quit();
        Game.Clock.Pass(later);
        Game.StartUntilReady();
    }

    /// Asks for the next page as a grid does, and runs until all that this starts has ended.
    void LoadMore(PagedLevelList& list) {
        list.GetLevelData(list.GetLevelDataListCount());
        ASSERT_TRUE(Game.RunUntil([&list] { return !list.IsFetching(); }));
    }

    /// Files a picture among the player's works.
    LevelDataPtr AddWork(const std::string& uuid, int rate = 50) {
        auto work = std::make_shared<LevelData>(LevelData{.LevelUuid = uuid, .LevelThumbUrl = "https://thumb/" + uuid});
        work->LevelSave = {.LevelRate = rate, .LevelPlaybackIndex = {1}};
        EXPECT_TRUE(Game.Await(MainBus::Get<GallerySystem>().CheckAndSaveLevel(work)));
        return work;
    }

    std::string TextOf(std::string_view event, std::string_view key) const {
        const EventValues& values = Game.ValuesOf(event);
        const auto found = std::ranges::find(values, key, &EventValues::value_type::first);
        return found == values.end() ? "" : std::get<std::string>(found->second);
    }

    GameHarness Game;
};

/// A picture's record. The tag code 4 stands for none.
inline nlohmann::json Record(const std::string& uuid, std::int64_t online = 0, int tag = 4) {
    return {{"paint_stamp", uuid}, {"internet_calendar", online}, {"edge_stamp", tag}};
}

inline Fault PageOf(const std::vector<nlohmann::json>& records) {
    return Fault::Body(nlohmann::json(records).dump());
}

/// A page of the pictures "p1", "p2" and so on, or with another prefix.
inline Fault NumberedPage(int count, const std::string& prefix = "p") {
    std::vector<nlohmann::json> records;
    for (int number = 1; number <= count; ++number) {
        records.push_back(Record(prefix + std::to_string(number)));
    }
    return PageOf(records);
}

inline Texts UuidsOf(const std::vector<LevelDataPtr>& levels) {
    Texts uuids;
    for (const LevelDataPtr& level : levels) {
        uuids.push_back(level->LevelUuid);
    }
    return uuids;
}

}  // namespace Velloran
