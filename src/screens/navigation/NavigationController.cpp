/*
 * Sends a navigation command when a button of the bar is tapped, and moves the highlight between
 * the buttons. A tap does not touch the highlight itself; that waits for `SelectButton`, which
 * also reports the page.
 */
#include "screens/navigation/NavigationController.h"

#include "engine/tween/Tweens.h"
#include "screens/navigation/NavigationCommands.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr float AnimationSeconds = 0.3f;
constexpr float SelectedIconScale = 1.5f;

}  // namespace

void NavigationButtonController::Select(bool isSelected, bool immediate) {
    const float scale = isSelected ? SelectedIconScale : 1;
    // A scale animation left from a quick change of pages would otherwise go on against the new
    // value.
    Tween::KillAllOf(*_icon);
    if (immediate) {
        _icon->SetScale(scale);
    } else {
        Tweens::Scale(_icon, scale, AnimationSeconds);
    }
    _look.Select(isSelected, immediate ? 0 : AnimationSeconds);
}

Task<> NavigationController::WireButtons() {
    co_await MainBus::FrameworkReady();
    _parts.Library->Clicked().Connect(this, &MainBus::SendCommand<CommandNavigationToLibrary>);
    _parts.Daily->Clicked().Connect(this, &MainBus::SendCommand<CommandNavigationToDaily>);
    _parts.Gallery->Clicked().Connect(this, &MainBus::SendCommand<CommandNavigationToGallery>);
}

void NavigationController::SelectButton(PageType pageType) {
    // Other pages keep the last mark, and the final branch below can take the gallery for granted.
    if (!IsHomePage(pageType)) {
        return;
    }
    _parts.Library->Select(pageType == PageType::Library);
    _parts.Daily->Select(pageType == PageType::Daily);
    _parts.Gallery->Select(pageType == PageType::Gallery);
    if (pageType == PageType::Library) {
        EventTracker::ShowLibrary();
    } else if (pageType == PageType::Daily) {
        EventTracker::ShowDaily();
    } else {
        EventTracker::ShowMyPainting();
    }
}

}  // namespace Velloran
