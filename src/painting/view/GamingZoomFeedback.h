#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "painting/render/SingleMeshNumberRenderer.h"
#include "painting/view/GamingScrollController.h"

namespace Velloran {

/// What follows the zoom on the painting page: the numbers that show, the outline's sharpness and the reset button.
/// Main thread only.
class GamingZoomFeedback : public Component {
public:
    struct Parts {
        Handle<GamingScrollController> View;
        Handle<SingleMeshNumberRenderer> Numbers;
        Handle<RawImage> Outline;
        Handle<Button> Reset;
        Handle<CanvasGroup> ResetGroup;
    };

    explicit GamingZoomFeedback(Parts parts) : _parts(std::move(parts)) {}

    /// Shows the loaded picture's outline.
    void InitOutline();
    /// Builds the numbers and fades them in.
    Task<> ShowNumbers();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGameViewRendererZoomChanged();
    void UpdateSmoothState();
    float NumberDetail() const;

    Parts _parts;
    MaterialHolder _dataMaterialOutlineSmooth;
    Tween _resetFade;
};

}  // namespace Velloran
