#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <vector>

#include "engine/gfx/GpuObject.h"

namespace Velloran {

/// Vertex shaders read these as aPosition, aColor, aNormal and aTexCoord0 to aTexCoord3.
enum class VertexAttribute { Position, Color, Normal, TexCoord0, TexCoord1, TexCoord2, TexCoord3 };

/// One attribute of a vertex: `Floats` 32-bit floats.
struct VertexField {
    VertexAttribute Attribute;
    int Floats;
};

/// Triangles on the graphics device. Without indices, every three vertices are a triangle. Main thread only.
class Mesh {
public:
    /// The fields of a vertex in memory order, without padding. Drops the vertices uploaded so far.
    void SetLayout(std::vector<VertexField> layout);

    /// Replaces all vertices. Throws std::invalid_argument when the vertex type's size differs from the layout's.
    template <std::ranges::contiguous_range Vertices>
    void SetVertices(const Vertices& vertices) {
        Replace(std::as_bytes(std::span(vertices)), sizeof(std::ranges::range_value_t<Vertices>));
    }
    /// Overwrites the vertices from `firstVertex` on. Throws std::invalid_argument when they do not fit.
    template <std::ranges::contiguous_range Vertices>
    void UpdateVertices(int firstVertex, const Vertices& vertices) {
        Overwrite(firstVertex, std::as_bytes(std::span(vertices)), sizeof(std::ranges::range_value_t<Vertices>));
    }

    void SetIndices(std::span<const std::uint16_t> indices);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// Frees vertices and indices; the layout stays.
    void Clear();

    int VertexCount() const { return _vertexCount; }
    int IndexCount() const { return _indexCount; }

private:
    friend class GraphicsDevice;

    void Replace(std::span<const std::byte> data, std::size_t vertexSize);
    void Overwrite(int firstVertex, std::span<const std::byte> data, std::size_t vertexSize);
    void UploadIndices(std::span<const std::byte> data, std::size_t indexSize);
    void BindVertexArray();
    /// Draws `count` indices (or vertices) from `first` on with the program in use; a negative count means all.
    void Submit(int first, int count) const;

    std::vector<VertexField> _layout;
    std::size_t _vertexSize = 0;
    std::size_t _indexSize = 0;
    int _vertexCount = 0;
    int _indexCount = 0;
    GpuObject _vertexArray;
    GpuObject _vertices;
    GpuObject _indices;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Velloran
