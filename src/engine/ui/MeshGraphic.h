#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/ui/Graphic.h"

namespace Velloran {

/// Shows a mesh, laid out in the node's local coordinates, in one draw call. The shader's uTint is the graphic's
/// colour, faded by the groups above it.
class MeshGraphic : public Graphic {
public:
    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { SetAndRedraw(_mesh, std::move(mesh)); }
    /// Without a material the mesh shows the texture, if there is one, in its vertex colours.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { SetAndRedraw(_material, std::move(material)); }
    /// The material's _MainTex.
    void SetTexture(TexturePtr texture) { SetAndRedraw(_texture, std::move(texture)); }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    MeshPtr _mesh;
    MaterialPtr _material;
    TexturePtr _texture;
};

}  // namespace Velloran
