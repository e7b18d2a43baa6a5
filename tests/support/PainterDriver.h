#pragma once

#include <map>
#include <string>
#include <vector>

#include "painting/GamingModel.h"
#include "support/GameHarness.h"

namespace Velloran {

class GamingController;

/// Plays the painting page with the player's hands. Each step runs the frames it takes, and throws when the game does
/// not come to what the step is for.
class PainterDriver {
public:
    explicit PainterDriver(GameHarness& game) : _game(game) {}

    static GamingModel& Model();
    /// Null while there is no painting page.
    GamingController* Page() const;
    /// A fresh record of one of the content service's pictures, such as `Pictures::Specimens::TinyPlain`.
    LevelDataPtr Record(const std::string& uuid) const;
    /// Loads a picture without any page, and gives the outcome.
    LevelLoadStatus Load(const LevelDataPtr& level);

    /// As a tap on the picture's tile does, and on until the painting page is ready.
    void Open(const std::string& uuid);
    void WaitUntilReady();
    /// By the close button, and on until the page has gone.
    void Leave();

    /// Scrolls the strip to the group's button and taps it.
    void SelectGroup(int index);
    /// 0 while none is selected.
    int SelectedGroup() const;
    /// Drags the area into view if need be and taps it, whatever group is selected.
    void TapArea(int index);
    /// Selects groups and taps areas. Stops early when the picture is complete or a popup covers the page, and gives
    /// the number painted.
    int Paint(int count);
    int PaintToTheEnd() { return Paint(static_cast<int>(Model().LevelAreas().size())); }

    /// The fills of the open or last visit, in order.
    static const std::vector<int>& History();
    /// Where a normalized position in the picture, or an area's number, is on the screen now.
    Vec2 OnScreen(Vec2 normalized) const;
    Vec2 OnScreen(int areaIndex) const;
    /// Until the view has stopped gliding.
    void WaitForView();

    /// How many textures, meshes, materials and nodes are in use, by those names.
    static std::map<std::string, int> CountLiveObjects();

private:
    void Require(const std::function<bool()>& condition, const char* what);
    /// Drags within `surface` until `target` is under one of its own points.
    void BringIntoView(const Node& surface, const std::function<Vec2()>& target);

    GameHarness& _game;
};

}  // namespace Velloran
