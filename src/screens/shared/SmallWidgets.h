#pragma once

#include <vector>

#include "app/ui/PageType.h"
#include "app/util/UtilQuill.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"

// Small components for page layouts. Each is owned by its node and keeps no state beyond it. Main thread only.

namespace Velloran {

/// Passes the drags on its node to scroll views and lists around it, unless a drag starts along the node's own axis.
class DragEventTransfer : public Component, public DragHandler {
public:
    bool HorizontalFirst = true;
    /// In pixels: a drag whose first motion along the own axis is this long does not start the targets.
    int DeltaTrigger = 4;

    /// Targets hear in the order they were added.
    template <std::derived_from<DragHandler> T>
    DragEventTransfer& AddTarget(T& target) {
        _targets.emplace_back(static_cast<Component&>(target));
        return *this;
    }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Forward(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(&DragHandler::OnEndDrag, event); }

private:
    void Forward(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const;

    std::vector<WeakHandle<Component>> _targets;
};

/// Gives a backdrop that spans its parent's width the height that keeps its proportions.
class UniformScaleController : public Component {
public:
    UniformScaleController(Vec2 baseSize, float heightAddition) : _base(baseSize), _heightAddition(heightAddition) {}

private:
    void OnStart() override;

    Vec2 _base;
    float _heightAddition;
};

/// Adapts a top bar's height to the unsafe area above it.
class SafeTopHeightSub : public Component {
public:
    void ApplySafeArea();

private:
    void OnCreate() override;

    float _heightSource = 0;
};

/// Makes the button on its node open a page.
class ShowUIButton : public Component {
public:
    explicit ShowUIButton(PageType pageToShow) : _pageToShow(pageToShow) {}

    void OnClick();

private:
    void OnCreate() override;

    PageType _pageToShow;
};

/// Plays sprites in an image, forward and then backward, without end.
class CompGif : public Component {
public:
    CompGif(Handle<Image> image, std::vector<Sprite> frames) : _image(std::move(image)), _frames(std::move(frames)) {}

    float Fps = 30;

private:
    void OnUpdate() override;

    Handle<Image> _image;
    std::vector<Sprite> _frames;
    float _time = 0;
};

/// Makes its node as wide as the canvas, in the proportions of `SourceSize`.
class ImageWidthFitter : public Component {
public:
    Vec2 SourceSize{750, 750};
    UtilQuill::AnchorPresets Preset = UtilQuill::AnchorPresets::BottomCenter;

    void SetImageWidth();

private:
    void OnStart() override { SetImageWidth(); }
};

/// Makes its node as wide as the canvas, in its own proportions, and lifts it clear of the unsafe area.
class MarigoldUniformScale : public Component {
private:
    void OnStart() override;
};

/// Bobs its node up and down without end.
class JumpAnimationController : public Component {
private:
    void OnCreate() override { _defaultPosY = GetNode().AnchoredPosition().y; }
    void OnUpdate() override;

    float _defaultPosY = 0;
    float _timer = 0;
};

}  // namespace Velloran
