/*
 * Shows one colour group as a button with its number, a progress fill and a selected state. `Init`
 * ties the item to its group, whose `ProgressChanged` callback then drives the fill. Selection
 * only starts tweens, and `RemoveThis` ends the item's life: from then on selection is ignored,
 * and the node destroys itself when its fade completes.
 */
#include "painting/strip/GamingGroupItemController.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Velloran {
namespace {

constexpr float ChangeSeconds = 0.1f;
constexpr float RemoveSeconds = 0.4f;
constexpr float SelectedRise = 27;
constexpr float SelectedProgressAlpha = 0.7f;
constexpr float RestingProgressAlpha = 0.3f;
constexpr Color DarkNumber = Color::Hex(0x434343);
/// Above this relative luminance a white number cannot be read, whatever the hue: golden yellows and pale tans.
constexpr float PaleLuminance = 0.6f;

/// Hue, saturation and value, each from 0 to 1.
Vec3 ToHsv(Color color) {
    const float value = std::max({color.R, color.G, color.B});
    const float chroma = value - std::min({color.R, color.G, color.B});
    // A grey has no hue, and the divisions below would be by zero.
    if (chroma == 0) {
        return {0, 0, value};
    }
    const float sextant = value == color.R   ? (color.G - color.B) / chroma
                          : value == color.G ? (color.B - color.R) / chroma + 2
                                             : (color.R - color.G) / chroma + 4;
    // Reds that lean to magenta give a negative sextant, which `fract` wraps round: (1, 0, 0.5)
    // gives -0.5, and so a hue of about 0.917.
    return {glm::fract(sextant / 6), chroma / value, value};
}

// Undoes the sRGB curve before weighting the channels, so black gives 0 and white 1.
float RelativeLuminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

}  // namespace

Color GamingGroupItemController::NumberColorOn(Color swatch) {
    const Vec3 hsv = ToHsv(swatch);
    const float saturation = hsv.y;
    const float value = hsv.z;
    // Hues from 45 to 190 degrees, which count as light at a higher saturation than the others do.
    const bool yellowToCyan = hsv.x > 0.125f && hsv.x < 0.5277778f;
    const bool light =
        yellowToCyan ? value > 0.95f || (saturation < 0.6f && value > 0.8f) : saturation < 0.2f && value > 0.8f;
    // The luminance catches what the hue rules miss: the tan (0.9, 0.8, 0.65) has a saturation of
    // 0.28, too high for `light`, but a luminance of about 0.63.
    return light || RelativeLuminance(swatch) > PaleLuminance ? DarkNumber : Theme::White;
}

void GamingGroupItemController::Init(std::shared_ptr<LevelGroupData> group, Action onClick) {
    _group = std::move(group);
    _parts.Tap->Clicked.Connect(this, std::move(onClick));
    const Color color = _group->Color.GetColor();
    _parts.Swatch->SetColor(color);
    _parts.Progress->SetColor(color.WithAlpha(SelectedProgressAlpha));
    _parts.Number->SetText(std::to_string(_group->Index)).SetColor(NumberColorOn(color));
    _parts.NumberShadow->SetText(_parts.Number->GetText()).SetEnabled(_parts.Number->GetColor() == Theme::White);
    UpdateProgress();
    // The group is shared and may outlive the item, so the callback holds it weakly.
    _group->ProgressChanged = [item = WeakHandle(*this)] {
        if (const auto alive = item.Lock()) {
            alive->UpdateProgress();
        }
    };
}

void GamingGroupItemController::UpdateProgress() {
    // The group needs at least one region, or this divides by zero. With 3 of 12 filled the share
    // is 0.25.
    const float share = static_cast<float>(_group->FillCount()) / static_cast<float>(_group->Regions.size());
    Tweens::FillAmount(_parts.Progress, share, ChangeSeconds);
}

void GamingGroupItemController::SetSelect(bool isOn) {
    // A selection change during removal would start tweens against those of `RemoveThis`.
    if (!_isRemove) {
        Tweens::AnchoredY(_parts.Move, isOn ? SelectedRise : 0, ChangeSeconds);
        Tweens::Fade(_parts.Progress, isOn ? SelectedProgressAlpha : RestingProgressAlpha, ChangeSeconds);
        Tweens::Fade(_parts.Halo, isOn ? 1 : 0, ChangeSeconds);
    }
}

void GamingGroupItemController::RemoveThis() {
    // A second call does nothing, so the removal tweens start once.
    if (std::exchange(_isRemove, true)) {
        return;
    }
    _parts.Tap->Interactable = false;
    Tweens::AnchoredY(_parts.Move, 0, ChangeSeconds);
    Tweens::Scale(_parts.Move, 0, RemoveSeconds).OnUpdate([this] {
        // The layout gives up the item's room as it shrinks: a width of 120 at scale 0.5 asks for
        // 60.
        _parts.Layout->PreferredExtent = GetNode().Width() * _parts.Move->Scale().x;
    });
    Tweens::Fade(_parts.Group, 0, RemoveSeconds).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace Velloran
