#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// A root with a canvas of its own above the game's, in units of which a phone is 750 wide.
Node& CreateAdCanvas(std::string name, int sortOrder);
/// Screen pixels to such a unit.
float AdCanvasScale();

/// A page that the local ad service lays over the game. As on a phone, it takes all input and game time stands still
/// until it closes, which the back key does too. It owns its root. Main thread only.
class AdOverlay : public Component {
public:
    static AdOverlay& Open(std::string name);

    /// After the page has gone.
    Signal<> Closed;

    /// Where the page's content goes: in the middle of the screen, a phone's width across.
    Node& Content() const { return *_content; }
    void Close();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<Node> _content;
};

/// Lists facts of the service, one a line.
void OpenAdDebugger(const std::vector<std::string>& lines);
/// `onAnswer` is not called when the form is closed without one.
AdOverlay& OpenConsentForm(const std::function<void(bool agreed)>& onAnswer);

}  // namespace Velloran
