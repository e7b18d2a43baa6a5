/*
 * Builds the node tree of the painting page and wires its components together. BuildGamingPage
 * lays out the picture's viewport, the bottom strip, the top bar, the offer and the guide, each
 * through its own builder, which returns handles to what it made. These handles are then shared
 * out to the brush, the hints and finally the GamingController. PicturePlace::On computes where
 * the picture will lie from the same insets and the same scale, without needing any nodes, so a
 * change to the picture's layout must be made to hold for both.
 */
#include <numbers>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/ui/ScreenSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"
#include "painting/page/GamingController.h"
#include "painting/page/PicturePlace.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr float PictureSide = 750;
constexpr float TopBarHeight = 136;
/// The picture is centred as if the banner were there, so that it stays put when one comes.
constexpr float BannerRoom = 104;
/// The strip's surface reaches this far above the bottom bar, for the selected button to rise into.
constexpr float StripHeadroom = 32;
// The bottom inset is the sum of the strip, its headroom and the room for the banner. It is larger
// than the top bar alone, so the picture's centre lies above the middle of the page.
constexpr Insets AroundViewport{.Top = TopBarHeight, .Bottom = GamingBanner::BarHeight + StripHeadroom + BannerRoom};
constexpr Vec2 RoundButton{Theme::TouchTarget, Theme::TouchTarget};
/// Further than any screen reaches.
constexpr float Beyond = 1000;

/// The scale at which all of the picture shows at the default zoom, whatever the screen's shape.
float FittingScale(Vec2 viewport) {
    // Only the width gives up a gap on each side. The default zoom is divided out because it is
    // applied on top: with a room of 450 and a default zoom of 0.8, the scale is 450 / (750 * 0.8)
    // = 0.75, and at that zoom the picture measures 450. A larger room never enlarges it beyond 1,
    // and a viewport without size yet gives 0.1 instead of zero or less.
    const float room = std::min(viewport.x - 2 * Theme::Gap, viewport.y);
    return std::clamp(room / (PictureSide * MainBus::Get<AppModel>().GamingScaleDefault), 0.1f, 1.0f);
}

/// Keeps its node at the fitting scale.
class PictureFit : public Component {
public:
    explicit PictureFit(Node& viewport) : _viewport(viewport) {}

private:
    // Sets the scale at once instead of waiting for the first update.
    void OnEnable() override { OnUpdate(); }
    // Follows the viewport on every update, so a change of its size needs no event. Another scale
    // written to this node would soon be overwritten. Once the viewport is gone, the last scale
    // stays.
    void OnUpdate() override {
        if (const Handle<Node> viewport = _viewport.Lock()) {
            GetNode().SetScale(FittingScale(viewport->Size()));
        }
    }

    WeakHandle<Node> _viewport;
};

/// The tutorial's hand, which taps for as long as it shows.
class TappingHand : public Component {
public:
    TappingHand(Handle<Node> hand, Handle<Image> ripple) : _hand(std::move(hand)), _ripple(std::move(ripple)) {}

private:
    static constexpr float TapSeconds = 1.2f;
    static constexpr float Lift = 20;

    void OnUpdate() override {
        // The phase runs from 0 to 1 in TapSeconds and then wraps round: a frame of 0.3 seconds
        // moves it on by 0.25.
        _phase = glm::fract(_phase + Time::DeltaTime() / TapSeconds);
        // Half a sine wave is zero at both ends, so the finger is down when the phase wraps and
        // furthest away, 20 to the right and 20 down, at 0.5. The ripple starts at that same wrap,
        // growing from nothing as it fades.
        const float lift = Lift * std::sin(_phase * std::numbers::pi_v<float>);
        _hand->SetAnchoredPosition({lift, -lift});
        _ripple->GetNode().SetScale(Evaluate(Ease::OutCubic, _phase));
        _ripple->SetAlpha(1 - _phase);
    }

