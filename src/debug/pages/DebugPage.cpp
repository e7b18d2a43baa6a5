/*
 * Builds the rows that the debug pages consist of. `OnCreate` turns the page's node into a card
 * with a layout group, and every row is then a child of that node, made by `AddLine`. Facts and
 * inputs go through `AddCaptioned`, which puts the caption on the left and returns the room beside
 * it. Rows that can be tapped connect their action to the button's `Clicked` signal.
 */
#include "debug/pages/DebugPage.h"

#include <algorithm>

#include "app/NotifyMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr float CaptionWidth = 248;
constexpr float TextLineHeight = 32;
constexpr float ControlHeight = 72;
constexpr TextStyle ValueStyle = Theme::Caption.In(Theme::Ink);

}  // namespace

void DebugPage::OnCreate() {
    Card(GetNode()).Add<LayoutGroup>(LayoutOptions{.Spacing = Theme::GapSmall,
                                                   .Padding = Insets::All(Theme::GapLarge),
                                                   .Across = LayoutOptions::Align::Stretch,
                                                   .FitsChildren = true});
}

Node& DebugPage::AddLine(const std::string& name, float height) {
    // The width stays 0, as the card's layout stretches its children across.
    return GetNode().AddChild(name).Place(Anchor::TopLeft, {0, height});
}

Node& DebugPage::AddCaptioned(const std::string& caption, float height) {
    Node& line = AddLine(caption, height);
    Label(line.AddChild("Caption").DockLeft(CaptionWidth), caption, Theme::Caption, HorizontalAlign::Left);
    return line.AddChild("Value").Stretch({.Left = CaptionWidth + Theme::GapSmall});
}

void DebugPage::AddHeading(const std::string& text) {
    Label(AddLine(text, 64), text, Theme::Heading, HorizontalAlign::Left);
}

Text& DebugPage::AddFact(const std::string& caption, std::string value) {
    // Counts the breaks and adds one, so an empty value still gets a line: "a\nb" has one break
    // and gets 2 * 32 units plus the gap.
    const auto lines = static_cast<float>(std::ranges::count(value, '\n') + 1);
    Node& room = AddCaptioned(caption, lines * TextLineHeight + Theme::GapSmall);
    Text& text = Label(room, std::move(value), ValueStyle, HorizontalAlign::Left).SetWrap(true).SetMarkup(false);
    // A long value wraps onto more lines than it has; its line grows with it, so that the text keeps its size.
    Node& line = *room.Parent();
    // `inner` is the card's width without its padding on both sides. When it leaves no room beside
    // the caption, the text cannot be measured and the counted height stands.
    if (const float inner = GetNode().Width() - 2 * Theme::GapLarge; inner > CaptionWidth) {
        // The width has to be set before the height, because the preferred height depends on where
        // the text wraps.
        line.SetSizeDelta({inner, line.Height()});
        line.SetHeight(std::max(line.Height(), text.PreferredHeight() + Theme::GapSmall));
    }
    return text;
}

InputField& DebugPage::AddInput(const std::string& caption, std::string text) {
    auto& input = AddCaptioned(caption, ControlHeight).Add<InputField>();
    input.SetText(std::move(text));
    return input;
}

Button& DebugPage::AddClick(const std::string& label, Action action) {
    Button& button = Tappable(AddLine(label, ControlHeight));
    Node& face = FaceOf(button);
    Fill(face, action ? Theme::AccentSoft : Theme::Page, Theme::RadiusSmall);
    Label(face.AddChild("Label").Stretch(Insets::Sides(Theme::GapLarge)), label, ValueStyle, HorizontalAlign::Left)
        .SetWrap(true)
        .SetOverflow(TextOverflow::Ellipsis)
        .SetMarkup(false);
    if (action) {
        button.Clicked.Connect(this, std::move(action));
    }
    return button;
}

void DebugPage::AddClick(std::function<std::string()> label, Action action) {
    // The wrapper is never empty, so this row always gets the tappable look. It is connected
    // before the handler that rewrites the label, so that the label can show what the action
    // changed.
    Button& button = AddClick(label(), [action = std::move(action)] { Invoke(action); });
    button.Clicked.Connect(&button, [&button, label = std::move(label)] { LabelOf(button).SetText(label()); });
}

void DebugPage::DispatchRevenue(float revenue) {
    Log::Guard([revenue] { NotifyMgr::Instance().Notify.Dispatch(NotifyKey::AdRevenue, revenue); });
}

}  // namespace Velloran
