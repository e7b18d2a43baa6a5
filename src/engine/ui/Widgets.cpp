/*
 * Dresses nodes from the caller by adding graphics, child nodes and components to them. The
 * buttons share one frame: Tappable puts an invisible touch area on the node and adds the child
 * "Face", and the other builders put their looks on that face. FaceOf, LabelOf and IconOf find the
 * parts again by the child names "Face", "Label" and "Icon", so a name changed in a builder must
 * change there too. Two small components keep working after the build: one keeps an icon beside
 * its label, the other turns the spinner.
 */
#include "engine/ui/Widgets.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Velloran::Widgets {
namespace {

/// Draws below its node's rectangle, by a share of the blur.
class ShadowGraphic : public Graphic {
public:
    ShadowGraphic(Color color, Corners radii, float blur) : Graphic(color), _sprite(Sprite::Shadow(radii, blur)) {
        RaycastTarget = false;
    }

    void Draw(Painter& painter, const Rect& rect) override {
        constexpr float drop = 0.35f;
        // The y axis points up, so subtracting moves the shadow down: a thickness of 14 lowers it
        // by 4.9 units.
        painter.DrawSprite(_sprite, {rect.X, rect.Y - _sprite.Thickness * drop, rect.Width, rect.Height}, GetColor());
    }

private:
    Sprite _sprite;
};

/// Keeps an icon just before a centred label, whatever the label says.
class LeadingIcon : public Component {
public:
    static constexpr float Size = 40;
    // What the label must leave free: 40 for the icon and 8 for the gap, 48 in all.
    static constexpr float Room = Size + Theme::GapSmall;

    explicit LeadingIcon(Handle<Text> label) : _label(std::move(label)) {}

private:
    // Placing the icon on creation too spares it from standing in the wrong spot until the first
    // late update.
    void OnCreate() override { OnLateUpdate(); }
    // PillButton insets the label by Room on the left, which moves the label's centre 24 to the
    // right. A text 100 wide then spans -26 to 74 around the middle of the face. The icon's centre
    // comes to (40 - 48 - 100) / 2 = -54, so it spans -74 to -34: a gap of 8 remains, and icon and
    // text are centred as a pair.
    void OnLateUpdate() override { GetNode().SetAnchoredX((Size - Room - _label->Layout().Size.x) / 2); }

    Handle<Text> _label;
};

class SpinnerGraphic : public Graphic {
public:
    explicit SpinnerGraphic(Color color) : Graphic(color) { RaycastTarget = false; }

    void Draw(Painter& painter, const Rect& rect) override {
        // The ring is made anew for each draw, so its thickness follows the rectangle: 11 units at
        // a width of 100.
        const Sprite ring = Sprite::Ring(rect.Width * ThicknessShare);
        // The whole ring goes down first as a faint track, at 18% of the graphic's own alpha, and
        // the arc of 30% lies over it.
        painter.DrawSprite(ring, rect, GetColor().WithAlpha(Alpha() * TrackAlpha));
        painter.DrawSprite(ring, rect, GetColor(), {.Fill = FillMethod::Clockwise, .FillAmount = ArcShare});
    }

private:
    static constexpr float ThicknessShare = 0.11f;
    static constexpr float TrackAlpha = 0.18f;
    static constexpr float ArcShare = 0.3f;
    static constexpr float DegreesPerSecond = 360;

    void OnUpdate() override {
        if (Canvas::IsInView(GetNode())) {
            // One turn takes a second. The fmod keeps the angle within a full turn, since a float
            // that grew for ever would lose the precision for small steps.
            GetNode().SetRotation(std::fmod(GetNode().Rotation() - DegreesPerSecond * Time::DeltaTime(), 360.0f));
        }
    }
};

Image& Decoration(Node& node, Color color, Sprite sprite) {
    Image& image = node.Add<Image>(color, std::move(sprite));
    image.RaycastTarget = false;
    return image;
}

Node& Part(const Node& parent, std::string_view name) {
    Node* part = parent.FindChild(name);
    if (!part) {
        // A missing child becomes an exception that names it, so the callers can use the reference
        // without a check.
        throw std::logic_error(fmt::format("The button has no part named {}", name));
    }
    return *part;
}

}  // namespace

Image& Fill(Node& node, Color color, Corners radii) {
    return node.Add<Image>(color, Sprite::Rounded(radii));
}

Image& TouchArea(Node& node) {
    return node.Add<Image>(Theme::Transparent, Sprite::None());
}

Graphic& DropShadow(Node& node, Corners radii, Color color, float blur) {
    return node.Add<ShadowGraphic>(color, radii, blur);
}

Node& Card(Node& node, Corners radii, Color color) {
    // The shadow has to be added before the surface that casts it.
    DropShadow(node, radii);
    Fill(node, color, radii);
    return node;
}

Text& Label(Node& node, std::string text, const TextStyle& style, HorizontalAlign align) {
    return node.Add<Text>(std::move(text), style).SetAlignment(align).SetOverflow(TextOverflow::Shrink);
}

