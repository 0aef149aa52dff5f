/*
 * Asks EGL for the size of the surface being drawn on, and gives nothing unless a context, a
 * display and a draw surface are current and both sides are above zero.
 */
#include "engine/render/gl/surface_size.h"

#include <EGL/egl.h>

namespace Tarnwick {

std::optional<IVec2> CurrentSurfaceSize() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return std::nullopt;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
    EGLint width = 0;
    EGLint height = 0;
    if (!eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return IVec2{width, height};
}

}  // namespace Tarnwick
