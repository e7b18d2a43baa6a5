/*
 * Builds the node tree of the result page and hands it to its controller. BuildResultPage works
 * out the picture's side from the root's size, then lays out the stage, the picture, the rows
 * below it and the top bar. The helpers fill in one shared Parts while they create the nodes. The
 * controller is added last, because it takes these handles by move.
 */
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/result/ResultController.h"
#include "screens/shared/PageSlide.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr float TopBarHeight = 120;
constexpr float TitleHeight = 112;
/// From the picture's lower edge to the end of the buttons.
constexpr float BelowPicture = 384;
constexpr float LargestPicture = 840;
constexpr float PictureMargin = 48;
constexpr float ActionSide = 120;
constexpr float ActionSpacing = 200;

void BuildPicture(Node& frame, ResultController::Parts& parts) {
    Card(frame.AddChild("Mat").Stretch(Insets::All(-Theme::Gap)));
    const Vec2 size = ResultController::RenderSize;
    // The renderer keeps its own space of 595 by 595 and is scaled to the frame: on a frame of 840
    // the scale is 840 / 595, about 1.41. The frame must therefore have its size before this runs.
    parts.Renderer =
        frame.AddChild("Areas").Place(Anchor::Center, size).SetScale(frame.Size() / size).Add<GamingAreasRenderer>();
    parts.Outline = frame.AddChild("Outline").Add<RawImage>();
    parts.Finished = frame.AddChild("Finished").Add<RawImage>();
    // Replay takes the two handles set above, so it has to come after them.
    parts.Playback = frame.Add<Replay>(parts.Renderer, parts.Finished);
}

/// A disc with a caption below it.
Button& BuildAction(Node& row, std::string name, int place, std::string icon, const std::string& term, bool main) {
    // The place counts from the middle of the row: -1, 0 and 1 give x = -200, 0 and 200.
    Node& node = row.AddChild(std::move(name)).Place(Anchor::Top, Vec2(ActionSide), {place * ActionSpacing, 0});
    Button& button =
        IconButton(node, std::move(icon), main ? Theme::White : Theme::Accent, main ? Theme::Accent : Theme::Surface);
    IconOf(button).GetNode().SetSizeDelta({56, 56});
    // As wide as the spacing of 200 and not as the disc of 120, so a longer caption has room
    // without reaching into its neighbour's.
    Label(node.AddChild("Caption").Place(Anchor::Top, {ActionSpacing, 48}, {0, -ActionSide - Theme::GapSmall}),
          Translate(term), Theme::BodyBold.In(Theme::InkMuted));
    return button;
}

void BuildActions(Node& row, ResultController::Parts& parts) {
    parts.Actions = row.Add<CanvasGroup>();
    parts.Play = BuildAction(row, "Replay", -1, "play_arrow", "result/replay", false);
    parts.Save = BuildAction(row, "Save", 0, "file_download", "result/save", true);
    parts.Share = BuildAction(row, "Share", 1, "share", "result/share", false);
    // BuildAction gives the caption this name. The result is dereferenced unchecked, so the two
    // places must change together.
    parts.PlayCaption = parts.Play->GetNode().FindChild("Caption")->Get<Text>();
    parts.IconStop = IconOf(*parts.Play).GetNode();
    // Laid over the first icon at the same size, so that one can stand in for the other. Mind the
    // names: IconStop holds the play arrow, and IconPlaying the stop sign.
    parts.IconPlaying = FaceOf(*parts.Play).AddChild("Playing").Place(Anchor::Center, parts.IconStop->Size());
    Icon(*parts.IconPlaying, "stop", Theme::Accent);
}

void BuildTopBar(Node& bar, ResultController::Parts& parts) {
    const auto button = [](Node& parent, std::string name, Vec2 side, float x, std::string icon, Color ink) -> Button& {
        return IconButton(parent.AddChild(std::move(name)).Place(side, Vec2(Theme::TouchTarget), {x, 0}),
                          std::move(icon), ink);
    };
    parts.Close = button(bar, "Close", Anchor::Left, Theme::Gap, "close", Theme::Ink);
    Node& tools = bar.AddChild("Tools");
    // Close stays outside this group, so fading the tools leaves the way out as it is.
    parts.Tools = tools.Add<CanvasGroup>();
    parts.Restart =
        button(tools, "Restart", Anchor::Right, -Theme::Gap - Theme::TouchTarget, "refresh", Theme::InkMuted);
    parts.Delete = button(tools, "Delete", Anchor::Right, -Theme::Gap, "delete_outline", Theme::InkMuted);
}

}  // namespace

void BuildResultPage(Node& root) {
    ResultController::Parts parts;
    Image& background = BuildPageBackground(root).SetGradient(Gradient{Theme::AccentSoft, Theme::Page});
    background.SetColor(Theme::White);

    // On a tablet or a landscape screen the height decides: the title keeps clear of the top bar.
    const float besidePicture = TitleHeight + BelowPicture;
    // A root of 1080 by 1920 gives min(984, 1184, 840) = 840, and one of 1600 by 1200 gives
    // min(1504, 464, 840) = 464.
    const float side =
        std::min({root.Width() - 2 * PictureMargin, root.Height() - besidePicture - 2 * TopBarHeight, LargestPicture});
    // The height is the sum of three bands, title, picture and the part below: 112 + 840 + 384 =
    // 1336 for the largest picture.
    Node& stage = root.AddChild("Stage").Place(Anchor::Center, {side, side + besidePicture}, {0, -Theme::Gap});
    Art(stage.AddChild("Confetti").Place(Anchor::Top, {720, 160}, {0, 56}), "confetti");
    Label(stage.AddChild("Title").DockTop(72), Translate("result/title"), Theme::Display);
    BuildPicture(stage.AddChild("Frame").DockTop(side, {.Top = TitleHeight}), parts);

    Node& below = stage.AddChild("Below").DockBottom(BelowPicture);
    Node& info = below.AddChild("Pieces").DockTop(56, {.Top = 40});
    parts.AreaCount = Label(info, "", Theme::Heading);
    parts.Waiting = Spinner(info.AddChild("Waiting").Place(Anchor::Center, {48, 48}));
    Node& watermark = below.AddChild("RemoveWatermark").Place(Anchor::Top, {400, Theme::TouchTarget}, {0, -88});
    parts.Watermark =
        PillButton(watermark, Translate("result/watermark"), Theme::Transparent, Theme::Accent, "auto_fix_high");
    LabelOf(*parts.Watermark).SetFontSize(Theme::Caption.Size);
    IconOf(*parts.Watermark).GetNode().SetScale(0.8f);
    parts.Failed = below.AddChild("Failed").Place(Anchor::Top, {560, 160}, {0, -56});
    Label(parts.Failed->AddChild("Title").DockTop(56), Translate("loading/failed"), Theme::Heading);
    Paragraph(parts.Failed->AddChild("Hint").DockBottom(96), Translate("result/failedHint"), Theme::BodyMuted);
    BuildActions(below.AddChild("Actions").DockBottom(ActionSide + 64), parts);

    BuildTopBar(root.AddChild("TopBar").DockTop(TopBarHeight), parts);
    root.Add<ResultController>(std::move(parts));
}

}  // namespace Velloran
