#pragma once

#include <span>
#include <vector>

#include "engine/gfx/GraphicsDevice.h"

namespace Velloran {

/// One pass of drawing, collected in order and then sent to the device. Neighbouring triangles that are drawn alike
/// become one draw call. Meshes, materials and textures must live until Submit. Main thread only.
class DrawList {
public:
    DrawList();

    /// Three vertices to a triangle, in the target's pixels.
    void AddTriangles(std::span<const ColoredVertex> vertices, const Material& material, const Texture* texture,
                      BlendMode blend, const Rect& clip);
    void AddMesh(const Mesh& mesh, const Material& material, const DrawOptions& options);

    /// Draws everything and empties the list.
    void Submit(RenderTarget target);

private:
    struct Command {
        const Mesh* Geometry;
        const Material* Look;
        DrawOptions Options;
    };

    std::vector<Command> _commands;
    std::vector<ColoredVertex> _vertices;
    Mesh _batch;
};

}  // namespace Velloran
