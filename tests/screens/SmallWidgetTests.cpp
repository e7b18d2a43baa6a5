/*
 * Tries small interface helpers one at a time on plain nodes placed at the centre of the canvas:
 * one that hands drags on to a scroll view, some that fit a node to the screen, and one that plays
 * sprite frames. No page of the game is needed beyond its canvas.
 */
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/lists/ScrollView.h"
#include "screens/shared/SmallWidgets.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

class SmallWidgets : public GameTest {
protected:
    Node& NewNode(Vec2 size) { return Game.Get("Canvas").AddChild("Widget").Place(Anchor::Center, size); }
};

TEST_F(SmallWidgets, OnlyADragThatStartsAcrossTheOwnAxisStartsTheTargets) {
    Node& node = NewNode({100, 100});
    auto& target = node.Add<ScrollView>(node.AddChild("Content"));
    auto& transfer = NewNode({100, 100}).Add<DragEventTransfer>().AddTarget(target);
    // Against 20 units along y, a sideways drift of 3 still passes the drag on, while one of 6
    // does not. Ending the drag each time lets the next one start from rest.
    for (const auto& [sideways, starts] : {std::pair(3.0f, true), {-6.0f, false}}) {
        transfer.OnBeginDrag({.Delta = {sideways, 20}});
        EXPECT_EQ(target.Dragging(), starts) << sideways;
        transfer.OnEndDrag({});
    }
}

TEST_F(SmallWidgets, TheFittersFollowTheCanvasAndTheSafeArea) {
    // A notch of 50 units above and a bar of 20 below, on a canvas 750 wide.
    MainBus::Get<AppModel>().SafeOffset = Rect::FromCorners({0, 20}, {0, -50});
    Node& bar = NewNode({300, 100});
    Node& picture = NewNode({1, 1});
    Node& backdrop = NewNode({250, 100});
    bar.Add<SafeTopHeightSub>();
    picture.Add<ImageWidthFitter>().SourceSize = {300, 100};
    backdrop.Add<MarigoldUniformScale>();
    Game.Step();
    MainBus::SendEvent(ComEventSafeAreaChanged{});

    EXPECT_FLOAT_EQ(bar.Height(), 60) << "However often it is applied";
    // The source is 300 by 100, so a width of 750 gives 750 * 100 / 300 = 250.
    EXPECT_FLOAT_EQ(picture.Height(), 250);
    // 750 / 250 is a scale of 3, which takes the height from 100 to 300.
    EXPECT_FLOAT_EQ(backdrop.Height(), 300);
    EXPECT_FLOAT_EQ(backdrop.AnchoredPosition().y, 70);
}

TEST_F(SmallWidgets, AnAnimationPlaysItsFramesForwardThenBackward) {
    Image& image = NewNode({10, 10}).Add<Image>();
    image.GetNode().Add<CompGif>(image, std::vector{Sprite::Icon("0"), Sprite::Icon("1"), Sprite::Icon("2")});
    std::string shown;
    // Looked at in the middle of each thirtieth of a second.
    Game.Step();
    // The last and the first frame are each seen twice where the direction turns, so the cycle is
    // six looks long: 012210, then 01 again.
    for (int frame = 0; frame < 8; ++frame) {
        shown += image.GetSprite().Name;
        Game.Step(2);
    }
    EXPECT_EQ(shown, "01221001");
}

}  // namespace
}  // namespace Velloran
