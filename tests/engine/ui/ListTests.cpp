#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/lists/ListView.h"
#include "engine/ui/lists/StaggeredGridView.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

using testing::ElementsAre;

class Lists : public EngineTest {
protected:
    template <class View>
    View& AddView() {
        Root->Add<Image>();
        Content = Root->AddChild("Content");
        View& view = Root->Add<View>(Root->Add<ScrollView>(Content));
        view.AddTemplate("Page", [](Node&) {});
        view.AddTemplate("Short", [](Node& item) { item.SetHeight(90); }, 10);
        view.AddTemplate("Tall", [](Node& item) { item.SetHeight(290); }, 10);
        return view;
    }

    static Vec2 PlaceOf(const RecyclingView& view, int index) {
        return view.ShownItems().at(index)->GetNode().AnchoredPosition();
    }

    Handle<Node> Content;
};

TEST_F(Lists, AGridOfAHundredThousandItemsHoldsOnlyThoseInView) {
    auto& grid = AddView<StaggeredGridView>();
    grid.Init(100'000, {.Columns = 2}, [&](int) { return &grid.NewItem("Short"); }, {0, 0, 0, 0});
    grid.MoveToPosition(4'000'050);
    EXPECT_EQ(grid.ShownItems().begin()->first, 80'000);
    EXPECT_EQ(grid.ShownItems().size(), 24u);

    Engine.Fling({200, 900}, {200, 100});
    Engine.Advance(5);
    const float top = Content->AnchoredPosition().y;
    EXPECT_LT(top, 3'998'000);
    EXPECT_EQ(grid.ShownItems().begin()->first, static_cast<int>(top / 100) * 2);
    EXPECT_LE(Content->Children().size(), 26u);
}

TEST_F(Lists, AGridFillsItsShortestColumnAndFollowsItemsThatChange) {
    auto& grid = AddView<StaggeredGridView>();
    std::vector<std::string> kinds = {"Tall", "Short", "Short", "Short", "Short"};
    grid.Init(9, {.Columns = 2, .Padding = Insets::All(20), .ColumnGap = 20},
              [&](int index) { return index < std::ssize(kinds) ? &grid.NewItem(kinds[index]) : nullptr; });
    EXPECT_EQ(PlaceOf(grid, 3), Vec2(280, -220));
    EXPECT_EQ(PlaceOf(grid, 4), Vec2(20, -320));
    EXPECT_EQ(Content->Height(), 440);

    kinds.assign(6, "Short");
    grid.RefreshShownItems();
    EXPECT_EQ(PlaceOf(grid, 5), Vec2(280, -220));
    EXPECT_FALSE(Engine.Find("Tall"));

    grid.SetItemCount(2, false);
    EXPECT_EQ(Content->Height(), 140);
}

TEST_F(Lists, ContentSpringsBackAfterAPullAndTheWheelStopsAtTheEnds) {
    auto& grid = AddView<StaggeredGridView>();
    grid.Init(14, {.Columns = 1}, [&](int) { return &grid.NewItem("Short"); });
    Engine.Drag({200, 900}, {200, 500});
    EXPECT_LT(Content->AnchoredPosition().y, -50);
    EXPECT_GT(Content->AnchoredPosition().y, -250);
    Engine.Advance(1);
    EXPECT_NEAR(Content->AnchoredPosition().y, 0, 0.01);

    Engine.Wheel({200, 500}, -1);
    Engine.Advance(1);
    EXPECT_NEAR(Content->AnchoredPosition().y, 200, 0.01);
    Engine.Wheel({200, 500}, -10);
    Engine.Advance(1);
    EXPECT_NEAR(Content->AnchoredPosition().y, 1400 - 1080, 0.01);
}

TEST_F(Lists, APagerComesToRestOnAPage) {
    auto& pager = AddView<ListView>();
    std::vector<int> reported;
    pager.NearestItemChanged.ConnectForever([&](int index) { reported.push_back(index); });
    pager.Init(1000, [&](int) { return &pager.NewItem("Page"); }, {.Distances = {5, -1, 5, -1}});
    const auto restingPage = [&] {
        Engine.Advance(1.5);
        return -Content->AnchoredPosition().x / 540;
    };

    Engine.Drag({400, 500}, {250, 500});
    EXPECT_EQ(restingPage(), 0);
    Engine.Fling({400, 500}, {250, 500});
    EXPECT_EQ(restingPage(), 1);
    pager.MoveToItem(700);
    pager.SnapToItem(701, 6800);
    EXPECT_EQ(restingPage(), 701);
    EXPECT_THAT(reported, ElementsAre(0, 1, 700, 701));
    EXPECT_LE(Content->Children().size(), 3u);
}

}  // namespace
}  // namespace Velloran
