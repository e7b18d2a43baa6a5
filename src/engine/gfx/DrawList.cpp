/*
 * Collects draw commands and sends them to the graphics device in the order they were added. Loose
 * triangles share one vertex array, which becomes the batch mesh in Submit, and a run of them with
 * the same state extends the last command.
 */
#include "engine/gfx/DrawList.h"

namespace Velloran {

DrawList::DrawList() {
    _batch.SetLayout(ColoredVertex::Layout());
}

void DrawList::AddTriangles(std::span<const ColoredVertex> vertices, const Material& material, const Texture* texture,
                            BlendMode blend, const Rect& clip) {
    if (vertices.empty()) {
        return;
    }
    // Compared with the last command alone, because joining an earlier one would draw the
    // triangles too soon.
    const auto drawsAlike = [&](const Command& command) {
        return command.Geometry == &_batch && command.Look == &material && command.Options.MainTexture == texture &&
               command.Options.Blend == blend && command.Options.Clip == clip;
    };
    if (_commands.empty() || !drawsAlike(_commands.back())) {
        const int first = static_cast<int>(_vertices.size());
        AddMesh(_batch, material,
                {.MainTexture = texture, .Blend = blend, .Clip = clip, .FirstIndex = first, .IndexCount = 0});
    }
    // A new command starts at 0 and grows here: after 6 stored vertices, 3 more give FirstIndex 6
    // and IndexCount 3.
    _commands.back().Options.IndexCount += static_cast<int>(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const DrawOptions& options) {
    _commands.push_back({&mesh, &material, options});
}

void DrawList::Submit(RenderTarget target) {
    GraphicsDevice& device = GraphicsDevice::Instance();
    // The batch commands point at this mesh, so it needs its vertices before the loop.
    _batch.SetVertices(_vertices);
    for (const Command& command : _commands) {
        device.Draw(target, *command.Geometry, *command.Look, command.Options);
    }
    _commands.clear();
    _vertices.clear();
}

}  // namespace Velloran
