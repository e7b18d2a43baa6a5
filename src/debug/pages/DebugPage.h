#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace Velloran {

/// Base of the debug pages: a card that grows by a line with each call below. A page lists its lines in `OnStart`, so
/// that nothing is built for a player who never sees it. Lines are named after their texts, which are not translated.
/// Owned by the settings screen. Main thread only.
class DebugPage : public Component {
protected:
    void AddHeading(const std::string& text);
    /// Returns the value's text.
    Text& AddFact(const std::string& caption, std::string value = {});
    InputField& AddInput(const std::string& caption, std::string text = {});
    /// Without an action the row only informs, and looks so.
    Button& AddClick(const std::string& label, Action action);
    /// A row whose label is computed anew after each tap.
    void AddClick(std::function<std::string()> label, Action action);

    /// Announces the revenue of an ad that was never shown, in US dollars.
    static void DispatchRevenue(float revenue);

private:
    void OnCreate() override;
    Node& AddLine(const std::string& name, float height);
    /// Returns the room to the right of the caption.
    Node& AddCaptioned(const std::string& caption, float height);
};

}  // namespace Velloran
