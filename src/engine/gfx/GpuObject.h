#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>

namespace Velloran {

enum class GpuObjectKind { Texture, Framebuffer, Buffer, VertexArray, Program };

/// The graphics device's record of the OpenGL objects made on it. Those still listed die with it, so a texture or
/// mesh that outlives the device neither leaks nor calls into a context that is gone.
class GpuLedger {
public:
    GpuLedger() = default;
    GpuLedger(const GpuLedger&) = delete;
    GpuLedger& operator=(const GpuLedger&) = delete;
    ~GpuLedger();

    int Count(GpuObjectKind kind) const;
    std::size_t Memory(GpuObjectKind kind) const;

private:
    friend class GpuObject;
    std::map<std::pair<GpuObjectKind, unsigned>, std::size_t> _memoryByObject;
};

/// Owns one OpenGL object of the current graphics device. Main thread only.
class GpuObject {
public:
    GpuObject() = default;
    explicit GpuObject(GpuObjectKind kind);
    GpuObject(GpuObject&& other) noexcept = default;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    /// False when empty, moved from, or left over from a device that has shut down.
    explicit operator bool() const { return !_ledger.expired(); }
    unsigned Name() const { return *this ? _name : 0; }
    void SetMemory(std::size_t bytes);

private:
    void Delete();

    std::weak_ptr<GpuLedger> _ledger;
    GpuObjectKind _kind = GpuObjectKind::Texture;
    unsigned _name = 0;
};

}  // namespace Velloran
