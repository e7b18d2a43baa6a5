/*
 * Builds the two kinds of picture tile: the square grid cell and the wide one for today's picture.
 * Both put a LevelItemController on the root and share BuildPictureCard, which makes the picture
 * with its marks and collects the handles that the controller needs. They differ in where that
 * card goes: a cell uses the whole face of its tap button, while the wide tile puts it in a square
 * frame on the left, beside a column of words.
 */
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/grid/LevelItemController.h"

namespace Velloran {
namespace {

using namespace Widgets;

/// The white rim between the card's edge and the picture.
constexpr float Mat = 8;
// The card's radius less the rim, so that the inner and outer corners run parallel.
constexpr float PictureRadius = Theme::Radius - Mat;
constexpr float MarkInset = 12;
constexpr float MarkHeight = 40;
constexpr Vec2 BadgeSize{56, 56};

Node& Placeholder(Node& picture, std::string name, std::string icon, Color ink) {
    Node& node = picture.AddChild(std::move(name));
    Fill(node, Theme::Sunken, PictureRadius);
    Icon(node.AddChild("Icon").Place(Anchor::Center, {80, 80}), std::move(icon), ink);
    return node;
}

/// A disc with a white rim, which stands out on any picture.
Node& Badge(Node& node, Color fill) {
    // The white fill shows around the disc, which is inset by 4: a badge of 56 holds a disc of 48.
    // It starts hidden until the controller finds that its picture calls for it.
    Fill(node, Theme::White, Infinity);
    Fill(node.AddChild("Disc").Stretch(Insets::All(4)), fill, Infinity);
    return node.SetActive(false);
}

Node& IconBadge(Node& node, Color fill, std::string icon) {
    // Badge returns the node it was given, so the icon becomes a child of the badge beside the
    // disc. An inset of 12 leaves it 32 of the 56 units.
    Icon(Badge(node, fill).AddChild("Icon").Stretch(Insets::All(12)), std::move(icon), Theme::White);
    return node;
}

/// The card with the picture and every mark on it.
LevelItemController::Parts BuildPictureCard(Node& card, Button& tap) {
    // The button is passed apart from the card because it can be larger: on the wide tile a tap
    // beside the picture counts too.
    LevelItemController::Parts parts{.Tap = tap};
    Node& picture = Card(card).AddChild("Picture").Stretch(Insets::All(Mat));
    parts.Picture = picture.Add<RawImage>().SetFit(TextureFit::Cover).SetCorners(PictureRadius);
    parts.Loading = Placeholder(picture, "Placeholder", "palette", Theme::White);
    parts.Failed = Placeholder(picture, "Failed", "cloud_off", Theme::InkFaint).SetActive(false);

    Node& marks = card.AddChild("Marks").Stretch(Insets::All(MarkInset));
    // The width starts at 0 because it depends on the translated text; SetTagsTexture sets it
    // before the tag is seen.
    Node& tag = marks.AddChild("Tag").Place(Anchor::TopLeft, {0, MarkHeight}).SetActive(false);
    parts.TagPill = Fill(tag, Theme::Accent, Infinity);
    parts.TagText = tag.Add<Text>("", Theme::Badge);
    parts.Lock = IconBadge(marks.AddChild("Lock").Place(Anchor::TopRight, BadgeSize), Theme::Reward, "play_arrow");
    // The date shares the top left corner with the tag. The library look switches the date off,
    // and the daily look sets no tag.
    parts.Date = Badge(marks.AddChild("Date").Place(Anchor::TopLeft, {64, 64}), Theme::Ink);
    parts.DateText = Label(parts.Date->AddChild("Day"), "", Theme::BodyBold.In(Theme::White));

    parts.RateCompleted =
        IconBadge(marks.AddChild("Completed").Place(Anchor::BottomRight, BadgeSize), Theme::Success, "check");
    // It overlaps the completed badge in the same corner, which works because UpdateProgress shows
    // no more than one of them.
    Node& rate = marks.AddChild("Rate").Place(Anchor::BottomRight, {176, MarkHeight});
    parts.RateBackground = rate;
    Fill(rate, Theme::Ink, Infinity);
    parts.RateBar = ProgressBar(rate.AddChild("Track").Place(Anchor::Left, {88, 12}, {Theme::Gap, 0}), Theme::Reward,
                                Theme::InkMuted);
    parts.RateText = Label(rate.AddChild("Percent").DockRight(64, {.Right = 6}), "", Theme::Badge);
    return parts;
}

Button& BuildTapArea(Node& root) {
    // The inset applies to each side, so a cell 200 wide gets a card of 176 and neighbouring cards
    // stand 24 apart.
    return Tappable(root.AddChild("Card").Stretch(Insets::All(TileInset)));
}

}  // namespace

void BuildLevelItem(Node& root) {
    Button& tap = BuildTapArea(root);
    root.Add<LevelItemController>(BuildPictureCard(FaceOf(tap), tap));
}

void BuildTodayItem(Node& root) {
    constexpr float widestContent = 1000;
    constexpr float widestButton = 320;
    Button& tap = BuildTapArea(root);
    Node& face = FaceOf(tap);
    DropShadow(face, Theme::RadiusLarge);
    Fill(face, Theme::White, Theme::RadiusLarge).SetGradient(Gradient::Horizontal(Theme::Accent, Color::Hex(0x4DBFC4)));

    // The sizes are read from the face here and not followed later, so the root must have its
    // final size before this function runs.
    const float side = face.Height() - 2 * Theme::GapLarge;
    const float width = std::min(face.Width() - 2 * Theme::GapLarge, widestContent);
    Node& content = face.AddChild("Content").Place(Anchor::Center, {width, side});
    // The words begin past the square picture plus a gap that grows with the content: 40 at a
    // width of 960.
    Node& words = content.AddChild("Words").Stretch({.Left = side + width / 24});
    Node& column = words.AddChild("Column").Place(Anchor::Left, {words.Width(), 296});
    Label(column.AddChild("Today").DockTop(80), Translate("daily/today"), Theme::Display.In(Theme::White),
          HorizontalAlign::Left);
    Paragraph(column.AddChild("Hint").DockTop(96, {.Top = 88}), Translate("daily/todayHint"),
              Theme::Body.In(Theme::White), HorizontalAlign::Left);
    Node& invitation = column.AddChild("Invitation");
    // The button is 320 wide where the words leave room, and narrower on a slim tile so that it
    // stays within its column.
    Fill(invitation.Place(Anchor::BottomLeft, {std::min(words.Width() - Theme::GapSmall, widestButton), 80}),
         Theme::White, Infinity);
    Label(invitation, Translate("daily/open"), Theme::Heading.In(Theme::Accent));

    root.Add<LevelItemController>(BuildPictureCard(content.AddChild("Frame").DockLeft(side), tap));
}

}  // namespace Velloran
