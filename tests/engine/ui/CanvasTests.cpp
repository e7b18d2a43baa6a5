#include <numeric>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"
#include "support/EngineHarness.h"
#include "support/Pixels.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr int Black = 0x000000;
constexpr int Red = 0xFF0000;
constexpr int Blue = 0x0000FF;

/// A black canvas of 100 x 200 units, at two pixels to the unit.
class CanvasTest : public testing::Test, public EngineHarness {
protected:
    CanvasTest() {
        ScreenSize = {200, 400};
        Start();
        Root = Scene::Instance().CreateRoot("Root");
        Root->Add<Canvas>().SetReferenceResolution({100, 150});
        Fill(*Root, Color::Hex(Black));
    }

    static Node& Child(Node& parent, Rect area) {
        return parent.AddChild("Child").Place(Anchor::BottomLeft, area.Size(), area.Min());
    }

    /// The pixels that differ from black.
    Rect DrawnArea() {
        const Bitmap screen = Screenshot();
        Vec2 min(Infinity);
        Vec2 max(-Infinity);
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                if (screen.GetPixel(x, y) != Color32{0, 0, 0, 255}) {
                    min = glm::min(min, Vec2(x, y));
                    max = glm::max(max, Vec2(x + 1, y + 1));
                }
            }
        }
        return min.x < max.x ? Rect::FromCorners(min, max) : Rect{};
    }

    Handle<Node> Root;
};

TEST_F(CanvasTest, AnchorsAndTheScalerPlaceEveryPixel) {
    EXPECT_EQ(Root->Size(), Vec2(100, 200));
    Node& node = Root->AddChild("Box");
    Fill(node, Color::Hex(Red));
    node.Place(Anchor::TopRight, {20, 10}, {-5, -5});
    EXPECT_EQ(DrawnArea(), (Rect{150, 370, 40, 20}));
    node.DockBottom(10, Insets::All(4));
    EXPECT_EQ(DrawnArea(), (Rect{8, 8, 184, 20}));
    node.Place(Anchor::Center, {40, 10}).SetRotation(90).SetScale(0.5f);
    EXPECT_EQ(DrawnArea(), (Rect{95, 180, 10, 40}));
}

TEST_F(CanvasTest, NestedMasksClipDrawingAndPointers) {
    Node& outer = Child(*Root, {10, 10, 40, 40});
    Node& inner = Child(outer, {20, 20, 40, 40});
    outer.Add<RectMask>();
    inner.Add<RectMask>();
    Node& content = Child(inner, {-100, -100, 300, 300});
    Fill(content, Color::Hex(Red));
    EXPECT_EQ(DrawnArea(), (Rect{60, 60, 40, 40}));
    EXPECT_EQ(Canvas::Raycast({99, 99}), &content);
    EXPECT_EQ(Canvas::Raycast({101, 99}), Root.Get());
}

TEST_F(CanvasTest, GroupsMultiplyTheirAlphaAndCanLetPointersThrough) {
    Node& outer = Root->AddChild("Outer");
    Node& inner = outer.AddChild("Inner");
    Fill(inner, Color::Hex(Red));
    CanvasGroup& group = outer.Add<CanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_THAT(PixelAt({100, 100}), IsRgb(0x800000));
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_THAT(PixelAt({100, 100}), IsRgb(0x400000));
    EXPECT_EQ(PixelAt({100, 100}).A, 255);

    group.SetAlpha(0);
    EXPECT_EQ(Canvas::Raycast({100, 100}), &inner);
    group.BlocksRaycasts = false;
    EXPECT_EQ(Canvas::Raycast({100, 100}), Root.Get());
}

TEST_F(CanvasTest, SortOrderOutranksTheOrderOfNodes) {
    Node& lifted = Root->AddChild("Lifted");
    Fill(lifted, Color::Hex(Red));
    Fill(Root->AddChild("Later"), Color::Hex(Blue));
    EXPECT_THAT(PixelAt({9, 9}), IsRgb(Blue));
    lifted.Add<Canvas>(1);
    EXPECT_THAT(PixelAt({9, 9}), IsRgb(Red));
    EXPECT_EQ(Canvas::Raycast({9, 9}), &lifted);
    lifted.SetScale(0);
    EXPECT_THAT(PixelAt({9, 9}), IsRgb(Blue));
    EXPECT_NE(Canvas::Raycast({9, 9}), &lifted);
}

