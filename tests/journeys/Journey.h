#pragma once

#include "painting/GamingModel.h"
#include "painting/works/GallerySystem.h"
#include "support/GameTest.h"
#include "support/Pages.h"

namespace Velloran {

/// A first launch whose library offers two pictures of six areas each.
class Journey : public GameTest {
protected:
    static constexpr char Picture[] = "journey-one";
    static constexpr char OtherPicture[] = "journey-two";

    void SetUp() override {
        Pages::UseBlankThumbnails(Game);
        Pages::AddTinyPicture(Game, Picture);
        Pages::AddTinyPicture(Game, OtherPicture);
    }

    static GamingModel& Gaming() { return MainBus::Get<GamingModel>(); }
    static GallerySystem& Works() { return MainBus::Get<GallerySystem>(); }

    void TapTile(std::string_view page, const std::string& uuid = Picture) {
        Game.Tap(Pages::TileOf(Game, page, uuid));
    }

    /// Taps, and waits for what the tap opens.
    void Open(std::string_view button, std::string_view page) {
        Game.Tap(button);
        Pages::WaitFor(Game, page);
    }

    void WaitForPainting() {
        Pages::WaitFor(Game, "Game/Game");
        Pages::WaitUntilGone(Game, "Popup/Loading");
        Game.Advance(1);
    }

    /// Files the picture as a work with that history, without painting it.
    void GiveProgress(std::vector<int> history, int rate) {
        const LevelDataPtr level = Pages::TileOf(Game, "Library", Picture).Get<LevelItemController>()->Level();
        level->LevelSave.LevelPlaybackIndex = std::move(history);
        level->LevelSave.LevelRate = rate;
        Game.Await(Works().CheckAndSaveLevel(level));
    }

    /// The value that the last event of that name gave for `key`.
    template <class T>
    T Reported(std::string_view event, std::string_view key) const {
        const EventValues& values = Game.ValuesOf(event);
        const auto found = std::ranges::find(values, key, &EventValues::value_type::first);
        return std::get<T>(values.at(found - values.begin()).second);
    }

    /// The names of those of the run's events that are among `names`, in the order they were sent.
    std::vector<std::string> EventsAmong(const std::vector<std::string>& names) const {
        std::vector<std::string> sent = Game.EventNames();
        std::erase_if(sent, [&](const std::string& name) { return std::ranges::count(names, name) == 0; });
        return sent;
    }
};

}  // namespace Velloran
