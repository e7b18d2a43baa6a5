/*
 * Builds the full-screen pages of the local ad service on canvases that outlive scene changes.
 * Open creates a root and adds the overlay, whose OnCreate builds the frame, takes the input and
 * stops game time. The callers then fill Content, as the debugger list and the consent form do
 * here. Every way out leads through Close, and OnDestroy lets time run again.
 */
#include "platform/desktop/ads/AdOverlay.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr Vec2 PhoneSize{750, 1334};
constexpr Vec2 ContentSize{654, 960};
constexpr int OverlaySortOrder = 200;

void BuildSheet(Node& content, const std::string& title, const std::string& text) {
    Card(content, Theme::RadiusLarge);
    Label(content.AddChild("Title").DockTop(136, Insets::Sides(Theme::Margin)), title, Theme::Title);
    Paragraph(content.AddChild("Text").Stretch({48, 144, 48, 280}), text, Theme::Body, HorizontalAlign::Left);
}

}  // namespace

Node& CreateAdCanvas(std::string name, int sortOrder) {
    Node& root = Scene::Instance().CreateRoot(std::move(name));
    Scene::Instance().KeepAcrossScenes(root);
    root.Add<Canvas>(sortOrder).SetReferenceResolution(PhoneSize);
    return root;
}

// The smaller ratio wins, so that a whole phone page fits: a screen of 1500x1334 gives 2 and 1,
// hence 1. The size is raised to at least 1, which keeps the scale above zero for callers that
// divide by it.
float AdCanvasScale() {
    const Vec2 scale = Vec2(glm::max(Screen::Instance().Size, 1)) / PhoneSize;
    return std::min(scale.x, scale.y);
}

AdOverlay& AdOverlay::Open(std::string name) {
    return CreateAdCanvas(std::move(name), OverlaySortOrder).Add<AdOverlay>();
}

void AdOverlay::OnCreate() {
    Fill(GetNode(), Theme::Page);
    // The cross keeps away from the screen's corners, where the tap that asked for the ad may come again.
    Node& frame = GetNode().AddChild("Frame").Place(Anchor::Center, ContentSize);
    _content = frame.AddChild("Content");
    Node& cross = frame.AddChild("Close").Place(Anchor::TopRight, Vec2(Theme::TouchTarget), Vec2(Theme::Gap));
    IconButton(cross, "close", Theme::Ink, Theme::Surface).Clicked.Connect(this, &AdOverlay::Close);

    EventSystem& input = EventSystem::Instance();
    input.CancelPointers();
    input.SetKeyboardFocus(nullptr);
    input.CaptureBack(*this, [this] { Close(); });
    // Whatever moves on the page must therefore use unscaled time, as the reward countdown does.
    Time::SetTimeScale(0);
}

void AdOverlay::OnDestroy() {
    Time::SetTimeScale(1);
}

// The cross, the back key and the page's own buttons can all end up here. The check lets only the
// first call through, so Closed is emitted once.
void AdOverlay::Close() {
    if (!IsDestroyed()) {
        GetNode().Destroy();
        Closed.Emit();
    }
}

void OpenAdDebugger(const std::vector<std::string>& lines) {
    BuildSheet(AdOverlay::Open("AdDebugger").Content(), "Mediation debugger", fmt::to_string(fmt::join(lines, "\n")));
}

AdOverlay& OpenConsentForm(const std::function<void(bool)>& onAnswer) {
    AdOverlay& form = AdOverlay::Open("ConsentForm");
    Node& content = form.Content().DockTop(640);
    BuildSheet(content, Translate("ads/consentTitle"), Translate("ads/consentText"));
    // The answer is given before the form closes, so listeners of Closed already find it stored.
    // The buttons stand 160 and 48 units above the bottom edge, within the 280 that BuildSheet
    // leaves free under the text.
    const auto answers = [&](Button& button, bool agreed) {
        button.Clicked.Connect(&form, [&form, onAnswer, agreed] {
            onAnswer(agreed);
            form.Close();
        });
    };
    answers(PrimaryButton(content.AddChild("Agree").Place(Anchor::Bottom, Theme::ButtonSize, {0, 160}),
                          Translate("ads/consentAgree")),
            true);
    answers(SecondaryButton(content.AddChild("Decline").Place(Anchor::Bottom, Theme::ButtonSize, {0, 48}),
                            Translate("ads/consentDecline")),
            false);
    return form;
}

}  // namespace Velloran
