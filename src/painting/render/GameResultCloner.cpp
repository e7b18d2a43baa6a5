/*
 * Draws two layers into a texture: the mesh that the areas renderer already shows on screen,
 * scaled to the target, then the outline over it. The renderer is held weakly and looked up for
 * each render, and its splashes are switched off only around the mesh draw.
 */
#include "painting/render/GameResultCloner.h"

#include "app/MainBus.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/ui/Theme.h"
#include "painting/GamingModel.h"
#include "painting/render/GamingAreasRenderer.h"

namespace Velloran {

void GameResultCloner::Init(GamingAreasRenderer& renderer) {
    _renderer = renderer;
}

bool GameResultCloner::SaveToTexture(const RenderTexture& texture, bool useColorOutline) const {
    const GamingModel& model = MainBus::Get<GamingModel>();
    const Handle<GamingAreasRenderer> renderer = _renderer.Lock();
    if (!renderer || !renderer->IsVaild() || !model.TextureOutline()) {
        return false;
    }
    GraphicsDevice& device = GraphicsDevice::Instance();
    const RenderTarget target(texture);
    device.Clear(target, Theme::White);

    // A copy, so that hiding the highlights does not reach the material on screen.
    Material areas = *renderer->GetMaterial();
    areas.SetFloat("_HideHighlight", 1);
    // Must come before the draw, because it also uploads the changed vertices that the draw reads.
    renderer->DisableAnimation();
    // Renderer units become target pixels: a renderer 1000 wide on a target 250 wide is scaled by
    // 0.25.
    device.Draw(target, *renderer->GetMesh(), areas,
                {.Transform = Affine::From({0, 0}, 0, Vec2(target.Size()) / renderer->RendererSize())});
    renderer->EnableAnimation();

    const bool coloured = useColorOutline && model.TextureColored();
    Material outline(coloured ? Shader::Find("Outline", {"USE_FILLED_TEXTURE"}) : Shader::Find("Outline"));
    outline.SetTexture("_FilledTex", model.TextureColored());
    device.DrawTexture(*model.TextureOutline(), target, target.Bounds(), &outline);
    return true;
}

RenderTexturePtr GameResultCloner::GetThumbnailTexture(bool useColorOutline) const {
    if (!_renderer.Lock()) {
        return nullptr;
    }
    const Vec2i size = MainBus::Get<GamingModel>().GamingRenderConfig.ThumbnailSaveSize;
    RenderTexturePtr thumbnail = RenderTexture::GetTemporary(size.x, size.y, PixelFormat::RGB565);
    return SaveToTexture(*thumbnail, useColorOutline) ? thumbnail : nullptr;
}

}  // namespace Velloran