    Handle<Node> _hand;
    Handle<Image> _ripple;
    float _phase = 0;
};

Image& Mark(Node& node, Color color, Sprite sprite) {
    Image& image = node.Add<Image>(color, std::move(sprite));
    // Decoration must not catch touches meant for the control it lies on.
    image.RaycastTarget = false;
    return image;
}

/// Sets a white control off from the white paper that may lie behind it, and a white paint from its button.
void Rim(Node& node) {
    Mark(node, Theme::Ink.WithAlpha(0.12f), Sprite::Ring(Theme::Hairline));
}

struct PictureView {
    Handle<GamingScrollController> View;
    Handle<GamingAreasRenderer> Areas;
    Handle<RawImage> Outline;
    Handle<SingleMeshNumberRenderer> Numbers;
};

PictureView BuildPictureView(Node& viewport) {
    // Content is what the scroll view moves, and it keeps its full side. The fitting scale sits on
    // the child, so it stays apart from the scrolling.
    Node& content = viewport.AddChild("Content").Place(Anchor::Center, Vec2(PictureSide));
    Node& picture = content.AddChild("Picture").Place(Anchor::Center, Vec2(PictureSide));
    picture.Add<PictureFit>(viewport);
    Card(picture, 0);
    // The layers are added from back to front: paint, outline, numbers. They start at the bottom
    // left corner because the area mesh counts its positions from zero there.
    const auto layer = [&picture](const char* name) -> Node& {
        return picture.AddChild(name).Place(Anchor::BottomLeft, Vec2(PictureSide));
    };
    auto& areas = layer("Areas").Add<GamingAreasRenderer>();
    auto& outline = layer("Outline").Add<RawImage>();
    auto& numbers = layer("Numbers").Add<SingleMeshNumberRenderer>();
    numbers.SetColor(Theme::Ink);

    auto& scroll = viewport.Add<NestedScrollView>(content);
    // This kind of scroll view lets go at a high speed, and a picture should not fly far.
    scroll.DecelerationRate = 0.0005f;
    // A separate node above the content takes the gestures, and its margin lets it take touches
    // beyond the viewport's edges too. The page's controls are added after the viewport, so they
    // lie above it.
    Node& touch = viewport.AddChild("Touch");
    TouchArea(touch).RaycastMargin = Beyond;
    auto& gestures = touch.Add<MultiTouchEventController>();
    return {viewport.Add<GamingScrollController>(GamingScrollController::Parts{scroll, picture, gestures}), areas,
            outline, numbers};
}

// Builds one colour button in three levels: the node is the slot in the row, Move is the part that
// can be shifted within it, and Face is what the Button works on. The swatch is 96 - 2 * 12 = 72
// across, and since the ring is 8 wide, a gap of 4 stays between them.
void BuildGroupButton(Node& node) {
    constexpr float side = 96;
    constexpr float ringWidth = 8;
    constexpr float swatchInset = 12;
    node.Place(Anchor::Center, {side + Theme::Gap, GamingBanner::BarHeight});
    Node& move = node.AddChild("Move").Place(Anchor::Center, Vec2(side));
    TouchArea(move).RaycastMargin = Theme::GapSmall;
    TouchArea(node);
    Node& face = move.AddChild("Face");

    Node& halo = face.AddChild("Halo").Stretch(Insets::All(-4));
    DropShadow(halo, Infinity, Theme::Ink.WithAlpha(0.3f), 8);
    Mark(halo, Theme::Surface, Sprite::Circle());
    auto& haloGroup = halo.Add<CanvasGroup>();
    // Starts invisible; the item controller gets the group to show it by.
    haloGroup.SetAlpha(0);

    Mark(face.AddChild("Track"), Theme::Sunken, Sprite::Ring(ringWidth));
    Image& progress = Mark(face.AddChild("Progress"), Theme::White, Sprite::Ring(ringWidth));
    progress.SetFillMethod(FillMethod::Clockwise).SetFillAmount(0);
    Node& disc = face.AddChild("Swatch").Stretch(Insets::All(swatchInset));
    Image& swatch = Mark(disc, Theme::White, Sprite::Circle());
    Rim(disc);
    // Made here and not in the list below, where members are evaluated in order and NumberShadow
    // follows Number. Made there, the shadow would be added after the number and lie over it.
    Text& shadow =
        Label(disc.AddChild("Shadow").SetAnchoredPosition({1, -2}), "", Theme::Heading.In(Theme::Ink.WithAlpha(0.45f)));
    node.Add<GamingGroupItemController>(GamingGroupItemController::Parts{
        .Move = move,
        .Layout = node.Add<LayoutElement>(),
        .Group = node.Add<CanvasGroup>(),
        .Tap = node.Add<Button>(face),
        .Swatch = swatch,
        .Progress = progress,
        .Halo = haloGroup,
        .Number = Label(disc.AddChild("Number"), "", Theme::Heading),
        .NumberShadow = shadow,
    });
}

