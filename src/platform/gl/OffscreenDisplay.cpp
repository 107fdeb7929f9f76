/*
 * Opens an EGL display, makes a context without any surface and renders into framebuffers of its
 * own. Each public call makes the context current first, so several displays can take turns on a
 * thread.
 */
#include "platform/gl/OffscreenDisplay.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "platform/gl/FrameRenderer.h"

namespace platform {
namespace {

/// The display belongs to the process, and stays open for the next context.
EGLDisplay OpenDisplay() {
    // Tries the platform that needs no display server, then falls back to the default display if
    // that cannot be initialised.
    const EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(surfaceless, nullptr, nullptr)) return surfaceless;
    const EGLDisplay usual = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(usual, nullptr, nullptr)) return usual;
    throw std::runtime_error("No graphics driver can draw without a window");
}

}  // namespace

class OffscreenDisplay::Context {
public:
    Context() : _display(OpenDisplay()) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        // No surface will have to match the context, so it is made without a config.
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (_context == EGL_NO_CONTEXT) throw std::runtime_error("The graphics driver lacks OpenGL ES 3.0");
    }

    ~Context() {
        // A context that is still current is only marked for deletion, so it is released first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    bool MakeCurrent() const { return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context); }

private:
    EGLDisplay _display;
    EGLContext _context;
};

OffscreenDisplay::OffscreenDisplay(std::optional<Quality> quality) : _context(std::make_unique<Context>()) {
    if (!_context->MakeCurrent()) throw std::runtime_error("The graphics driver cannot draw without a window");
    // The driver is asked for its name even when a quality is given, so the context must already
    // be current.
    _renderer = std::make_unique<FrameRenderer>(quality.value_or(QualityForDriver()));
}

// Members go in reverse order, so the renderer deletes its GL objects after this call and before
// the context goes.
OffscreenDisplay::~OffscreenDisplay() {
    _context->MakeCurrent();
}

DrawStats OffscreenDisplay::Draw() {
    _context->MakeCurrent();
    const DrawStats stats = _renderer->Draw(engine::CollectDrawList());
    glFinish();
    // Errors stay recorded until they are read, so one from any earlier GL call in this context
    // shows up here.
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));
    return stats;
}

Bitmap OffscreenDisplay::ReadPixels() {
    _context->MakeCurrent();
    return _renderer->ReadPixels();
}

}  // namespace platform
