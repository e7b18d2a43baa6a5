#pragma once

#include <memory>

namespace Velloran {

/// An OpenGL ES 3 context that needs no display, current on the thread that made it. It outlives any number of
/// graphics devices, so one serves a whole test process.
class HeadlessContext {
public:
    /// Throws std::runtime_error when the system cannot give such a context.
    HeadlessContext();
    ~HeadlessContext();

    /// Makes the process's shared context on the first call.
    static void EnsureCurrent();

private:
    struct Egl;
    std::unique_ptr<Egl> _egl;
};

}  // namespace Velloran
