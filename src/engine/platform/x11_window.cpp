/*
 * Asks the X server itself for a window's current size, and returns nothing when the window is not
 * an X11 one or SDL was built without X11.
 */
#include "engine/platform/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace Tarnwick {

std::optional<IVec2> X11WindowSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border,
                      &depth) ||
        width == 0 || height == 0) {
        return std::nullopt;
    }
    return IVec2{static_cast<int>(width), static_cast<int>(height)};
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace Tarnwick
