/*
 * Times the drawing of one full screen of UI: ten picture cards with rounded, textured pictures
 * and text tags, laid out once on a canvas. The tree is built before the loop, so an iteration
 * pays for drawing and for waiting until the pixels are done.
 */
#include "Measure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "support/EngineHarness.h"

namespace Velloran::Bench {
namespace {

/// One frame of a phone's screen full of picture cards.
void DrawPictureGrid(benchmark::State& state) {
    using namespace Widgets;
    EngineHarness engine;
    engine.Start();
    Node& root = Scene::Instance().CreateRoot("Root");
    root.Add<Canvas>().SetReferenceResolution({750, 1334});
    for (int index = 0; index < 10; ++index) {
        // Two columns, filled from the bottom: index 3 gives cell (1, 1), placed at 387, 387.
        // Across, 28 + 335 + 24 + 335 + 28 makes up the 750 of the reference width.
        const Vec2 cell(index % 2, index / 2);
        Node& card = Card(root.AddChild("Card").Place(Anchor::BottomLeft, {335, 335}, cell * 359.0f + 28.0f));
        card.AddChild("Picture")
            .Add<RawImage>()
            .SetTexture(RenderTexture::GetTemporary(512, 512, PixelFormat::RGB565))
            .SetCorners(Theme::Radius);
        Label(card.AddChild("Tag").Place(Anchor::TopLeft, {100, 48}), "New", Theme::Badge);
    }
    engine.Screenshot();
    for (auto _ : state) {
        DrawFrame();
    }
}
BENCHMARK(DrawPictureGrid)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace Velloran::Bench