TEST_F(CanvasTest, ShapesAndFillsCoverTheRightArea) {
    constexpr double disc = 3.14159 * 40 * 40;
    struct Case {
        Sprite Look;
        FillMethod Method;
        float Amount;
        double Pixels;
        Rect Bounds;
    };
    const Case cases[] = {
        {Sprite::Circle(), {}, 1, disc, {0, 0, 80, 80}},
        {Sprite::Ring(5), {}, 1, disc - 3.14159 * 30 * 30, {0, 0, 80, 80}},
        {Sprite::Circle(), FillMethod::Clockwise, 0.25f, disc / 4, {40, 40, 40, 40}},
        {Sprite::Circle(), FillMethod::Anticlockwise, 0.5f, disc / 2, {0, 0, 40, 80}},
        {{}, FillMethod::Clockwise, 0.875f, 5600, {0, 0, 80, 80}},
        {{}, FillMethod::TopToBottom, 0.25f, 1600, {0, 60, 80, 20}},
        {Sprite::Outline(0, 5), FillMethod::LeftToRight, 0.5f, 1400, {0, 0, 40, 80}},
        {{}, {}, 0, 0, {}},
    };
    // Half transparent, so that triangles which overlap would show.
    Image& image = Child(*Root, {0, 0, 40, 40}).Add<Image>(Color::Hex(Red, 0.5f));
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        image.SetSprite(test.Look).SetFillMethod(test.Method).SetFillAmount(test.Amount);
        const Bitmap red = Screenshot().Converted(PixelFormat::R8);
        EXPECT_NEAR(std::accumulate(red.Data().begin(), red.Data().end(), 0.0) / 127.5, test.Pixels, test.Pixels / 100);
        EXPECT_LE(std::ranges::max(red.Data()), 128);
        EXPECT_EQ(DrawnArea(), test.Bounds);
    }
}

TEST_F(CanvasTest, TexturesStandUprightKeepTheirBordersAndVanishWhenReleased) {
    Bitmap pixels(4, 4, Color32{0, 0, 255, 255});
    pixels.SetPixel(0, 0, {255, 0, 0, 255});
    const auto texture = Texture::Create(pixels, {.Filter = FilterMode::Point});
    Child(*Root, {0, 0, 40, 80}).Add<RawImage>().SetTexture(texture).SetFit(TextureFit::Contain);
    EXPECT_EQ(DrawnArea(), (Rect{0, 40, 80, 80}));
    EXPECT_THAT(PixelAt({19, 59}), IsRgb(Red));

    Child(*Root, {50, 0, 40, 40}).Add<Image>(Color(), Sprite::FromTexture(texture).Sliced(Insets::All(1)));
    EXPECT_THAT(PixelAt({101, 1}), IsRgb(Red));
    EXPECT_THAT(PixelAt({102, 1}), IsRgb(Blue));

    texture->Release();
    EXPECT_EQ(DrawnArea(), Rect{});
}

TEST_F(CanvasTest, AnOffscreenCanvasShowsOnlyInItsTarget) {
    Node& stage = Root->AddChild("Stage");
    OffscreenCanvas& canvas = stage.Add<OffscreenCanvas>();
    canvas.Background = Color::Hex(Blue);
    Fill(stage.AddChild("Band").DockTop(4), Color::Hex(Red));
    const auto target = RenderTexture::GetTemporary(32, 16, PixelFormat::RGB565);
    canvas.RenderTo(*target);

    const Bitmap pixels = GraphicsDevice::Instance().ReadPixels(*target);
    EXPECT_THAT(pixels.GetPixel(31, 12), IsRgb(Red));
    EXPECT_THAT(pixels.GetPixel(31, 11), IsRgb(Blue));
    EXPECT_EQ(DrawnArea(), Rect{});
}

TEST_F(CanvasTest, LabelsAndIconsStayInsideTheirNodes) {
    Node& node = Child(*Root, {10, 10, 80, 40});
    Text& label = Label(node, "Continue", Theme::Title.In(Theme::White));
    ASSERT_GT(label.PreferredWidth(), 80);
    const Rect text = DrawnArea();
    EXPECT_EQ(text.Intersection(node.WorldRect()), text);
    EXPECT_GT(text.Width, 100);

    label.Destroy();
    Icon(node, "stop", Theme::White);  // A square half as wide as the icon.
    EXPECT_EQ(DrawnArea(), (Rect{80, 40, 40, 40}));
}

TEST_F(CanvasTest, AStillPageAsksForNoRedrawAndNeighboursShareADrawCall) {
    Card(Child(*Root, {0, 0, 100, 60}));
    const Button& button = PrimaryButton(Child(*Root, {0, 60, 100, 60}), "Go", "check");
    Step();
    Screenshot();
    Step(3);
    EXPECT_FALSE(TakeRedrawRequest());
    Send(PointerInput{PointerInput::Phase::Down, 0, CenterOf(button.GetNode())});
    Step(2);
    EXPECT_TRUE(TakeRedrawRequest());

    Root->DestroyChildren();
    for (int row = 0; row < 100; ++row) {
        Card(Child(*Root, {0, 2.0f * static_cast<float>(row), 30, 30}));
    }
    const std::size_t before = GraphicsDevice::Instance().Stats().DrawCalls;
    Screenshot();
    EXPECT_EQ(GraphicsDevice::Instance().Stats().DrawCalls - before, 2u);
}

}  // namespace
}  // namespace Velloran
