#pragma once

#include <string>

#include "app/ui/UIBaseController.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

/// The measures that the three home pages and the navigation bar share.
namespace HomeLayout {

inline constexpr float HeaderHeight = 128;
inline constexpr float NavigationHeight = 128;

/// The part of a home page that the navigation bar leaves free.
Node& BuildBody(Node& page);
/// Puts the title and the settings button into `header`, and returns the button.
Button& BuildHeader(Node& header, std::string title);

}  // namespace HomeLayout

/// Base of the library, the daily page and the gallery. They live for the whole run, on the main layer. Main thread
/// only.
class HomePageController : public UIBaseController {
public:
    /// These slide the page over its left edge for the type 1, and over its right edge for any other.
    Task<> ShowWithTransition(int type) override;
    Task<> HideWithTransition(int type) override;

protected:
    static void OnSettingClick();
};

}  // namespace Velloran
