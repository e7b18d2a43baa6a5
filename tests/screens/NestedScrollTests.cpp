/*
 * Drives an outer and an inner scroll view with drags, flings and the wheel, and checks how they
 * share one vertical movement. Upward movement spends the outer view's 300 units first and then
 * scrolls the inner one; downward movement unwinds the inner view before the header opens again.
 * The fixture links the pair through SetChild, and the tests then read both content positions.
 */
#include "engine/ui/Image.h"
#include "screens/scrolling/NestedScrollView.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

constexpr float HeaderHeight = 300;

/// An outer view that can travel a header's height, around a long child that takes no input of its own.
class NestedScrolling : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Root->Add<Image>();
        // The content is 1380 units tall and Inner takes the bottom 1080, which leaves the
        // header's 300 above it.
        Node& outerContent = Root->AddChild("OuterContent").DockTop(1080 + HeaderHeight);
        Node& inner = outerContent.AddChild("Inner").DockBottom(1080);
        Outer = Root->Add<NestedScrollView>(outerContent);
        Inner = inner.Add<NestedScrollView>(inner.AddChild("InnerContent").DockTop(100'000));
        Outer->Horizontal = Inner->Horizontal = false;
        Inner->IsChild = true;
        Outer->SetChild(Inner);
        Engine.Step();
    }

    float OuterY() const { return Outer->Content().AnchoredPosition().y; }
    float InnerY() const { return Inner->Content().AnchoredPosition().y; }

    Handle<NestedScrollView> Outer;
    Handle<NestedScrollView> Inner;
};

TEST_F(NestedScrolling, AnUnevenDragCollapsesTheHeaderFirstAndOpensItLast) {
    using Phase = PointerInput::Phase;
    Vec2 finger{200, 100};
    const auto travel = [&](float way) {
        // Each round moves 15 and then 5 units, so travel(200) makes 10 rounds of uneven moves.
        // copysign gives both parts the direction of the whole way.
        for (int step = 0; step < std::abs(way) / 20; ++step) {
            for (const float part : {15, 5}) {
                finger.y += std::copysign(part, way);
                Engine.Send(PointerInput{Phase::Move, 0, finger});
            }
        }
    };
    Engine.Send(PointerInput{Phase::Down, 0, finger});
    travel(200);
    EXPECT_NEAR(OuterY(), 200, 30);
    EXPECT_EQ(InnerY(), 0);
    travel(500);
    EXPECT_NEAR(OuterY(), HeaderHeight, 10);
    EXPECT_NEAR(InnerY(), 400, 50);
    travel(-200);
    EXPECT_NEAR(OuterY(), HeaderHeight, 10);
    EXPECT_NEAR(InnerY(), 200, 50);
    // The inner view gives up its last 200 units first; the other 200 take the outer one from 300
    // to 100.
    travel(-400);
    EXPECT_NEAR(OuterY(), 100, 50);
    EXPECT_NEAR(InnerY(), 0, 10);
}

TEST_F(NestedScrolling, FlingsPassBetweenTheTwoAndATouchStopsThem) {
    Engine.Fling({200, 100}, {200, 220});
    Engine.Advance(6);
    EXPECT_NEAR(OuterY(), HeaderHeight, 0.5);
    EXPECT_GT(InnerY(), 300);

    Engine.Fling({200, 1000}, {200, 700});
    Engine.Advance(6);
    EXPECT_NEAR(OuterY(), 0, 0.5);
    EXPECT_NEAR(InnerY(), 0, 0.5);

    Engine.Fling({200, 100}, {200, 400});
    Engine.Step(20);
    // Called directly, so that the touch comes without a drag after it.
    Inner->OnInitializePotentialDrag({});
    Engine.Step();
    const float stoppedAt = InnerY();
    Engine.Step(20);
    EXPECT_EQ(InnerY(), stoppedAt);
}

TEST_F(NestedScrolling, TheWheelTakesTheSameRoad) {
    const auto turn = [&](float notches) {
        Engine.Wheel({200, 500}, notches);
        Engine.Advance(1);
        return glm::round(Vec2(OuterY(), InnerY()));
    };
    EXPECT_EQ(turn(-1), Vec2(200, 0));
    // Two notches make 400 units: 100 finish closing the header and 300 go to the inner view.
    EXPECT_EQ(turn(-2), Vec2(300, 300));
    EXPECT_EQ(turn(1), Vec2(300, 100));
    EXPECT_EQ(turn(5), Vec2(0, 0));
}

}  // namespace
}  // namespace Velloran
