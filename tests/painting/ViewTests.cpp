/*
 * Sends drags, flings, pinches, wheel turns and raw touches to an open picture and reads back the
 * scale and content position of its view. After a gesture the tests step frames, because zooming
 * and coasting go on over time, and only then compare. Several also check the play history, since
 * moving the view must never fill an area. Two tests stand apart and look at canvas sizes and at a
 * hand-written mesh.
 */
#include "painting/PaintingTest.h"
#include "painting/render/GamingRenderSizes.h"
#include "painting/render/VerticesRenderer.h"

namespace Velloran {
namespace {

using enum PointerInput::Phase;

class ViewTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        Player.Open(TinyPlain);
    }
};

TEST_F(ViewTest, PinchAndWheelZoomAboutTheirPointWithinTheLimits) {
    const Vec2 spot(0.4f, 0.6f);
    const Vec2 point = Player.OnScreen(spot);
    Game.Wheel(point, 4);
    Game.Advance(1);
    // About 1.25 to the fourth power: the four notches multiply the scale, they don't add to it.
    EXPECT_NEAR(View().Scale(), 2.441f, 0.01f);
    EXPECT_LT(glm::distance(Player.OnScreen(spot), point), 0.5f);

    Game.Pinch(point, 100, 400);
    // Fingers going from 100 to 400 apart ask for a factor of four, and 2.44 times 4 is about 9.8,
    // still below the upper limit of 10. The check is looser and takes anything above 6.
    EXPECT_GT(View().Scale(), 6);
    EXPECT_LT(glm::distance(Player.OnScreen(spot), point), 40);
    Game.Wheel(point, 30);
    Game.Advance(1);
    EXPECT_EQ(View().Scale(), 10);
    // A gap that closes to 0 asks for a scale of nothing, so the lower limit has to hold during
    // the pinch as well.
    Game.Pinch(point, 400, 0);
    EXPECT_GE(View().Scale(), 0.9f);
    Game.Wheel(point, -30);
    Game.Advance(1);
    EXPECT_EQ(View().Scale(), 0.9f);
    EXPECT_TRUE(Player.History().empty());

    Game.Tap("Game/Reset");
    Player.WaitForView();
    EXPECT_EQ(View().Scale(), 1);
    EXPECT_LT(glm::distance(Player.OnScreen({0.5f, 0.5f}), Game.CenterOf(Game.Get("Game/Viewport"))), 0.01f);
}

TEST_F(ViewTest, ADragStopsDeadAndASwipeCoastsUntilTouched) {
    const Vec2 start = Player.OnScreen(1);
    Game.Drag(start, start + Vec2(60, 0));
    const Vec2 rested = View().ContentPosition();
    Game.Advance(0.5);
    EXPECT_EQ(View().ContentPosition(), rested);
    // Of the 60 units dragged, 44 to 56 must arrive, which leaves room for some travel lost before
    // the drag takes hold.
    EXPECT_NEAR(Player.OnScreen(1).x - start.x, 50, 6);

    Game.Fling({400, 500}, {340, 500});
    const float released = View().ContentPosition().x;
    Game.Step(3);
    EXPECT_LT(View().ContentPosition().x, released - 5);
    // A finger put down anywhere in the view has to catch the coasting picture, even far from
    // where the fling ended. It gets four frames to come to rest.
    Game.Send(PointerInput{Down, 0, {270, 900}});
    Game.Step(4);
    const Vec2 caught = View().ContentPosition();
    Game.Step(10);
    EXPECT_EQ(View().ContentPosition(), caught);
    EXPECT_TRUE(Player.History().empty());
}

TEST_F(ViewTest, TellsWhenAMoveHasEndedAndHoldsATranslation) {
    int ended = 0;
    View().TranslationEnded.ConnectForever([&ended](Vec2) { ++ended; });
    Game.Drag({300, 500}, {360, 500});
    EXPECT_EQ(ended, 1);
    Game.Fling({400, 500}, {340, 500});
    // The fling is still coasting here, so its end is not told at release but once the picture has
    // stopped, within the two seconds below.
    EXPECT_EQ(ended, 1);
    Game.Advance(2);
    EXPECT_EQ(ended, 2);

    const Vec2 target(200, 600);
    // A translation set from code holds against drags until ClearState gives the view back to the
    // player.
    View().TranslateWithScale(target, 3);
    Game.Advance(1);
    Game.Drag({300, 500}, {360, 500});
    EXPECT_LT(glm::distance(View().ContentPosition(), target), 0.01f);
    EXPECT_EQ(View().Scale(), 3);
    View().ClearState();
    Game.Drag({300, 500}, {360, 500});
    EXPECT_GT(View().ContentPosition().x, target.x + 40);
}

