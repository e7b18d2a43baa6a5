/*
 * Turns the areas of a picture into one mesh with a quad for each area. Boxes are flipped from the
 * source's downward y to an upward one, widened a little, and scaled from stencil pixels to the
 * renderer's size. The quads stay in the mesh in the order of their vertices.
 */
#include "painting/render/AreaMesh.h"

namespace Velloran {
namespace {

constexpr float StencilSide = 2048;
constexpr float BoxMargin = 5;

}  // namespace

std::vector<VertexField> RegionVertex::Layout() {
    using enum VertexAttribute;
    return {{Position, 3}, {Normal, 3}, {Color, 4}, {TexCoord0, 2}, {TexCoord1, 2}, {TexCoord2, 2}, {TexCoord3, 2}};
}

BoundingBoxData::BoundingBoxData(const LevelAreaSource& area) {
    // Row 100 becomes 2047 - 100 = 1947. The flip swaps the lower and the upper y, hence the min
    // and max below.
    const Vec2 one(area.XMin, StencilSide - 1 - area.YMin);
    const Vec2 other(area.XMax, StencilSide - 1 - area.YMax);
    Min = glm::min(one, other);
    Max = glm::max(one, other);
}

std::array<Vec2, 4> BoundingBoxData::Corners() const {
    // The margin stops at the stencil's border: 3 becomes 0, not -2.
    const Vec2 min = glm::clamp(Min - BoxMargin, 0.0f, StencilSide);
    const Vec2 max = glm::clamp(Max + BoxMargin, 0.0f, StencilSide);
    return {{{min.x, max.y}, min, {max.x, min.y}, max}};
}

AreaMesh AreaMesh::Build(std::vector<AreaQuad> quads, const GamingRenderConfig& config, Vec2 rendererSize) {
    std::erase_if(quads, [](const AreaQuad& quad) { return quad.Index < 0 || quad.Index >= IndexLimit; });
    // Smallest box first, with ties in their given order.
    std::ranges::stable_sort(quads, {}, [](const AreaQuad& quad) { return quad.Box.Area(); });
    AreaMesh mesh{std::move(quads)};
    mesh.Vertices.reserve(mesh.Quads.size() * QuadVertices);
    for (const AreaQuad& quad : mesh.Quads) {
        // Must precede the pushes, since the current vertex count is this quad's first index: 8
        // for the third.
        AppendQuadIndices(mesh.Indices, mesh.Vertices.size());
        for (const Vec2 corner : quad.Box.Corners()) {
            const Vec2 uv = config.ToNormalized(corner);
            mesh.Vertices.push_back({.Pos = Vec3(uv * rendererSize, 0),
                                     .Apply = quad.Paint.GetColor(),
                                     .Uv = uv,
                                     .Stencil = {quad.Stencil.ColorG(), quad.Stencil.ColorB()},
                                     .Center = config.ToNormalized(quad.Box.Center()) * rendererSize});
        }
    }
    return mesh;
}

}  // namespace Velloran
