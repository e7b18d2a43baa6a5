/*
 * Hands its mesh, material, texture and colour to the painter, or draws nothing without a mesh.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/gfx/Painter.h"

namespace Velloran {

void MeshGraphic::Draw(Painter& painter, const Rect& /*rect*/) {
    if (_mesh) {
        painter.DrawMesh(*_mesh, _material.get(), _texture.get(), GetColor());
    }
}

}  // namespace Velloran
