/*
 * Makes an OpenGL ES 3 context through EGL without any surface and binds it to the calling thread.
 * The constructor finds the display, creates the context and makes it current, in that order, and
 * throws if a step fails. Egl holds the handles and releases the context.
 */
#include "engine/gfx/HeadlessContext.h"

#define EGL_NO_X11
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Velloran {

struct HeadlessContext::Egl {
    EGLDisplay Display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext Context = EGL_NO_CONTEXT;

    // The display stays initialised: terminating it unloads the driver, which loses the driver's own caches.
    ~Egl() {
        if (Context != EGL_NO_CONTEXT) {
            eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(Display, Context);
        }
    }
};

// `_egl` is complete before the body runs, so a throw below still destroys a context that was
// created.
HeadlessContext::HeadlessContext() : _egl(std::make_unique<Egl>()) {
    if (_egl->Display == EGL_NO_DISPLAY || eglInitialize(_egl->Display, nullptr, nullptr) == EGL_FALSE) {
        throw std::runtime_error("EGL has no surfaceless display");
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _egl->Context = eglCreateContext(_egl->Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (_egl->Context == EGL_NO_CONTEXT ||
        eglMakeCurrent(_egl->Display, EGL_NO_SURFACE, EGL_NO_SURFACE, _egl->Context) == EGL_FALSE) {
        throw std::runtime_error("OpenGL ES 3 is not available");
    }
}

HeadlessContext::~HeadlessContext() = default;

void HeadlessContext::EnsureCurrent() {
    // If the constructor throws, the next call tries again. Later calls bind nothing, so another
    // thread gets no context from them.
    static const HeadlessContext context;
}

}  // namespace Velloran
