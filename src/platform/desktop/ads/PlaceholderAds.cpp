/*
 * Draws the placeholder ads: a full-screen page on an AdOverlay, and a banner on a canvas of its
 * own. Neither knows about loading or revenue; they report taps, closing, a finished countdown and
 * expiry through actions and signals that the mediation connects. The page runs on unscaled time
 * because its overlay stops the game's, whereas the banner counts scaled time and so pauses
 * beneath it.
 */
#include "platform/desktop/ads/PlaceholderAds.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "platform/desktop/ads/AdOverlay.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr int BannerSortOrder = 50;
/// The banner is loaded anew once a window has kept its size for this long.
constexpr float ResizeSettleSeconds = 0.2f;

/// Counts a rewarded ad down, and then puts the button that collects the reward in its own place.
class RewardCountdown : public Component {
public:
    RewardCountdown(Handle<Node> collect, Action onEnd) : _collect(std::move(collect)), _onEnd(std::move(onEnd)) {}

private:
    void OnCreate() override {
        _label = Label(GetNode().AddChild("Label").DockTop(56), "", Theme::BodyBold);
        _bar = ProgressBar(GetNode().AddChild("Track").DockBottom(16, {.Bottom = Theme::Gap}), Theme::Reward);
        _collect->SetActive(false);
        ShowTime();
    }

    void OnUpdate() override {
        _watched += Time::UnscaledDeltaTime();
        ShowTime();
        if (_watched >= PlaceholderRewardSeconds) {
            // Switching off its own node is what ends the countdown; nothing else here would keep
            // `_onEnd` from being called again in the next frame.
            GetNode().SetActive(false);
            _collect->SetActive(true);
            _onEnd();
        }
    }

    void ShowTime() {
        // Rounded up, so that a started second still counts: after 0.1 seconds 4.9 are left and 5
        // is shown, and after 4.2 seconds 1 is shown.
        const int left = static_cast<int>(std::ceil(PlaceholderRewardSeconds - _watched));
        _label->SetText(fmt::format(fmt::runtime(Translate("ads/rewardIn")), left));
        _bar->SetFillAmount(_watched / PlaceholderRewardSeconds);
    }

    Handle<Node> _collect;
    Action _onEnd;
    Handle<Text> _label;
    Handle<Image> _bar;
    float _watched = 0;
};

void BuildAdMark(Node& node) {
    // The mark must not catch taps, as it lies on a card that is itself the button.
    Fill(node, Theme::InkMuted, Theme::GapSmall).RaycastTarget = false;
    Label(node.AddChild("Label"), Translate("ads/mark"), Theme::Badge);
}

}  // namespace

void OpenPlaceholderAd(const PlaceholderEvents& events) {
    AdOverlay& ad = AdOverlay::Open("PlaceholderAd");
    ad.Closed.ConnectForever(events.Closed);

    Node& card = Card(ad.Content().AddChild("Card").DockTop(800), Theme::RadiusLarge);
    card.Add<Button>().Clicked.ConnectForever(events.Clicked);
    Art(card.AddChild("Picture").Place(Anchor::Top, {590, 480}, {0, -Theme::Margin}), "ads/still_lake");
    BuildAdMark(card.AddChild("Mark").Place(Anchor::TopLeft, {56, 36}, {56, -56}));
    Label(card.AddChild("Title").DockTop(56, {Theme::Margin, 568, Theme::Margin}), Translate("ads/title"),
          Theme::Title);
    Paragraph(card.AddChild("Text").DockTop(120, {64, 648, 64}), Translate("ads/text"), Theme::BodyMuted);

    // The presence of WatchedToEnd alone makes the ad a rewarded one. The reward is reported when
    // the countdown ends, not by the collect button, which just closes the page. Closing earlier
    // by the cross or the back key reports no reward.
    const bool rewarded = events.WatchedToEnd != nullptr;
    Node& done = ad.Content().AddChild("Continue").Place(Anchor::Bottom, Theme::ButtonSize);
    PrimaryButton(done, Translate(rewarded ? "ads/collect" : "ads/continue")).Clicked.Connect(&ad, &AdOverlay::Close);
    if (rewarded) {
        Node& countdown = ad.Content().AddChild("Countdown").Place(Anchor::Bottom, Theme::ButtonSize);
        countdown.Add<RewardCountdown>(done, events.WatchedToEnd);
    }
}

PlaceholderBanner& PlaceholderBanner::Create(Color background) {
    auto& banner = CreateAdCanvas("PlaceholderBanner", BannerSortOrder).Add<PlaceholderBanner>();
    // Only the strip is switched off, not the root, so OnUpdate goes on while the banner is
    // hidden.
    Node& strip = banner.GetNode().AddChild("Strip").SetActive(false);
    // The unsafe area is in screen pixels and must become canvas units: 68 pixels at a scale of 2
    // lift the strip by 34.
    Fill(strip.DockBottom(Height, {.Bottom = Screen::Instance().Unsafe.Bottom / AdCanvasScale()}), background);
    strip.Add<Button>().Clicked.Connect(&banner, [&banner] { banner.Clicked.Emit(); });

    Node& card = strip.AddChild("Card").Place(Anchor::Center, {702, Height - Theme::Gap});
    Fill(card, Theme::Page, Theme::RadiusSmall);
    Art(card.AddChild("Picture").Place(Anchor::Left, {74, 60}, {12, 0}), "ads/still_lake");
    Label(card.AddChild("Text").Stretch(Insets::Sides(104)), Translate("ads/banner"), Theme::Caption,
          HorizontalAlign::Left);
    BuildAdMark(card.AddChild("Mark").Place(Anchor::Right, {56, 36}, {-Theme::GapLarge, 0}));

    banner._strip = strip;
    // Without this the first update would take the real size for a resize and expire the banner
    // early.
    banner._screenSize = Screen::Instance().Size;
    return banner;
}

void PlaceholderBanner::OnUpdate() {
    // Each change of size starts the short wait afresh, so dragging a window's edge causes one
    // reload after it rests, not one per frame. A resize while hidden is remembered in
    // `_secondsLeft` and takes effect once the banner shows.
    if (const Vec2i size = Screen::Instance().Size; std::exchange(_screenSize, size) != size) {
        _secondsLeft = ResizeSettleSeconds;
    }
    // Without an ad the time runs even while hidden, so a failed load is tried again after
    // RefreshSeconds.
    if (HasAd && !IsShown()) {
        return;
    }
    _secondsLeft -= Time::DeltaTime();
    if (_secondsLeft <= 0) {
        _secondsLeft = RefreshSeconds;
        Expired.Emit();
    }
}

}  // namespace Velloran
