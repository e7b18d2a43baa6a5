#pragma once

#include "app/Singleton.h"
#include "engine/gfx/RenderTexture.h"

namespace Velloran {

class GamingAreasRenderer;

/// Renders the loaded picture off screen, upright and on white: the filled areas of a renderer, with splashes as
/// finished fills and without highlights, under the outline. It holds nothing between renders, so there is nothing to
/// clear. Main thread only.
class GameResultCloner : public QSingleton<GameResultCloner> {
public:
    /// Whose areas are rendered from now on, for as long as it lives.
    void Init(GamingAreasRenderer& renderer);

    /// Fills `texture` exactly. With `useColorOutline` the lines take the colours of the artwork, if there is one.
    /// False, with nothing drawn, when the renderer or the picture is gone.
    bool SaveToTexture(const RenderTexture& texture, bool useColorOutline) const;
    /// The same in a small texture, or null.
    RenderTexturePtr GetThumbnailTexture(bool useColorOutline) const;

private:
    WeakHandle<GamingAreasRenderer> _renderer;
};

}  // namespace Velloran
