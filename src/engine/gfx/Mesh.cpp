/*
 * Keeps vertices and optional indices in OpenGL buffers and draws them as triangles. SetLayout
 * comes first, because uploads check the vertex size against it and the vertex array is built from
 * it. The GPU objects are made at the first upload and reused until Clear; Submit clamps the
 * requested range to what was uploaded.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/Redraw.h"

namespace Velloran {
namespace {

/// OpenGL takes offsets into a bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void Mesh::SetLayout(std::vector<VertexField> layout) {
    // The vertex array has recorded the old layout, so it must go and be rebuilt at the next
    // upload.
    Clear();
    _layout = std::move(layout);
    _vertexSize = 0;
    for (const VertexField& field : _layout) {
        _vertexSize += field.Floats * sizeof(float);
    }
}

void Mesh::SetIndices(std::span<const std::uint16_t> indices) {
    UploadIndices(std::as_bytes(indices), sizeof(std::uint16_t));
}

void Mesh::SetIndices(std::span<const std::uint32_t> indices) {
    UploadIndices(std::as_bytes(indices), sizeof(std::uint32_t));
}

void Mesh::Clear() {
    _vertexArray = {};
    _vertices = {};
    _indices = {};
    _vertexCount = 0;
    _indexCount = 0;
    RequestRedraw();
}

void Mesh::Replace(std::span<const std::byte> data, std::size_t vertexSize) {
    if (vertexSize != _vertexSize) {
        throw std::invalid_argument("The vertex type does not match the mesh's layout");
    }
    BindVertexArray();
    // The vertex array does not record the GL_ARRAY_BUFFER binding, so the buffer must be bound
    // anew for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(data), data.data(), GL_DYNAMIC_DRAW);
    _vertices.SetMemory(data.size());
    _vertexCount = static_cast<int>(data.size() / vertexSize);
    RequestRedraw();
}

void Mesh::Overwrite(int firstVertex, std::span<const std::byte> data, std::size_t vertexSize) {
    // A negative firstVertex is ruled out before the unsigned multiplication, where it would wrap.
    // With 24-byte vertices and 10 in the mesh, 3 written from index 8 on need 192 + 72 = 264 of
    // 240 bytes and throw.
    if (vertexSize != _vertexSize || firstVertex < 0 ||
        firstVertex * vertexSize + data.size() > _vertexCount * vertexSize) {
        throw std::invalid_argument("The vertices do not fit the mesh");
    }
    // An empty update passes the check even before there is a buffer.
    if (_vertices) {
        glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstVertex * vertexSize), std::ssize(data),
                        data.data());
        RequestRedraw();
    }
}

void Mesh::UploadIndices(std::span<const std::byte> data, std::size_t indexSize) {
    // The element buffer binding belongs to the bound vertex array, so this comes first; otherwise
    // another mesh's array could take it.
    BindVertexArray();
    if (!_indices) {
        _indices = GpuObject(GpuObjectKind::Buffer);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(data), data.data(), GL_DYNAMIC_DRAW);
    _indices.SetMemory(data.size());
    _indexSize = indexSize;
    _indexCount = static_cast<int>(data.size() / indexSize);
    RequestRedraw();
}

void Mesh::BindVertexArray() {
    if (_vertexArray) {
        glBindVertexArray(_vertexArray.Name());
        return;
    }
    _vertexArray = GpuObject(GpuObjectKind::VertexArray);
    _vertices = GpuObject(GpuObjectKind::Buffer);
    glBindVertexArray(_vertexArray.Name());
    // glVertexAttribPointer records the buffer bound at the call, so the vertex buffer is bound
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    std::size_t offset = 0;
    for (const VertexField& field : _layout) {
        const auto location = static_cast<GLuint>(field.Attribute);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, field.Floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(_vertexSize),
                              BufferOffset(offset));
        offset += field.Floats * sizeof(float);
    }
}

void Mesh::Submit(int first, int count) const {
    // With 36 indices, first 30 and count 12, 6 are drawn.
    const int available = (_indices ? _indexCount : _vertexCount) - first;
    count = count < 0 ? available : std::min(count, available);
    if (!_vertexArray || _vertexCount == 0 || first < 0 || count <= 0) {
        return;
    }
    glBindVertexArray(_vertexArray.Name());
    if (_indices) {
        glDrawElements(GL_TRIANGLES, count, _indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       BufferOffset(first * _indexSize));
    } else {
        glDrawArrays(GL_TRIANGLES, first, count);
    }
}

}  // namespace Velloran
