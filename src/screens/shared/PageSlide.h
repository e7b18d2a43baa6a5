#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace Velloran {

class Image;

/// Gives a full-screen page an opaque background, which reaches beyond the safe area and stops pointers.
Image& BuildPageBackground(Node& page);

/// The way in which full-screen pages come and go, half a second each. Main thread only.
namespace PageSlide {

/// Activates the page just beyond the screen's right edge and brings it in.
Task<> In(Handle<Node> page);
/// Takes the page out to the right, and leaves destroying it to the caller.
Task<> Out(Handle<Node> page);

}  // namespace PageSlide
}  // namespace Velloran
