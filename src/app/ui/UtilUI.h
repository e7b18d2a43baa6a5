#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// The panel events that the painting road sends again and again.
namespace UtilUI {

void HideMain();
void ShowMain();
void ShowGamingPage(Action onCompleted);
/// Brings the home page back first.
void HideGamingPage();

}  // namespace UtilUI

namespace UtilTween {

/// Fades the node in from nothing.
Task<> Alpha0To1Async(Handle<Node> node);

}  // namespace UtilTween

}  // namespace Velloran
