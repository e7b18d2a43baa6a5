#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/controls/Button.h"

/// The pieces that pages are made of, in the theme's look. Each dresses a node that the caller has made and placed,
/// and returns the part that a controller needs:
///
///     Node& card = Card(page.AddChild("Window").Place(Anchor::Center, {620, 400}));
///     Label(card.AddChild("Title").DockTop(120), "Start over?", Theme::Title);
///     Button& yes = PrimaryButton(card.AddChild("Yes").Place(Anchor::Bottom, Theme::ButtonSize, {0, 40}), "Yes");
///
/// Fills, cards and controls stop pointers; labels, icons and artwork let them through. Icons are Material icons.
namespace Velloran::Widgets {

// Surfaces.

Image& Fill(Node& node, Color color, Corners radii = {});
/// Stops pointers and shows nothing.
Image& TouchArea(Node& node);
/// For the surface that is added to the same node next.
Graphic& DropShadow(Node& node, Corners radii, Color color = Theme::Shadow, float blur = Theme::ShadowBlur);
/// A rounded surface with a soft shadow. Returns `node`.
Node& Card(Node& node, Corners radii = Theme::Radius, Color color = Theme::Surface);

// Content.

/// One line, which shrinks when it is too long for the node.
Text& Label(Node& node, std::string text, const TextStyle& style = Theme::Body,
            HorizontalAlign align = HorizontalAlign::Center);
/// Wrapped lines from the top of the node down, which shrink when they are too many.
Text& Paragraph(Node& node, std::string text, const TextStyle& style = Theme::Body,
                HorizontalAlign align = HorizontalAlign::Center);
/// As large as fits the node.
Image& Icon(Node& node, std::string icon, Color color = Theme::Ink);
/// The drawing "art/NAME.svg", as large as fits the node.
Image& Art(Node& node, std::string name);

// Controls. A button's looks lie in its child "Face", which gives way under the finger.

/// A button without looks of its own: fill its FaceOf.
Button& Tappable(Node& node);
/// The node should measure Theme::TouchTarget. A `disc` colour puts a raised disc behind the icon.
Button& IconButton(Node& node, std::string icon, Color color = Theme::Ink, Color disc = Theme::Transparent);
/// A pill with a label, and an icon before it when one is named.
Button& PillButton(Node& node, std::string text, Color fill, Color ink, std::string icon = {});
Button& PrimaryButton(Node& node, std::string text, std::string icon = {});
Button& SecondaryButton(Node& node, std::string text, std::string icon = {});
/// Only a label: for the way out of a dialog.
Button& TextButton(Node& node, std::string text, Color ink = Theme::InkMuted);

// The parts of the buttons above. Each throws std::logic_error when the button has no such part.

Node& FaceOf(const Button& button);
Text& LabelOf(const Button& button);
Image& IconOf(const Button& button);

// States.

/// An empty track. Returns the bar, which SetFillAmount drives.
Image& ProgressBar(Node& node, Color color = Theme::Accent, Color track = Theme::Sunken);
/// An arc that turns for as long as the node, a square, is in view. Returns `node`.
Node& Spinner(Node& node, Color color = Theme::Accent);
/// Says in the middle of the node why there is nothing to show. Returns the place below it, of Theme::ButtonSize,
/// for a button that helps.
Node& EmptyState(Node& node, std::string icon, std::string title, std::string hint = {});

}  // namespace Velloran::Widgets
