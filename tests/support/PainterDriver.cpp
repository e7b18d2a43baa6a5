/*
 * Drives the painting page through taps and drags, and reads the game's models to decide where to
 * touch and when a step is done. Waiting goes through Require, which runs frames until a condition
 * holds or throws. Touching an area or a group button first drags it into reach, then taps at its
 * position as measured after the drags. Paint combines these steps, and looks at the page, the
 * popups and the completion flag anew around each tap.
 */
#include "support/PainterDriver.h"

#include "app/MainBus.h"
#include "app/ui/UILayerController.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/ui/Canvas.h"
#include "painting/GamingSystem.h"
#include "painting/ModelGaming.h"
#include "painting/page/GamingController.h"

namespace Velloran {

GamingModel& PainterDriver::Model() {
    return MainBus::Get<GamingModel>();
}

GamingController* PainterDriver::Page() const {
    const UILayerController* panels = UILayerController::Instance();
    // The cast also gives null when the controller found is of another type.
    return panels ? dynamic_cast<GamingController*>(panels->GetUIController(PageType::Game)) : nullptr;
}

LevelDataPtr PainterDriver::Record(const std::string& uuid) const {
    const Content::Catalogue& catalogue = _game.Service().Catalogue();
    const bool coloured = catalogue.Find(uuid).value().IsColoured();
    return std::make_shared<LevelData>(
        LevelData{.LevelUuid = uuid,
                  .LevelDataUrl = catalogue.PackageUrl(uuid),
                  .LevelThumbUrl = catalogue.ThumbnailUrl(uuid),
                  .LevelColor = coloured ? LevelColorType::Color : LevelColorType::Single});
}

LevelLoadStatus PainterDriver::Load(const LevelDataPtr& level) {
    MainBus::Get<GamingSystem>().LoadLevelAlways(level);
    // Waits only for loading to end, well or badly; a failed load is returned as a status and does
    // not throw.
    Require([] { return Model().LoadStatus() != LevelLoadStatus::Loading; }, "The load did not end");
    return Model().LoadStatus();
}

void PainterDriver::Open(const std::string& uuid) {
    MainBus::Get<GamingSystem>().OnClickLevelItem(Record(uuid), ShowInPage::Library, "New", 0);
    WaitUntilReady();
}

void PainterDriver::WaitUntilReady() {
    // Page is asked anew at each check, because the page may come into being during the frames
    // being run.
    Require([this] { return Page() && Page()->IsReady(); }, "The painting page did not get ready");
}

void PainterDriver::Leave() {
    _game.Tap("Game/TopBar/Close");
    Require([this] { return !Page(); }, "The painting page did not close");
}

void PainterDriver::SelectGroup(int index) {
    const Handle<Node> button = _game.Get(fmt::format("Game/Strip/Group{}", index));
    // The target is a function, not a point, because the button moves with the strip at each drag.
    BringIntoView(_game.Get("Game/Strip"), [&] { return _game.CenterOf(*button); });
    _game.Tap(*button);
}

int PainterDriver::SelectedGroup() const {
    // A negative index, meaning no selection, becomes 0. Real groups count from 1, so group 3 is
    // at groups[2].
    return std::max(_game.Get("Game/Strip").Get<GamingGroupListController>()->SelectedIndex(), 0);
}

void PainterDriver::TapArea(int index) {
    // An area's position on the screen is only good for a tap once the view has stopped moving.
    WaitForView();
    BringIntoView(_game.Get("Game/Viewport"), [&] { return OnScreen(index); });
    _game.Tap(OnScreen(index));
}

int PainterDriver::Paint(int count) {
    // Painting can go on only with a ready page, no popup over it and an unfinished picture. The
    // lookups of a group below rely on that last condition.
    const auto mayPaint = [this] {
        return Page() && Page()->IsReady() && !UILayerController::Instance()->IsHasPopupView() &&
               !ModelGaming::Instance().CurOperationRecord->GameComplete();
    };
    int painted = 0;
    for (; painted < count && mayPaint(); ++painted) {
        const std::vector<LevelGroupData>& groups = Model().LevelGroups();
        if (SelectedGroup() == 0 || groups[SelectedGroup() - 1].IsComplete()) {
            // The strip closes its gap, and may choose by itself.
            _game.Advance(1.5);
            // The frames just run may have closed the page, opened a popup or completed the
            // picture.
            if (!mayPaint()) {
                break;
            }
        }
        // Asked again because the strip may have chosen an unfinished group during the wait. Only
        // if it did not is the first unfinished one tapped.
        if (SelectedGroup() == 0 || groups[SelectedGroup() - 1].IsComplete()) {
            SelectGroup(std::ranges::find(groups, false, &LevelGroupData::IsComplete)->Index);
        }
        // Goes by BeingFilled rather than by completion, so an area whose fill is still running is
        // not tapped twice.
        const LevelAreaData* area =
            *std::ranges::find(groups.at(SelectedGroup() - 1).Regions, false, &LevelAreaData::BeingFilled);
        TapArea(area->Source.Index);
        // An unfilled area is an error only while painting could go on; if the page closed or a
        // popup came up, the loop ends quietly.
        if (!area->BeingFilled() && mayPaint()) {
            throw std::runtime_error(fmt::format("A tap on area {} did not fill it", area->Source.Index));
        }
    }
    return painted;
}

const std::vector<int>& PainterDriver::History() {
    return ModelGaming::Instance().CurOperationRecord->CurrentHistory();
}

Vec2 PainterDriver::OnScreen(Vec2 normalized) const {
    const Rect picture = _game.Get("Game/Viewport/Picture").WorldRect();
    // With the picture's corner at (100, 200) and a size of 400 by 400, (0.5, 0.25) lands on (300,
    // 300).
    return picture.Min() + picture.Size() * normalized;
}

Vec2 PainterDriver::OnScreen(int areaIndex) const {
    const LevelAreaSource& area = Model().LevelAreas().at(areaIndex).Source;
    return OnScreen(Model().GamingRenderConfig.ToNormalized({area.NumberX, area.NumberY}));
}

void PainterDriver::WaitForView() {
    const auto* view = _game.Get("Game/Viewport").Get<GamingScrollController>();
    Require([view] { return !view->IsGliding(); }, "The view did not come to rest");
}

std::map<std::string, int> PainterDriver::CountLiveObjects() {
    GraphicsDevice& device = GraphicsDevice::Instance();
    const GraphicsStats stats = device.Stats();
    // Textures resting in the pool are taken off, so that keeping them for reuse does not look
    // like a leak.
    return {{"textures", stats.Textures - device.Pool().Count()},
            {"meshes", stats.Meshes + MeshMgr::Instance().Count()},
            {"materials", MaterialMgr::Instance().Count()},
            {"nodes", static_cast<int>(Scene::Instance().NodeCount())}};
}

void PainterDriver::BringIntoView(const Node& surface, const std::function<Vec2()>& target) {
    constexpr int mostDrags = 60;
    const Rect area = surface.WorldRect();
    for (int drags = 0; drags < mostDrags; ++drags) {
        // A raycast tests more than bounds: a target inside the surface but covered by some other
        // node does not count as reached.
        if (const Node* hit = Canvas::Raycast(target()); hit && hit->IsInside(surface)) {
            return;
        }
        // Drags the content from the target towards the centre. The limit of 0.4 of the size keeps
        // the end of the drag on the surface: if that is 1000 wide and the target lies 1300 to the
        // right, the drag goes 400 to the left.
        const Vec2 way = glm::clamp(area.Center() - target(), -area.Size() * 0.4f, area.Size() * 0.4f);
        _game.Drag(area.Center(), area.Center() + way);
        _game.Advance(0.5);
    }
    throw std::runtime_error("Nothing brought the target into view on " + surface.Name);
}

void PainterDriver::Require(const std::function<bool()>& condition, const char* what) {
    if (!_game.RunUntil(condition)) {
        // Adds the model's load error, since a failed load is a likely reason for a page that does
        // not come.
        throw std::runtime_error(fmt::format("{}; load error: '{}'", what, Model().LoadError()));
    }
}

}  // namespace Velloran