Text& Paragraph(Node& node, std::string text, const TextStyle& style, HorizontalAlign align) {
    constexpr float lineSpacing = 1.1f;
    // Starting from Label brings its shrinking along, so too many lines get smaller, down to half
    // size, before an ellipsis cuts them. The alignment that Label has set is replaced here.
    return Label(node, std::move(text), style)
        .SetAlignment(align, VerticalAlign::Top)
        .SetWrap(true)
        .SetLineSpacing(lineSpacing);
}

Image& Icon(Node& node, std::string icon, Color color) {
    return Decoration(node, color, Sprite::Icon(std::move(icon)));
}

Image& Art(Node& node, std::string name) {
    // White as the tint leaves the drawing its own colours.
    return Decoration(node, Theme::White, Sprite::Art(std::move(name))).SetPreserveAspect(true);
}

Button& Tappable(Node& node) {
    TouchArea(node);
    return node.Add<Button>(node.AddChild("Face"));
}

Button& IconButton(Node& node, std::string icon, Color color, Color disc) {
    Button& button = Tappable(node);
    Node& face = FaceOf(button);
    // The default disc colour has an alpha of 0, which leaves out the card and its shadow
    // altogether.
    if (disc.A > 0) {
        Card(face, Infinity, disc);
    }
    Icon(face.AddChild("Icon").Place(Anchor::Center, Vec2(Theme::IconSize)), std::move(icon), color);
    return button;
}

Button& PillButton(Node& node, std::string text, Color fill, Color ink, std::string icon) {
    Button& button = Tappable(node);
    Node& face = FaceOf(button);
    Fill(face, fill, Infinity);
    const float iconRoom = icon.empty() ? 0 : LeadingIcon::Room;
    // With an icon the insets are 72 on the left and 24 on the right, so a face 400 wide leaves
    // 304 for the label. LeadingIcon's sum relies on this difference of exactly Room; change the
    // two together.
    Text& label = Label(face.AddChild("Label").Stretch({.Left = Theme::GapLarge + iconRoom, .Right = Theme::GapLarge}),
                        std::move(text), Theme::Heading.In(ink));
    if (!icon.empty()) {
        Node& iconNode = face.AddChild("Icon").Place(Anchor::Center, Vec2(LeadingIcon::Size));
        Icon(iconNode, std::move(icon), ink);
        // The component reads the label's layout in each late update, so the icon also follows a
        // text that is set later through LabelOf.
        iconNode.Add<LeadingIcon>(label);
    }
    return button;
}

Button& PrimaryButton(Node& node, std::string text, std::string icon) {
    return PillButton(node, std::move(text), Theme::Accent, Theme::White, std::move(icon));
}

Button& SecondaryButton(Node& node, std::string text, std::string icon) {
    return PillButton(node, std::move(text), Theme::AccentSoft, Theme::Accent, std::move(icon));
}

Button& TextButton(Node& node, std::string text, Color ink) {
    Button& button = Tappable(node);
    Label(FaceOf(button).AddChild("Label"), std::move(text), Theme::BodyBold.In(ink));
    return button;
}

Node& FaceOf(const Button& button) {
    return Part(button.GetNode(), "Face");
}

Text& LabelOf(const Button& button) {
    return *Handle(Part(FaceOf(button), "Label").Get<Text>());
}

Image& IconOf(const Button& button) {
    return *Handle(Part(FaceOf(button), "Icon").Get<Image>());
}

Image& ProgressBar(Node& node, Color color, Color track) {
    Decoration(node, track, Sprite::Circle());
    // The bar is a child, so its fill can change while the track on the node stays whole.
    return Decoration(node.AddChild("Bar"), color, Sprite::Circle()).SetFillAmount(0);
}

Node& Spinner(Node& node, Color color) {
    // The graphic rotates the node it sits on. A child of its own keeps that rotation away from
    // the caller's node and whatever else is in it.
    node.AddChild("Arc").Add<SpinnerGraphic>(color);
    return node;
}

Node& EmptyState(Node& node, std::string icon, std::string title, std::string hint) {
    const float hintHeight = hint.empty() ? 0 : 88;
    // From the top, the disc takes 0 to 160, the title 184 to 240 and the hint 248 to 336. With a
    // hint the block is 448 high and the action, 96 high at the bottom, starts at 352. Without one
    // the block is 360 high and the action starts at 264, so it moves up into the hint's place.
    Node& block = node.AddChild("EmptyState").Place(Anchor::Center, {600, 360 + hintHeight});
    Node& disc = block.AddChild("Disc").Place(Anchor::Top, {160, 160});
    Decoration(disc, Theme::AccentSoft, Sprite::Circle());
    Icon(disc.AddChild("Icon").Stretch(Insets::All(40)), std::move(icon), Theme::Accent);
    Label(block.AddChild("Title").DockTop(56, {.Top = 184}), std::move(title), Theme::Heading);
    Paragraph(block.AddChild("Hint").DockTop(hintHeight, {.Top = 248}), std::move(hint), Theme::BodyMuted);
    // This node is empty. Its space is reserved whether or not the caller puts a button there.
    return block.AddChild("Action").Place(Anchor::Bottom, Theme::ButtonSize);
}

}  // namespace Velloran::Widgets
