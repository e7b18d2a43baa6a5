/*
 * Builds the overlay's node tree: a canvas that outlives scene changes, and under it one node
 * whose children are the panels. Helpers make the dark pane, the text of a readout and a log with
 * its title and clipped rows. The handles are gathered in `Parts`, which the controller takes over
 * at the end, while each of the two readouts gets a component of its own that writes its text.
 */
#include "app/ui/ScreenSystem.h"
#include "debug/overlay/DebugPanelController.h"
#include "debug/overlay/DebugReadouts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

using Align = LayoutOptions::Align;

/// Above the splash and the ads.
constexpr int SortOrder = 1000;
constexpr Vec2 ReferenceSize{750, 1334};
constexpr float Padding = Theme::GapSmall;
constexpr float LogHeaderHeight = 56;
constexpr TextStyle LogStyle{16, false, Theme::White};
constexpr TextStyle ReadoutStyle{20, true, Theme::White};

/// Dark glass, which lets taps through.
Node& Pane(Node& node) {
    Widgets::Fill(node, Theme::Ink.WithAlpha(0.8f), Theme::RadiusSmall).RaycastTarget = false;
    return node;
}

Text& Readout(Node& panel) {
    return Widgets::Label(Pane(panel).AddChild("Text").Stretch(Insets::Sides(Theme::Gap, Padding)), "", ReadoutStyle,
                          HorizontalAlign::Left);
}

/// Covers a share of the screen. The newest row is at the bottom, and old ones leave over the top.
DebugPanelController::LogPanel BuildLog(Node& panel, std::string title, Color tone, Vec2 from, Vec2 to) {
    // Each side gives up half the padding, so two logs that share an edge, such as the events and
    // attribution logs at 0.52, stand one full `Padding` apart.
    Pane(panel.SetAnchors(from, to).SetOffsets(Vec2(Padding / 2), Vec2(-Padding / 2)));
    Widgets::Label(panel.AddChild("Title").DockTop(LogHeaderHeight, Insets::Sides(Theme::Gap)), std::move(title),
                   ReadoutStyle.In(tone), HorizontalAlign::Left);
    Node& content = panel.AddChild("Content").Stretch({Theme::Gap, LogHeaderHeight, Padding, Padding});
    // Without the mask, rows pushed out over the top would be drawn across the title.
    content.Add<RectMask>();
    content.Add<LayoutGroup>(LayoutOptions{.Spacing = Padding / 2, .Along = Align::End, .Across = Align::Stretch});
    return {panel, content};
}

Button& BuildErrorSwitch(const DebugPanelController::LogPanel& log, std::string label) {
    Node& node = log.Panel->AddChild("ErrorSwitch").Place(Anchor::TopRight, {128, 44}, Vec2(-Padding));
    Button& button = Widgets::PillButton(node, std::move(label), Theme::Danger, Theme::White);
    Widgets::LabelOf(button).SetStyle(ReadoutStyle);
    return button;
}

}  // namespace

Text& BuildDebugLogRow(Node& row) {
    // The size is left at zero here: `AddRow` sets the height afterwards, and the log's layout
    // stretches the width.
    row.Place(Anchor::TopLeft, {0, 0}).Add<RectMask>();
    return row.AddChild("Text").Add<Text>("", LogStyle).SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
}

void BuildDebugOverlay(Node& root) {
    Scene::Instance().KeepAcrossScenes(root);
    root.Add<Canvas>(SortOrder).SetReferenceResolution(ReferenceSize);
    Node& panels = root.AddChild("Panels");
    panels.Add<SafeAreaController>();

    DebugPanelController::Parts parts;
    parts.TrackEvent = BuildLog(panels.AddChild("PanelTrackEvent"), "Events", Theme::Reward, {0, 0.4f}, {0.52f, 0.9f});
    parts.TrackEventAF =
        BuildLog(panels.AddChild("TrackEventAF"), "Attribution", Theme::Reward, {0.52f, 0.4f}, {1, 0.78f});
    parts.QuillError = BuildLog(panels.AddChild("PanelQuillError"), "Errors", Theme::Danger, {0, 0.1f}, {1, 0.4f});
    // Both buttons flip the errors panel. The second sits inside that panel, so it can only be
    // reached while the panel shows, when a tap hides it.
    parts.ErrorSwitches = {BuildErrorSwitch(parts.TrackEvent, "Errors"), BuildErrorSwitch(parts.QuillError, "Hide")};

    parts.PanelRightLog = panels.AddChild("PanelRightLog").Place({1, 0.9f}, {352, 144}, {-Padding / 2, -Padding / 2});
    parts.RightText = Readout(parts.PanelRightLog->SetPivot(Anchor::TopRight));
    // The two readouts are centred as a pair: widths of 96 and 288 placed at -148 and 52 span -196
    // to -100 and -92 to 196, with a gap of 8.
    parts.PanelFps = panels.AddChild("PanelFPS").Place(Anchor::Top, {96, 116}, {-148, -Padding});
    parts.PanelFps->Add<DebugFpsController>(Readout(*parts.PanelFps));
    parts.PanelRam = panels.AddChild("PanelRam").Place(Anchor::Top, {288, 116}, {52, -Padding});
    parts.PanelRam->Add<DebugRamController>(Readout(*parts.PanelRam));
    // Goes on the node that holds the panels, because its `OnCreate` hides that node's children,
    // and comes last, when `parts` is complete.
    panels.Add<DebugPanelController>(std::move(parts));
}

}  // namespace Velloran
