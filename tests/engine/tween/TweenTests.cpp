#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

class Tweening : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine.FrameSeconds = 0.1;
        Box = Root->AddChild("Box");
    }
    float X() const { return Box->AnchoredPosition().x; }

    Handle<Node> Box;
};

TEST(Eases, MatchValuesWorkedOutByHand) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutCubic, 0.25f, 0.0625f},     {Ease::InOutQuint, 0.75f, 0.9844f},
        {Ease::InOutSine, 0.25f, 0.1464f},      {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75f}, {Ease::OutBounce, 2.625f / 2.75f, 0.9844f}};
    for (const auto& [ease, time, value] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), value, 1e-3) << static_cast<int>(ease);
    }
}

TEST_F(Tweening, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
    int completions = 0;
    const Tween tween =
        Tweens::AnchoredX(Box, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Engine.Step(2);
    Box->SetAnchoredX(50);
    Engine.Step(8);
    EXPECT_NEAR(X(), 75, 0.01);
    Engine.Step(5);
    EXPECT_TRUE(tween.Completion().IsCompleted());
    Engine.Step(5);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, AKilledTweenStaysPutAndFreesItsAwaiter) {
    const Tween tween = Tweens::AnchoredX(Box, 100, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    Engine.Step(3);
    tween.Kill();
    EXPECT_TRUE(tween.Completion().IsCompleted());
    Engine.Step(20);
    EXPECT_NEAR(X(), 30, 0.01);
}

TEST_F(Tweening, ALoopingSequenceReplaysItsTimelineAndCallbacks) {
    int calls = 0;
    const Tween loop = Sequence(*Root)
                           .Append(Tweens::AnchoredX(Box, 100, 0.4f).SetEase(Ease::Linear))
                           .Append(Tweens::AnchoredX(Box, 20, 0.4f).SetEase(Ease::Linear))
                           .AppendInterval(0.2f)
                           .InsertCallback(0.5f, [&] { ++calls; })
                           .SetLoops(Tween::Forever)
                           .Pause();
    Engine.Step(4);
    loop.Play();
    for (int round = 1; round <= 3; ++round) {
        for (const float expected : {50, 100, 60, 20, 0}) {
            Engine.Step(2);
            EXPECT_NEAR(X(), expected, 0.01) << "round " << round;
        }
        EXPECT_EQ(calls, round);
    }
}

TEST_F(Tweening, APathPassesThroughItsPoints) {
    Tweens::Path(Box, {{50, 80}, {100, 0}}, 1).SetEase(Ease::Linear);
    Engine.Step(5);
    EXPECT_NEAR(glm::distance(Box->AnchoredPosition(), Vec2(50, 80)), 0, 0.1);
    Engine.Step(5);
    EXPECT_NEAR(glm::distance(Box->AnchoredPosition(), Vec2(100, 0)), 0, 0.01);
}

}  // namespace
}  // namespace Velloran
