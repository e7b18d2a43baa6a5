#pragma once

#include <span>
#include <vector>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/ui/MeshGraphic.h"

namespace Velloran {

/// Shows triangles whose vertices its owner writes, three to a triangle. Main thread only.
class VerticesRenderer : public MeshGraphic {
public:
    /// Replaces the mesh. Its vertices show nothing until they are written.
    void InitMesh(int vertexCount) {
        SetMesh(std::make_shared<Mesh>());
        GetMesh()->SetLayout(ColoredVertex::Layout());
        GetMesh()->SetVertices(std::vector<ColoredVertex>(vertexCount));
    }

    /// Not before `InitMesh`. Throws std::invalid_argument when the vertices do not fit.
    void UpdateVertices(int vertexStart, std::span<const ColoredVertex> vertices) {
        GetMesh()->UpdateVertices(vertexStart, vertices);
    }
};

}  // namespace Velloran
