/*
 * Drives and builds the tappable pieces of the library: the category tab and the banner tile. A
 * tab does not select itself; it reports the tap through the callback from SetData and changes its
 * look when its owner calls SetSelected. A banner loads its picture on its own and runs the action
 * in its data when tapped.
 */
#include "screens/library/LibraryItems.h"

#include "engine/ui/Widgets.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {

using namespace Widgets;

void CategoryItemController::OnCreate() {
    _button->Clicked.Connect(this, &CategoryItemController::OnClick);
    // Matches the initial _selected. SetSelected skips a value that has not changed, so it would
    // not set this first look.
    _look.Select(false, 0);
}

void CategoryItemController::SetData(int index, std::string nameText, std::function<void(int)> onClick) {
    _index = index;
    _onClick = std::move(onClick);
    GetNode().SetWidth(_look.Label->SetText(std::move(nameText)).PreferredWidth() + WidthAddition);
}

void CategoryItemController::OnClick() {
    if (!_selected) {
        _onClick(_index);
    }
}

void CategoryItemController::SetSelected(bool selected) {
    // The exchange stores the new value and returns the old one. The library calls this on all
    // tabs at each change, and only those whose state differs start a fade.
    if (std::exchange(_selected, selected) != selected) {
        _look.Select(selected, FadeDuration);
    }
}

Task<> BannerItemController::Show(BannerData data) {
    _data = std::move(data);
    _thumbnail = ThumbnailReference(*_data.Thumbnail);
    _parts.Picture->SetTexture(nullptr);
    _parts.Loading->SetActive(true);
    _parts.Failed->SetActive(false);
    // A null texture leaves the picture empty, and the two markers as Load left them.
    if (const RenderTexturePtr texture = co_await _thumbnail.Load(_parts.Loading, _parts.Failed)) {
        _parts.Picture->SetTexture(texture);
        _parts.Loading->SetActive(false);
    }
}

void BannerItemController::OnClick() {
    _data.OnClick();
    EventTracker::ClickBanner(GetDataUrl(), GetDataIndex());
}

CategoryItemController& BuildCategoryItem(Node& root) {
    Button& button = Tappable(root);
    Node& face = FaceOf(button);
    // Markup is off, so a name is shown exactly as written.
    Text& label = face.AddChild("Label").Add<Text>("", Theme::Body.Sized(30)).SetMarkup(false);
    Image& mark =
        Fill(face.AddChild("Mark").Place(Anchor::Bottom, {40, 8}, {0, Theme::GapSmall}), Theme::Accent, Infinity);
    return root.Add<CategoryItemController>(button, TabLook{label, mark});
}

BannerItemController& BuildBannerItem(Node& root) {
    Button& button = Tappable(root);
    Node& face = Card(FaceOf(button), Theme::Radius, Theme::Sunken);
    const auto marker = [&face](std::string name, std::string icon, Color ink) -> Node& {
        return Icon(face.AddChild(std::move(name)).Place(Anchor::Center, {80, 80}), std::move(icon), ink).GetNode();
    };
    return root.Add<BannerItemController>(BannerItemController::Parts{
        .Tap = button,
        .Picture = face.AddChild("Picture").Add<RawImage>().SetFit(TextureFit::Cover).SetCorners(Theme::Radius),
        .Loading = marker("Placeholder", "image", Theme::White),
        .Failed = marker("Failed", "cloud_off", Theme::InkFaint),
    });
}

}  // namespace Velloran
