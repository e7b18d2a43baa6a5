/*
 * Builds the node trees of the gallery: the page with its header, switch and pager, and the block
 * for a page without works. BuildGalleryPage passes handles to the parts it makes to
 * GalleryController, which drives them from then on. BuildGalleryEmptyState runs later, called by
 * that controller when it sets up a page's grid.
 */
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/gallery/GalleryController.h"
#include "screens/navigation/NavigationCommands.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr Vec2 TrackSize{686, Theme::TouchTarget};

GallerySwitcherController& BuildSwitcher(Node& track, std::string name, Vec2 side, const std::string& term) {
    // Each tab takes half of the track, 343 of its 686 units, so the two fill it side by side.
    Node& node = track.AddChild(std::move(name)).Place(side, {TrackSize.x / 2, TrackSize.y});
    Button& button = Tappable(node);
    Image& mark = Fill(FaceOf(button).AddChild("Mark").Stretch(Insets::All(Theme::GapSmall)), Theme::Surface, Infinity);
    Text& label = Label(FaceOf(button).AddChild("Label"), Translate(term));
    return node.Add<GallerySwitcherController>(button, TabLook{label, mark});
}

}  // namespace

void BuildGalleryPage(Node& root) {
    Node& body = HomeLayout::BuildBody(root);
    Node& header = body.AddChild("Header").DockTop(HomeLayout::HeaderHeight);
    Node& track = body.AddChild("Switch").Place(Anchor::Top, TrackSize, {0, -HomeLayout::HeaderHeight});
    Fill(track, Theme::Sunken, Infinity);
    Node& pager = body.AddChild("Pager").Stretch({.Top = HomeLayout::HeaderHeight + TrackSize.y + Theme::GapSmall});
    // The switchers must stand in the order of InProgressPage and CompletedPage, because the
    // controller indexes them by page number.
    root.Add<GalleryController>(GalleryController::Parts{
        .Pager = PictureGrid::BuildPager(pager, PictureGrid::Build<GalleryLevelListController, NestedScrollView>),
        .Setting = HomeLayout::BuildHeader(header, Translate("gallery/title")),
        .Switchers = {BuildSwitcher(track, "InProgress", Anchor::Left, "gallery/inProgress"),
                      BuildSwitcher(track, "Finished", Anchor::Right, "gallery/completed")},
    });
}

Node& BuildGalleryEmptyState(Node& list, int page) {
    const bool inProgress = page == GalleryController::InProgressPage;
    const std::string term = inProgress ? "gallery/noneInProgress" : "gallery/noneCompleted";
    Node& block = list.AddChild("EmptyState").Place(Anchor::Center, {600, 640}, {0, Theme::Margin});
    Node& picture = block.AddChild("Picture").Place(Anchor::Center, {320, 320}, {0, 160});
    Art(picture, inProgress ? "easel" : "frame");
    // The animation sits on the picture's own node, so the title, hint and button keep their size.
    picture.Add<GalleryEmptyAnimationController>();
    Label(block.AddChild("Title").DockTop(56, {.Top = 352}), Translate(term), Theme::Title);
    // Each term needs a second entry with "Hint" added, such as "gallery/noneInProgressHint"
    // beside "gallery/noneInProgress".
    Paragraph(block.AddChild("Hint").DockTop(88, {.Top = 420}), Translate(term + "Hint"), Theme::BodyMuted);
    Button& browse =
        PrimaryButton(block.AddChild("Browse").Place(Anchor::Bottom, Theme::ButtonSize), Translate("gallery/browse"));
    // The block has no controller of its own, so the button itself is the owner of the connection.
    browse.Clicked.Connect(&browse, &MainBus::SendCommand<CommandNavigationToLibrary>);
    return block;
}

}  // namespace Velloran
