/*
 * Builds the node tree of the loading page and gathers the handles of the parts that change later
 * in one `Parts` value, which is moved into the controller at the end. The thumbnail's size is
 * worked back from the picture on the painting page, and the words hang below it. The busy and the
 * failed texts are two branches over the same area, of which the failed one starts inactive.
 */
#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "painting/page/PicturePlace.h"
#include "screens/loading/LoadingController.h"
#include "screens/shared/PageSlide.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr Vec2 WordsSize{640, 336};

void BuildLoadingState(Node& node, LoadingController::Parts& parts) {
    parts.Loading = node.Add<CanvasGroup>();
    Label(node.AddChild("Title").DockTop(56), Translate("loading/title"), Theme::Title);
    parts.Author = Label(node.AddChild("Author").DockTop(48, {.Top = 60}), "", Theme::BodyMuted);

    Node& progress = node.AddChild("Progress").Place(Anchor::Top, {480, 72}, {0, -144});
    parts.Progress = progress.Add<CanvasGroup>();
    parts.Bar = ProgressBar(progress.AddChild("Track").DockTop(Theme::Gap));
    parts.Percent = Label(progress.AddChild("Percent").DockBottom(48), "", Theme::BodyBold.In(Theme::Accent));

    // The block of the bar takes 144 to 216 of the height, so this line starts 16 below it and
    // ends at 280, inside the 336 of `WordsSize`.
    Node& notice = node.AddChild("LongWait").DockTop(48, {.Top = 232});
    parts.LoadingLong = notice.Add<CanvasGroup>();
    Label(notice, Translate("loading/long"), Theme::Caption);
}

void BuildFailedState(Node& node, LoadingController::Parts& parts) {
    parts.Failed = node.Add<CanvasGroup>();
    Label(node.AddChild("Title").DockTop(56), Translate("loading/failed"), Theme::Title);
    Label(node.AddChild("Hint").DockTop(48, {.Top = 60}), Translate("loading/failedHint"), Theme::BodyMuted);
    parts.Retry = PrimaryButton(node.AddChild("Retry").Place(Anchor::Top, Theme::ButtonSize, {0, -144}),
                                Translate("loading/retry"), "refresh");
    node.SetActive(false);
}

}  // namespace

void BuildLoadingPage(Node& root) {
    LoadingController::Parts parts{.Page = root.Add<CanvasGroup>(), .Background = BuildPageBackground(root)};

    // The hand-over's zoom ends exactly on the painting page's picture.
    const float zoom = MainBus::Get<AppModel>().GamingScaleDefault;
    const PicturePlace picture = PicturePlace::On(root.Size());
    // With a picture side of 1040 and a zoom of 1, this gives 1040 / 1.3 = 800, and growing by 1.3
    // leads back to 1040. At other zooms the frame has to end at a scale of `zoom * ScaleTarget`.
    const float side = picture.Side / (zoom * LoadingController::ScaleTarget);
    // Larger screens show the whole arrangement larger, though by less than they do the painting.
    const float scale = std::sqrt(zoom);
    Node& frame = root.AddChild("ThumbFrame").Place(Anchor::Center, Vec2(side), {0, picture.Lift}).SetScale(scale);
    Node& mat = Card(frame.AddChild("Mat").Stretch(Insets::All(-Theme::Gap)), Theme::Radius + Theme::GapSmall);
    Icon(mat.AddChild("Icon").Place(Anchor::Center, {160, 160}), "palette", Theme::Sunken);
    parts.ThumbFrame = frame;
    parts.ThumbBackground = mat.Add<CanvasGroup>();
    parts.Thumb = frame.AddChild("Thumb").Add<RawImage>().SetFit(TextureFit::Cover).SetCorners(Theme::RadiusSmall);

    // Upwards is positive and the frame is centred on `picture.Lift`, so half its scaled side
    // leads down to its bottom edge, and 72 more leave a gap. The words are placed by their
    // centre, which is why half their height, 168, is taken off as well.
    const float wordsTop = picture.Lift - scale * side / 2 - 72;
    Node& words = root.AddChild("Words").Place(Anchor::Center, WordsSize, {0, wordsTop - WordsSize.y / 2});
    BuildLoadingState(words.AddChild("Busy"), parts);
    BuildFailedState(words.AddChild("Failed"), parts);

    parts.Close = IconButton(
        root.AddChild("Close").Place(Anchor::TopLeft, Vec2(Theme::TouchTarget), {Theme::Gap, -Theme::Gap}), "close");
    root.Add<LoadingController>(std::move(parts));
}

}  // namespace Velloran
