#pragma once

#include <optional>
#include <string>
#include <vector>

#include "debug/overlay/CustomLogHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

/// The developer's panels above the game: logs of events, attribution events and errors, a column of statistics and two
/// readouts. Only its own buttons take taps. One lives for the whole run. Main thread only.
class DebugPanelController : public Component {
public:
    struct LogPanel {
        Handle<Node> Panel;
        /// Holds the rows, the oldest first.
        Handle<Node> Content;
    };

    struct Parts {
        LogPanel TrackEvent;
        LogPanel TrackEventAF;
        LogPanel QuillError;
        Handle<Node> PanelRightLog;
        Handle<Text> RightText;
        Handle<Node> PanelFps;
        Handle<Node> PanelRam;
        std::vector<Handle<Button>> ErrorSwitches;
    };

    explicit DebugPanelController(Parts parts) : _parts(std::move(parts)) {}

    static DebugPanelController& Instance();

    // Each adds a row with room for that many lines of text, and drops the oldest when the log is full.

    void AddDebugText(const std::string& title, const std::string& text, int lines);
    void AddAFText(const std::string& title, const std::string& text, int lines);
    void AddErrorText(const std::string& title, const std::string& text, int lines);

    // Each shows or hides its panel. Only the two readouts come back in the next run.

    void SwitchTrackEventShow();
    void SwitchTrackEventAFShow();
    void SwitchQuillErrorShow();
    void SwitchFPSShow();
    void SwitchRamShow();

    /// Refreshes the statistics.
    void UpdateRight();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { _logHandler.reset(); }

    Parts _parts;
    std::optional<CustomLogHandler> _logHandler;
};

void BuildDebugOverlay(Node& root);
/// Returns the row's text, which is empty.
Text& BuildDebugLogRow(Node& row);

}  // namespace Velloran