TEST_F(ViewTest, ACanvasFitsBetweenItsMarkers) {
    Node& root = Scene::Instance().CreateRoot("Room");
    const auto marker = [&root](Vec2 position) -> Node& { return root.AddChild("Marker").SetLocalPosition(position); };
    auto& sizes = root.Add<GamingRenderSizes>(
        GamingRenderSizes::Markers{marker({0, 500}), marker({0, -300}), marker({-150, 0}), marker({150, 0})});
    // The markers lie 800 apart in height and 300 in width, and the square takes the smaller of
    // the two.
    EXPECT_EQ(sizes.AdaptedSize(), Vec2(300, 300));
    EXPECT_EQ(sizes.AdaptedCenterOffset(), Vec2(0, 10));
    sizes.SetRenderSpecific({.AspectRatio = 2, .Shape = CanvasShape::Wallpaper});
    // With an aspect ratio of 2 the full height of 800 is used and the width becomes 800 / 2 =
    // 400, wider than the gap between the side markers.
    EXPECT_EQ(sizes.AdaptedSize(), Vec2(400, 800));
    EXPECT_EQ(sizes.AdaptedCenterOffset(), Vec2(0, 20));
}

TEST_F(ViewTest, WrittenVerticesShow) {
    auto& renderer = Game.Get("Game/Viewport").AddChild("Triangle").Add<VerticesRenderer>();
    const Vec2 point = renderer.GetNode().ToWorld({0, 0});
    const Color blue = Color::Hex(0x0000ff);
    renderer.InitMesh(6);
    renderer.UpdateVertices(3, std::vector<ColoredVertex>{{{-50, -50}, blue}, {{50, -50}, blue}, {{0, 50}, blue}});
    EXPECT_THAT(Game.PixelAt(point), IsRgb(0x0000ff));
}

TEST_F(ViewTest, GesturesInFramesOfNoTimeStayFinite) {
    // With no time between frames, a speed worked out as distance over time would divide by zero.
    // The pinch adds a starting gap of 0, which does the same to a ratio.
    Game.FrameSeconds = 0;
    Game.Fling({400, 500}, {200, 500});
    Game.Pinch({270, 500}, 0, 200);
    Game.FrameSeconds = 1.0 / 60;
    Game.Advance(1);
    // One infinite or undefined part makes the whole sum so, which lets a single check cover all
    // three values.
    EXPECT_TRUE(std::isfinite(View().Scale() + View().ContentPosition().x + View().ContentPosition().y));
}

TEST_F(ViewTest, ALongTouchThatBecomesADragLeavesTheNextTapAlone) {
    const Vec2 point = Player.OnScreen(4);
    Game.Send(PointerInput{Down, 0, point});
    Game.Advance(0.8);
    // Holding area 4 for 0.8 seconds selects its group. The drag that follows must not leave that
    // touch half finished, or the tap on area 3 would be lost or counted wrongly.
    EXPECT_EQ(Player.SelectedGroup(), 3);
    Game.Send(PointerInput{Move, 0, point + Vec2(30, 0)});
    Game.Advance(0.2);
    Game.Send(PointerInput{Up, 0, point + Vec2(30, 0)});
    Player.TapArea(3);
    EXPECT_THAT(Player.History(), testing::ElementsAre(3));
}

TEST_F(ViewTest, ATouchThatIsCancelledFillsNothing) {
    Game.Send(PointerInput{Down, 0, Player.OnScreen(1)});
    Game.Send(PointerInput{Cancel, 0, Player.OnScreen(1)});
    Game.Advance(1);
    EXPECT_TRUE(Player.History().empty());
}

}  // namespace
}  // namespace Velloran
