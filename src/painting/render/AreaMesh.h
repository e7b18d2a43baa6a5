#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "painting/render/GamingRenderConfig.h"
#include "painting/works/LevelParts.h"

namespace Velloran {

/// A corner of an area's quad, as the shader "Area" reads it.
struct RegionVertex {
    /// In renderer units; z is 1 when the area shows at all.
    Vec3 Pos{};
    /// Filled, splashing and highlighted, each 0 or 1.
    Vec3 ControlParam{};
    /// The colour of the area's group.
    Color Apply;
    Vec2 Uv{};
    /// The green and blue that mark the area in the stencil.
    Vec2 Stencil{};
    /// Of the splash, in renderer units.
    Vec2 Center{};
    /// The splash's squared radius in stencil pixels, and the fill's alpha.
    Vec2 AnimationState{};

    static std::vector<VertexField> Layout();
};

/// An area's box in stencil pixels, with y counted from the top.
struct BoundingBoxData {
    /// Takes the record's two rows in either order.
    explicit BoundingBoxData(const LevelAreaSource& area);

    Vec2 Center() const { return (Min + Max) / 2.0f; }
    float Area() const { return (Max.x - Min.x) * (Max.y - Min.y); }
    /// Of the box with a margin around it, in order around it and within the stencil.
    std::array<Vec2, 4> Corners() const;

    Vec2 Min;
    Vec2 Max;
};

/// What the mesh needs to know of an area: a copy that the thread pool can take along.
struct AreaQuad {
    int Index;
    BoundingBoxData Box;
    StencilColor Stencil;
    FillColor Paint;
};

/// One quad for each area, four vertices to a quad.
struct AreaMesh {
    static constexpr int QuadVertices = 4;
    /// Areas from this index on get no quad, which keeps the vertices within 16-bit indices.
    static constexpr int IndexLimit = 10000;

    /// In drawing order, small ones first.
    std::vector<AreaQuad> Quads;
    std::vector<RegionVertex> Vertices;
    std::vector<std::uint16_t> Indices;

    /// Safe on any thread.
    static AreaMesh Build(std::vector<AreaQuad> quads, const GamingRenderConfig& config, Vec2 rendererSize);
};

/// Adds the two triangles of the quad whose four vertices begin at `first`.
template <class Index>
void AppendQuadIndices(std::vector<Index>& indices, std::size_t first) {
    for (const int corner : {0, 1, 2, 2, 3, 0}) {
        indices.push_back(static_cast<Index>(first + corner));
    }
}

}  // namespace Velloran
