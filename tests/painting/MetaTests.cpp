/*
 * Checks the pure parts of painting without starting the game: reading a picture's meta text,
 * building the area mesh, finding the area under a touch, and the small rules for progress, number
 * size and button colour. Parse wraps two short strings into the JSON that ParseMeta reads, and
 * the sampler test uses the resulting layout as its input. Expected values are worked out by hand.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "painting/OperationRecord.h"
#include "painting/load/LevelLayout.h"
#include "painting/page/ColorSampler.h"
#include "painting/render/AreaMesh.h"
#include "painting/render/SingleMeshNumberRenderer.h"
#include "painting/strip/GamingGroupItemController.h"

namespace Velloran {
namespace {

using testing::StartsWith;

// Mixes number forms on purpose: a fraction, an exponent and a plus sign must be read too.
constexpr auto TwoAreas = "x:7:10,20,30,5:12.9:15.5,1.625e1;x:300:+1,2,3,4:5:6,7";

Result<std::shared_ptr<LevelLayout>> Parse(const std::string& indices, const std::string& regions) {
    return ParseMeta(AsBytes(nlohmann::json{{"indices", indices}, {"regions", regions}, {"other", 1}}.dump()));
}

TEST(Meta, GivesAreasAndGroupsInTheFilesOrder) {
    // The groups come sorted by number, so group 1 is first although the text starts with 2, while
    // the areas in a group keep the order 300, 7. In the numbers, 12.9 is cut to 12, 1.625e1 is
    // 16.25, and index 300 is 1 * 256 + 44, hence the key 0, 1, 44. A colour of five digits gives
    // white.
    const auto layout = *Parse("2:12345:9:ignored;1:ff8000:300,7", std::string(TwoAreas) + ";x:9:0,0,1,1:1:1,1");

    EXPECT_EQ(layout->Areas.at(7).Source, (LevelAreaSource{7, 12, 15.5f, 16.25f, 10, 30, 5, 20}));
    EXPECT_EQ(layout->Areas.at(300).Stencil, (StencilColor{0, 1, 44}));
    EXPECT_EQ(layout->Groups[0].Color, (FillColor{255, 128, 0}));
    EXPECT_THAT(layout->Groups[0].Regions, testing::ElementsAre(&layout->Areas.at(300), &layout->Areas.at(7)));
    EXPECT_EQ(layout->Areas.at(9).MyGroup, &layout->Groups[1]);
    EXPECT_EQ(layout->Groups[1].Color, (FillColor{255, 255, 255}));
}

TEST(Meta, RefusesWhatBreaksTheGrammarOrTheRules) {
    // Besides broken syntax, these break the rules between the two texts: area 300 in no group,
    // area 8 unknown, area 7 in two groups, group numbers with a gap or a repeat, and an index
    // above 65535.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"1:ff0000:7", TwoAreas},
        {"1:ff0000:7,300,8", TwoAreas},
        {"1:ff0000:7,300;2:00ff00:7", TwoAreas},
        {"1:ff0000:7;3:00ff00:300", TwoAreas},
        {"1:ff0000:7;1:00ff00:300", TwoAreas},
        {"1:ff0000:7,300;", TwoAreas},
        {"1:ffzz00:7,300", TwoAreas},
        {"1:ff0000:7", "x:7:1,2,3:5:6,7"},
        {"1:ff0000:7", "x:7:1,2,3,4:nan:6,7"},
        {"1:ff0000:7", "x:7:1,2,3,4:1e30:6,7"},
        {"1:ff0000:65536", "x:65536:1,2,3,4:5:6,7"},
    };
    for (const auto& [indices, regions] : cases) {
        EXPECT_THAT(Parse(indices, regions).Error(), StartsWith("Meta file not valid")) << indices << " " << regions;
    }
    EXPECT_THAT(ParseMeta(AsBytes("null")).Error(), StartsWith("Meta file not valid"));
    // A value of the wrong type fails like broken JSON, whereas null above counts as readable but
    // not valid.
    for (const char* text : {"{\"indices\":", "[]", "{\"regions\":5}"}) {
        EXPECT_THAT(ParseMeta(AsBytes(text)).Error(), StartsWith("序列化失敗 ")) << text;
    }
}

TEST(AreaMesh, DrawsABoxWholeWhicheverWayRoundItsRowsAre) {
    const LevelAreaSource upright{.XMin = 2, .XMax = 100, .YMin = 2047, .YMax = 1000};
    const LevelAreaSource swapped{.XMin = 2, .XMax = 100, .YMin = 1000, .YMax = 2047};
    // The boxes of 1 and 2 differ in which row is called YMin, yet must give the same quad; index
    // 10000 gives none, so 8 vertices remain. The numbers fit a margin of 4: 1000 - 4 = 996 and
    // 101 + 4 = 105, with the other two sides held to 0 and 2048.
    const AreaMesh mesh = AreaMesh::Build(
        {{1, BoundingBoxData(upright)}, {2, BoundingBoxData(swapped)}, {10000, BoundingBoxData(upright)}},
        {.StencilTextureSize = {2048, 2048}}, {2048, 2048});

    ASSERT_EQ(mesh.Vertices.size(), 8);
    for (const int first : {0, 4}) {
        EXPECT_EQ(Vec2(mesh.Vertices[first].Pos), Vec2(0, 996));
        EXPECT_EQ(Vec2(mesh.Vertices[first + 2].Pos), Vec2(105, 2048));
    }
}

TEST(ColorSampler, TakesTheFirstFittingAreaOnRingsThatShrinkWithTheZoom) {
    const auto layout = *Parse("1:ff0000:7;2:00ff00:300", TwoAreas);
    // The touch is on pixel (100, 100).
    const auto sample = [&](const std::vector<std::pair<Vec2i, int>>& marks, float zoom, int group) {
        Bitmap stencil(200, 200);
        for (const auto& [offset, index] : marks) {
            const StencilColor key = StencilColor::OfArea(index);
            stencil.SetPixel(100 + offset.x, 100 + offset.y, {key.R, key.G, key.B, 255});
        }
        // Group 0 passes no group, which leaves areas of every group open to a match.
        const LevelAreaData* area = ColorSampler(stencil, layout->Areas, group ? &layout->Groups[group - 1] : nullptr)
                                        .SampleAtPositionWithZoomScale({0.5f, 0.5f}, zoom);
        return area ? area->Source.Index : 0;
    };
    // The reach fits 50 divided by the zoom: 55.6, rounded to 56, at 0.9 and 5 at 10.
    EXPECT_EQ(sample({{{56, 3}, 7}}, 0.9f, 1), 7);
    EXPECT_EQ(sample({{{57, 3}, 7}}, 0.9f, 1), 0);
    EXPECT_EQ(sample({{{0, -5}, 7}}, 10, 1), 7);
    EXPECT_EQ(sample({{{0, -6}, 7}}, 10, 1), 0);
    EXPECT_EQ(sample({{{4, 4}, 7}}, 1, 1), 0) << "corners are never tested";
    EXPECT_EQ(sample({{{0, 0}, 300}, {{9, 0}, 7}}, 1, 1), 7);
    EXPECT_EQ(sample({{{-3, 0}, 7}, {{2, 3}, 300}}, 1, 0), 300) << "rows come before columns";
    // Changes the shared layout, so it has to stay behind the other samples: a filled area is
    // passed over from here on.
    layout->Fill(300);
    EXPECT_EQ(sample({{{0, 0}, 300}, {{9, 0}, 7}}, 1, 0), 7);
}

TEST(OperationRecord, CountsAStartedPictureAsOnePercent) {
    OperationRecord record(std::make_shared<LevelData>(), 1000);
    EXPECT_EQ(record.GameProgress(), 0);
    record.AddOperation(5);
    // One operation of 1000 is 0.001, on top of 0.01 for having started.
    EXPECT_FLOAT_EQ(record.GameProgress(), 0.011f);
}

TEST(Numbers, ShrinkWithTheirDigits) {
    // Size 10 is scaled by 2, 1.6 and 1.2 for one, two and three digits. The last two values show
    // the limits: 200 is held to 150, and 1 is raised to 2.
    const auto size = SingleMeshNumberRenderer::TranslateFontSize;
    EXPECT_THAT((std::vector{size(10, 1), size(10, 2), size(10, 3), size(100, 1), size(0.5f, 1)}),
                testing::ElementsAre(20, 16, 12, 150, 2));
}

TEST(GroupButton, HasADarkNumberOnLightColours) {
    // With the common brightness weights 0.299, 0.587 and 0.114, 0x90d890 comes to about 186 and
    // 0xfca08c to about 185, so these two hold the border between dark and white in a narrow
    // place.
    for (const auto& [rgb, dark] : {std::pair{0xffff00, true},
                                    {0xffffff, true},
                                    {0x90d890, true},
                                    {0xffcf47, true},
                                    {0xf1dcbd, true},
                                    {0xff0000, false},
                                    {0x00c000, false},
                                    {0xff80c0, false},
                                    {0xfca08c, false}}) {
        EXPECT_EQ(GamingGroupItemController::NumberColorOn(Color::Hex(rgb)) != Theme::White, dark) << std::hex << rgb;
    }
}

}  // namespace
}  // namespace Velloran
