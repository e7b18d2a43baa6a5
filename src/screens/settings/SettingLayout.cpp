/*
 * Builds the node tree of the settings page and collects the handles that the controller needs in
 * `Parts`. `BuildSettingPage` calls the helpers from top to bottom, and the layout groups of the
 * column and the cards line up the bands in that order, so moving a call moves its row. The
 * controller is added when every part is filled in. It later calls `BuildSettingOption` once for
 * each highlight texture.
 */
#include "debug/CompSettingsPassword.h"
#include "debug/pages/DebugSection.h"
#include "engine/core/Translation.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/lists/ScrollView.h"
#include "screens/settings/SettingController.h"
#include "screens/shared/PageSlide.h"

namespace Velloran {
namespace {

using namespace Widgets;
using Align = LayoutOptions::Align;

constexpr float HeaderHeight = 128;
constexpr float ColumnWidth = 686;
constexpr float SwitchRowHeight = 128;
constexpr float DiscSize = 72;
/// Where the texts of a row start.
constexpr float TextLeft = DiscSize + 2 * Theme::GapLarge;

/// The next band of a column.
Node& Band(Node& column, std::string name, float height) {
    // A height of 0 suits a band whose own layout group grows it to fit its children, as the cards
    // do.
    return column.AddChild(std::move(name)).Place(Anchor::Top, {ColumnWidth, height});
}

/// Returns the column that scrolls below the header.
Node& BuildScroll(Node& root) {
    // The inset equals the header's height, so the scrolling area begins where the header ends,
    // and the mask cuts off rows that move up past that edge.
    Node& viewport = root.AddChild("Scroll").Stretch({.Top = HeaderHeight});
    TouchArea(viewport);
    viewport.Add<RectMask>();
    Node& column = viewport.AddChild("Content").DockTop(0);
    // The column grows with its sections, which gives the scroll view its range; the padding keeps
    // the last band off the bottom edge.
    column.Add<LayoutGroup>(LayoutOptions{.Padding = {.Bottom = Theme::Margin}, .FitsChildren = true});
    viewport.Add<ScrollView>(column).Horizontal = false;
    return column;
}

/// A heading, and under it the card that is returned, which lines up its rows.
Node& Section(Node& column, const std::string& name, const std::string& term) {
    Label(Band(column, name + "Heading", 80).AddChild("Text").Stretch({Theme::GapSmall, Theme::Gap}), Translate(term),
          Theme::BodyBold.In(Theme::InkMuted), HorizontalAlign::Left);
    Node& card = Card(Band(column, name, 0));
    card.Add<LayoutGroup>(LayoutOptions{.FitsChildren = true});
    return card;
}

/// The next row of a card, with its icon. All of it takes taps.
Button& Row(Node& card, std::string name, float height, std::string icon) {
    // Asked before `Band` adds the row. Afterwards the card would never be empty, and the first
    // row would get a divider too.
    const bool isFirst = card.Children().empty();
    Node& row = Band(card, std::move(name), height);
    TouchArea(row);
    if (!isFirst) {
        Fill(row.AddChild("Divider").DockTop(Theme::Hairline, {.Left = TextLeft}), Theme::Sunken);
    }
    Node& disc = row.AddChild("Disc").Place(Anchor::Left, Vec2(DiscSize), {Theme::GapLarge, 0});
    Fill(disc, Theme::AccentSoft, Infinity);
    Icon(disc.AddChild("Icon").Stretch(Insets::All(Theme::Gap)), std::move(icon), Theme::Accent);
    return row.Add<Button>();
}

SettingSwitchController& SwitchRow(Node& card, std::string name, const std::string& term, std::string icon) {
    constexpr Vec2 trackSize{96, 56};
    constexpr float knobSize = 44;
    // The width of the track with a large gap on either side of it, so that long texts end before
    // the switch.
    constexpr float textRight = trackSize.x + 2 * Theme::GapLarge;
    Button& button = Row(card, std::move(name), SwitchRowHeight, std::move(icon));
    Node& row = button.GetNode();
    // The title takes 26 to 66 and the hint 66 to 102 of the row's 128, which leaves 26 free both
    // above and below.
    Label(row.AddChild("Title").DockTop(40, {TextLeft, 26, textRight}), Translate(term), Theme::BodyBold,
          HorizontalAlign::Left);
    // The hint's term is derived from the title's: "settings/vibration" needs a
    // "settings/vibrationHint" beside it.
    Label(row.AddChild("Hint").DockTop(36, {TextLeft, 66, textRight}), Translate(term + "Hint"), Theme::Caption,
          HorizontalAlign::Left);
    Node& track = row.AddChild("Track").Place(Anchor::Right, trackSize, {-Theme::GapLarge, 0});
    Fill(track, Theme::InkFaint, Infinity);
    Image& on = Fill(track.AddChild("On"), Theme::Accent, Infinity);
    // The offset is (96 - 56) / 2 = 20, which puts the knob's centre at 68 and its right edge at
    // 90, 6 short of the track's end. `SetSwitchStatus` takes this as the on position and mirrors
    // it, so at 0 both states would look the same.
    Node& knob = track.AddChild("Knob").Place(Anchor::Center, Vec2(knobSize), {(trackSize.x - trackSize.y) / 2, 0});
    Fill(knob, Theme::White, Infinity);
    return row.Add<SettingSwitchController>(button, knob, on);
}

Button& LinkRow(Node& card, std::string name, const std::string& term, std::string icon) {
    Button& button = Row(card, std::move(name), Theme::RowHeight, std::move(icon));
    Node& row = button.GetNode();
    Label(row.AddChild("Title").Stretch({.Left = TextLeft, .Right = Theme::TouchTarget}), Translate(term),
          Theme::BodyBold, HorizontalAlign::Left);
    Icon(row.AddChild("Mark").Place(Anchor::Right, {36, 36}, {-Theme::Margin, 0}), "open_in_new", Theme::InkFaint);
    return button;
}

/// Returns the row that takes the options.
Node& BuildHighlightCard(Node& card) {
    Label(Band(card, "Hint", 72).AddChild("Text").Stretch({Theme::GapLarge, Theme::Gap, Theme::GapLarge}),
          Translate("settings/highlightHint"), Theme::Caption, HorizontalAlign::Left);
    // The bottom padding of 16 leaves 160 of the 176, enough for options that are 152 high.
    Node& options = Band(card, "Options", 176);
    options.Add<LayoutGroup>(LayoutOptions{
        .Direction = Axis::Horizontal, .Padding = {Theme::GapSmall, 0, Theme::GapSmall, 16}, .Along = Align::Stretch});
    return options;
}

/// The invisible buttons fill the header from its right end.
void BuildHeader(Node& header, SettingController::Parts& parts) {
    constexpr Vec2 target(Theme::TouchTarget);
    parts.Close = IconButton(header.AddChild("Close").Place(Anchor::Left, target, {Theme::Gap, 0}), "arrow_back");
    Label(header.AddChild("Title").Stretch({.Left = target.x + Theme::GapLarge}), Translate("settings/title"),
          Theme::Title, HorizontalAlign::Left);
    for (int index = 0; index < SettingController::DebugToggleCount; ++index) {
        Node& toggle = header.AddChild("DebugToggle" + std::to_string(index + 1));
        // Index 0 touches the right end and index 4 lies four button widths to its left. The node
        // names count from 1, the array from 0.
        parts.DebugToggles[index] =
            Tappable(toggle.Place(Anchor::Right, target, {-target.x * static_cast<float>(index), 0}));
    }
}

}  // namespace

SettingOptionController& BuildSettingOption(Node& root) {
    constexpr Vec2 previewSize{120, 120};
    constexpr float ringWidth = 5;
    constexpr float ringRoom = 2 * ringWidth;
    // The width stays 0 because the container's layout group stretches the options along the row.
    Button& button = Tappable(root.SetSizeDelta({0, 152}));
    Node& face = FaceOf(button).Place(Anchor::Center, previewSize);
    RawImage& preview = face.Add<RawImage>().SetCorners(Theme::Radius);
    // Reaches 10 beyond the preview on every side, so a face of 120 gets a frame of 140. The
    // corner radius grows by the same 10 to stay concentric. The badge is a child of this node, so
    // `SetSelected` switches ring and tick together.
    Node& selected = face.AddChild("Selected").Stretch(Insets::All(-ringRoom));
    selected.Add<Image>(Theme::Accent, Sprite::Outline(Theme::Radius + ringRoom, ringWidth));
    Node& badge = selected.AddChild("Badge").Place(Anchor::BottomRight, {48, 48}, {6, -6});
    Fill(badge, Theme::Accent, Infinity);
    Icon(badge.AddChild("Icon").Stretch(Insets::All(Theme::GapSmall)), "check", Theme::White);
    return root.Add<SettingOptionController>(button, selected, preview);
}

void BuildSettingPage(Node& root) {
    SettingController::Parts parts;
    BuildPageBackground(root);
    BuildHeader(root.AddChild("Header").DockTop(HeaderHeight), parts);
    Node& column = BuildScroll(root);

    Node& painting = Section(column, "Painting", "settings/painting");
    parts.Vibration = SwitchRow(painting, "Vibration", "settings/vibration", "vibration");
    parts.AutoSwitch = SwitchRow(painting, "AutoSwitch", "settings/autoSwitch", "palette");
    parts.FillAnimation = SwitchRow(painting, "FillAnimation", "settings/fillAnimation", "format_color_fill");

    // Still empty here; the controller adds the options when it is created.
    parts.OptionContainer = BuildHighlightCard(Section(column, "Highlight", "settings/highlight"));

    Node& about = Section(column, "About", "settings/about");
    parts.Terms = LinkRow(about, "Terms", "settings/terms", "description");
    parts.Privacy = LinkRow(about, "Privacy", "settings/privacy", "lock");

    Node& version = Band(column, "Version", Theme::TouchTarget);
    TouchArea(version);
    parts.Version = version.Add<Button>();
    parts.VersionText = Label(version.AddChild("Text"), "", Theme::Caption);

    parts.PanelDebug = BuildDebugSection(Band(column, "Debug", 0));
    // A child of the root, not of the column, so the prompt doesn't scroll with the sections.
    parts.Password = BuildPasswordPrompt(root.AddChild("Password"));
    // Stays last, because `parts` is moved from here.
    root.Add<SettingController>(std::move(parts));
}

}  // namespace Velloran
