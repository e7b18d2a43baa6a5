/*
 * Keeps the numbers, the outline's material and the reset button in step with the zoom. OnCreate
 * makes the material and subscribes to the view's ZoomChanged, and from then on each zoom step
 * recomputes all three from the view's current scale. InitOutline needs that material, so it must
 * come after OnCreate.
 */
#include "painting/view/GamingZoomFeedback.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "engine/tween/Tweens.h"
#include "painting/GamingModel.h"

namespace Velloran {
namespace {

constexpr float LeastDetail = 0.15f;
constexpr float SmoothingStartScale = 1.5f;
constexpr float SmoothingScaleRange = 3;
/// The reset button shows while the zoom is further than this from its default.
constexpr float ResetThreshold = 0.05f;
constexpr float ResetFadeSeconds = 0.2f;

}  // namespace

void GamingZoomFeedback::OnCreate() {
    _dataMaterialOutlineSmooth = MaterialMgr::Instance().Create(Shader::Find("Outline"));
    _parts.ResetGroup->SetAlpha(0);
    // UpdateSmoothState reads Interactable as the record of whether the button shows, so it has to
    // agree with the zero alpha from the start.
    _parts.ResetGroup->BlocksRaycasts = _parts.Reset->Interactable = false;
    _parts.Reset->Clicked.Connect(_parts.View.Get(), &GamingScrollController::ResetScroll);
    _parts.View->ZoomChanged.Connect(this, &GamingZoomFeedback::OnGameViewRendererZoomChanged);
}

void GamingZoomFeedback::InitOutline() {
    _parts.Outline->SetTexture(MainBus::Get<GamingModel>().TextureOutline());
    _parts.Outline->SetMaterial(_dataMaterialOutlineSmooth->Obj);
    // The view's Init sets the zoom without a signal, so the state is brought up to date by hand.
    UpdateSmoothState();
}

Task<> GamingZoomFeedback::ShowNumbers() {
    const GamingModel& model = MainBus::Get<GamingModel>();
    co_await _parts.Numbers->GenerateNumbers(model.Layout, model.GamingRenderConfig.StencilTextureSize,
                                             model.RendererSize);
    // The detail is read after the numbers are built, so a zoom made meanwhile counts.
    co_await _parts.Numbers->NumberFadeOn(NumberDetail());
}

void GamingZoomFeedback::OnGameViewRendererZoomChanged() {
    _parts.Numbers->UpdateNumberAlpha(NumberDetail());
    UpdateSmoothState();
}

float GamingZoomFeedback::NumberDetail() const {
    const float zoomLeft = 1 - _parts.View->GetNormalizedScale();
    // Gives 0.15 at the smallest zoom and 0.9 halfway, and stays at 1 from about 0.61 upwards.
    return Clamp01(1 - zoomLeft * zoomLeft + LeastDetail);
}

void GamingZoomFeedback::UpdateSmoothState() {
    const float scale = _parts.View->Scale();
    // 0 up to a scale of 1.5, 0.5 at 3, and 1 from 4.5.
    _dataMaterialOutlineSmooth->Obj->SetFloat("_ScaleFactor",
                                              Clamp01((scale - SmoothingStartScale) / SmoothingScaleRange));
    const bool showReset = std::abs(scale - MainBus::Get<AppModel>().GamingScaleDefault) > ResetThreshold;
    // Zoom steps come in quick succession; without this check each would restart the fade.
    if (showReset != _parts.Reset->Interactable) {
        _parts.ResetGroup->BlocksRaycasts = _parts.Reset->Interactable = showReset;
        _resetFade.Kill();
        _resetFade = Tweens::Fade(_parts.ResetGroup, showReset ? 1 : 0, ResetFadeSeconds);
    }
}

void GamingZoomFeedback::OnDestroy() {
    MaterialMgr::Instance().Remove(_dataMaterialOutlineSmooth);
}

}  // namespace Velloran