GamingGroupListController& BuildStrip(Node& bar) {
    // Negative insets push the surface outside the bar. The 250 at the bottom carry it past the
    // end of the safe area, so no strip of the page's background shows below.
    Card(bar.AddChild("Surface").Stretch({.Top = -StripHeadroom, .Bottom = -Beyond / 4}),
         Corners::Top(Theme::RadiusLarge));
    Node& strip = bar.AddChild("Strip").DockTop(GamingBanner::BarHeight);
    TouchArea(strip);
    // The row starts with no width and grows with its buttons through FitsChildren, which gives
    // the scroll view its content size.
    Node& row = strip.AddChild("Row").Place(Anchor::Left, {0, GamingBanner::BarHeight});
    row.Add<LayoutGroup>(LayoutOptions{.Direction = Axis::Horizontal, .FitsChildren = true});
    auto& scroll = strip.Add<ScrollView>(row);
    scroll.Vertical = false;
    scroll.WheelTurnsSideways = true;
    // The builder is handed over as a function, so the list controller can build a button into a
    // node itself.
    return strip.Add<GamingGroupListController>(scroll, BuildGroupButton);
}

GamingProgressController& BuildProgress(Node& node) {
    constexpr float labelWidth = 88;
    Rim(Card(node, Infinity));
    Text& percentage =
        Label(node.AddChild("Percentage").DockRight(labelWidth, {.Right = Theme::Gap}), "0%", Theme::BodyBold);
    // The right inset leaves out the label's width, so bar and percentage never overlap. In a node
    // 64 high, the 24 above and below leave a bar of 16.
    Node& track = node.AddChild("Bar").Stretch({Theme::Margin, 24, labelWidth + Theme::GapLarge, 24});
    Image& bar = ProgressBar(track);
    // Pivoted on its centre so that the middle of the gift, not its edge, stands at the percentage
    // given to SetGiftBoxPosition.
    Node& gift = track.AddChild("GiftBox").Place(Anchor::Left, {48, 48}).SetPivot(Anchor::Center);
    Art(gift, "painting/gift");
    return node.Add<GamingProgressController>(GamingProgressController::Parts{percentage, bar, gift});
}

Node& Badge(const Button& button, const char* name, Color color) {
    // Hangs on the button's face, not on its node, so that it follows whatever the button does to
    // its face.
    Node& badge = FaceOf(button).AddChild(name).Place(Anchor::TopRight, {40, 40}, {10, 8});
    Mark(badge, color, Sprite::Circle());
    Mark(badge, Theme::White, Sprite::Ring(3));
    return badge;
}

