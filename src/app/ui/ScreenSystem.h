#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Turns the screen's safe area into canvas units. Main thread only.
class ScreenSystem : public QSingleton<ScreenSystem> {
public:
    /// Stores `AppModel::SafeOffset` and sends `ComEventSafeAreaChanged`.
    void UpdateSafeArea(float canvasBaseWidth, float canvasBaseHeight);
};

/// On the main canvas: chooses the layout tier for the screen's shape, once.
class MainCanvasController : public Component {
private:
    void OnCreate() override;
};

/// Keeps a node that is stretched over its parent clear of notches and system bars.
class SafeAreaController : public Component {
public:
    struct Options {
        /// Grows by the insets instead: for a background inside a safe parent.
        bool Reversal = false;
        /// Reach out by half the inset, whatever the other options say.
        bool TopReversalHalf = false;
        bool BottomReversalHalf = false;
        bool IgnoreTop = false;
        bool IgnoreBottom = false;
    };

    SafeAreaController() = default;
    explicit SafeAreaController(Options options) : _options(options) {}

    void ApplySafeArea();

private:
    void OnCreate() override;
    void OnEnable() override { ApplySafeArea(); }

    Options _options;
};

}  // namespace Velloran
