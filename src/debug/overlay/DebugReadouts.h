#pragma once

#include "engine/ui/Text.h"

// The overlay's two readouts. Each rewrites its text once a second while its panel shows. Main thread only.

namespace Velloran {

/// The average, lowest and highest frame rate of the last second.
class DebugFpsController : public Component {
public:
    explicit DebugFpsController(Handle<Text> text) : _text(std::move(text)) {}

private:
    struct Tally {
        float Seconds = 0;
        float Frames = 0;
        float Sum = 0;
        float Min = 999;
        float Max = 0;
    };

    void OnUpdate() override;

    Handle<Text> _text;
    Tally _tally;
};

/// The memory that the thumbnails' and the loaded picture's textures take.
class DebugRamController : public Component {
public:
    explicit DebugRamController(Handle<Text> text) : _text(std::move(text)) {}

private:
    void OnUpdate() override;

    Handle<Text> _text;
    float _timer = 0;
};

}  // namespace Velloran