GamingDoubleADController& BuildOffer(Node& controls) {
    constexpr Vec2 size{232, 96};
    // With the anchor on the right and the pivot on the left, an x of 0 puts the offer just
    // outside the right edge. The position set next brings it in by its own width and a gap, below
    // the top bar.
    Node& node = controls.AddChild("Offer").Place(Anchor::TopRight, size).SetPivot(Anchor::TopLeft);
    node.SetAnchoredPosition({-size.x - Theme::GapLarge, -TopBarHeight - Theme::GapSmall});
    Button& button = Tappable(node.AddChild("Button"));
    Node& face = Card(FaceOf(button), Infinity);
    Rim(face);
    Node& dial = face.AddChild("Dial").Place(Anchor::Left, {72, 72}, {12, 0});
    Mark(dial, Theme::Sunken, Sprite::Ring(6));
    Image& countdown = Mark(dial, Theme::Reward, Sprite::Ring(6)).SetFillMethod(FillMethod::Anticlockwise);
    Icon(dial.AddChild("Play").Stretch(Insets::All(12)), "play_arrow", Theme::Reward);
    Label(face.AddChild("Label").Stretch({.Left = 88, .Right = Theme::GapLarge}), Translate("painting/twoHints"),
          Theme::BodyBold);
    return node.Add<GamingDoubleADController>(
        GamingDoubleADController::Parts{node.Add<CanvasGroup>(), button, countdown});
}

// Turns the node itself into the dark bubble and returns the text, for a caller whose wording
// changes.
Text& BuildNote(Node& note, const std::string& text) {
    Mark(note, Theme::Ink, Sprite::Rounded(Theme::Radius));
    return Paragraph(note.AddChild("Text").Stretch(Insets::Sides(Theme::Margin, Theme::GapSmall)), text,
                     Theme::BodyBold.In(Theme::White))
        .SetAlignment(HorizontalAlign::Center);
}

/// `node` covers the viewport, in whose middle a hint leaves its area.
CompGamingGuide& BuildGuide(Node& node) {
    Node& up = node.AddChild("Up").Place(Anchor::Top, {600, 112}, {0, -Theme::GapSmall});
    Text& upText = BuildNote(up, "");
    Node& bottom = node.AddChild("Bottom").Place(Anchor::Bottom, {520, 80}, {0, Theme::Gap});
    // A square turned by 45 degrees and centred on the bubble's lower edge. Half its diagonal,
    // about 17, sticks out as the pointer towards the strip.
    Mark(bottom.AddChild("Tip").Place(Anchor::Bottom, {24, 24}).SetPivot(Anchor::Center).SetRotation(45), Theme::Ink,
         Sprite::Rounded(4));
    BuildNote(bottom, Translate("painting/guidePickColour"));

    // A node without size, so its position is exactly the point being tapped.
    Node& hand = node.AddChild("Hand").Place(Anchor::Center, {0, 0});
    Image& ripple = Mark(hand.AddChild("Ripple").Place(Anchor::Center, {160, 160}), Theme::Accent, Sprite::Ring(8));
    // The pivot marks the fingertip in the drawing, 16 from the left and 8 from the top of its
    // 160. It therefore rests on the ripple's centre, and new artwork needs a new pivot.
    Node& finger = hand.AddChild("Finger").Place(Anchor::Center, {160, 160}).SetPivot({0.1f, 0.95f});
    Art(finger, "painting/hand");
    hand.Add<TappingHand>(finger, ripple);
    return node.Add<CompGamingGuide>(CompGamingGuide::Parts{up, upText, bottom, hand});
}

Button& RaisedButton(Node& node, const char* icon, Color color = Theme::Ink) {
    Button& button = IconButton(node, icon, color, Theme::Surface);
    Rim(FaceOf(button));
    return button;
}

}  // namespace

PicturePlace PicturePlace::On(Vec2 pageSize) {
    const Vec2 viewport(pageSize.x, pageSize.y - AroundViewport.Top - AroundViewport.Bottom);
    // Half the difference of the insets is the offset between the two centres: with 136 above and
    // 296 below, the picture lies 80 higher.
    return {.Side = PictureSide * MainBus::Get<AppModel>().GamingScaleDefault * FittingScale(viewport),
            .Lift = (AroundViewport.Bottom - AroundViewport.Top) / 2};
}

