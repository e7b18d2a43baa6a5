/*
 * Creates and deletes OpenGL objects and keeps the device's ledger in step with them. A GpuObject
 * enters itself in the ledger when made and strikes itself out when deleted, reaching the ledger
 * through a weak pointer. While the ledger lives, the object deletes its own name; when the ledger
 * goes first, it deletes what is still listed, and the objects left over do nothing.
 */
#include "engine/gfx/GpuObject.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/gfx/GraphicsDevice.h"

namespace Velloran {
namespace {

GLuint CreateName(GpuObjectKind kind) {
    GLuint name = 0;
    switch (kind) {
        case GpuObjectKind::Texture:
            glGenTextures(1, &name);
            break;
        case GpuObjectKind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case GpuObjectKind::Buffer:
            glGenBuffers(1, &name);
            break;
        case GpuObjectKind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case GpuObjectKind::Program:
            name = glCreateProgram();
            break;
    }
    return name;
}

void DeleteName(GpuObjectKind kind, GLuint name) {
    switch (kind) {
        case GpuObjectKind::Texture:
            glDeleteTextures(1, &name);
            break;
        case GpuObjectKind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GpuObjectKind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GpuObjectKind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GpuObjectKind::Program:
            glDeleteProgram(name);
            break;
    }
}

}  // namespace

GpuLedger::~GpuLedger() {
    // The key is kind and name, because a texture and a buffer may both have the name 1.
    for (const auto& [object, memory] : _memoryByObject) {
        DeleteName(object.first, object.second);
    }
}

int GpuLedger::Count(GpuObjectKind kind) const {
    return static_cast<int>(
        std::ranges::count_if(_memoryByObject, [kind](const auto& entry) { return entry.first.first == kind; }));
}

std::size_t GpuLedger::Memory(GpuObjectKind kind) const {
    std::size_t total = 0;
    for (const auto& [object, memory] : _memoryByObject) {
        total += object.first == kind ? memory : 0;
    }
    return total;
}

GpuObject::GpuObject(GpuObjectKind kind)
    : _ledger(GraphicsDevice::Instance()._ledger), _kind(kind), _name(CreateName(kind)) {
    // Enters the object in the ledger. Without this it would be neither counted nor deleted along
    // with the device.
    SetMemory(0);
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    if (this != &other) {
        Delete();
        // Moving the weak pointer leaves `other` empty, so its destructor does not delete the name
        // taken over here.
        _ledger = std::move(other._ledger);
        _kind = other._kind;
        _name = other._name;
    }
    return *this;
}

GpuObject::~GpuObject() {
    Delete();
}

void GpuObject::SetMemory(std::size_t bytes) {
    if (const auto ledger = _ledger.lock()) {
        ledger->_memoryByObject[{_kind, _name}] = bytes;
    }
}

void GpuObject::Delete() {
    if (const auto ledger = _ledger.lock()) {
        // An entry left behind would make the ledger delete the name a second time, when OpenGL
        // may have given it to a new object.
        ledger->_memoryByObject.erase({_kind, _name});
        DeleteName(_kind, _name);
    }
}

}  // namespace Velloran