void BuildGamingPage(Node& root) {
    // The picture and the surfaces reach under notches and system bars; the controls keep clear of them.
    Node& screen = root.AddChild("Screen");
    screen.Add<SafeAreaController>(SafeAreaController::Options{.Reversal = true});
    Fill(screen, Theme::Page);
    screen.Add<RectMask>();
    Node& safe = screen.AddChild("Safe");
    safe.Add<SafeAreaController>();

    const PictureView picture = BuildPictureView(safe.AddChild("Viewport").Stretch(AroundViewport));

    Node& bottomBar = safe.AddChild("BottomBar").DockBottom(GamingBanner::BarHeight);
    GamingGroupListController& strip = BuildStrip(bottomBar);
    // The buttons hang from their upper edge, so their own height is added. That leaves their
    // lower edge a large gap above the strip's raised surface.
    const float aboveStrip = RoundButton.y + StripHeadroom + Theme::GapLarge;
    Node& reset = bottomBar.AddChild("Reset").Place(Anchor::TopRight, RoundButton, {-Theme::GapLarge, aboveStrip});
    Node& debug = bottomBar.AddChild("Debug").Place(Anchor::TopLeft, RoundButton, {Theme::GapLarge, aboveStrip});

    Node& topBar = safe.AddChild("TopBar").DockTop(TopBarHeight, Insets::Sides(Theme::GapLarge));
    Button& close = RaisedButton(topBar.AddChild("Close").Place(Anchor::Left, RoundButton), "arrow_back");
    GamingProgressController& progress = BuildProgress(topBar.AddChild("Progress").Place(Anchor::Center, {440, 64}));
    Button& hint = RaisedButton(topBar.AddChild("Hint").Place(Anchor::Right, RoundButton), "lightbulb", Theme::Reward);
    Node& countBadge = Badge(hint, "CountBadge", Theme::Accent);
    Node& adBadge = Badge(hint, "AdBadge", Theme::Success);
    Icon(adBadge.AddChild("Play").Stretch(Insets::All(6)), "play_arrow", Theme::White);
    GamingDoubleADController& offer = BuildOffer(safe);
    CompGamingGuide& guide = BuildGuide(safe.AddChild("Guide").Stretch(AroundViewport));

    // The brush comes before the controller and the hints because both take a handle to it. The
    // controller's parts are all built before its OnCreate connects to them.
    auto& brush = root.Add<GamingBrush>(GamingBrush::Parts{picture.View, picture.Areas, strip, progress, guide});
    root.Add<GamingController>(GamingController::Parts{
        .Group = root.Add<CanvasGroup>(),
        .Close = close,
        .Debug = RaisedButton(debug, "format_color_fill"),
        .View = picture.View,
        .Areas = picture.Areas,
        .Zoom = root.Add<GamingZoomFeedback>(GamingZoomFeedback::Parts{picture.View, picture.Numbers, picture.Outline,
                                                                       RaisedButton(reset, "fullscreen_exit"),
                                                                       reset.Add<CanvasGroup>()}),
        .Strip = strip,
        .Brush = brush,
        .Hints = root.Add<GamingHints>(GamingHints::Parts{
            .HintButton = hint,
            .CountBadge = countBadge,
            .AdBadge = adBadge,
            .Count = Label(countBadge.AddChild("Count").Stretch(Insets::Sides(4)), "", Theme::Badge.Sized(24)),
            .Brush = brush,
            .View = picture.View,
            .Numbers = picture.Numbers,
            .Strip = strip,
            .Progress = progress,
            .Offer = offer,
            .Guide = guide,
        }),
        .Banner = root.Add<GamingBanner>(bottomBar),
    });
}

}  // namespace Velloran
