#include "engine/platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/platform/x11_window.h"
#include "engine/render/gl/surface_size.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace Tarnwick {

namespace {

constexpr IVec2 kSmallestWindow{320, 180};
constexpr int kMinimisedFrameCap = 30;

/// How long a window manager may take to grant full screen or a size: a second of frames.
constexpr int kFramesToSettle = 60;

/// Offered besides the display's own modes, as far as they fit on it.
constexpr std::array<IVec2, 5> kCommonSizes{
    {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

struct Screen::Window {
    Window() {
        // Asking X11 or Wayland where they cannot be makes them print errors of their own.
        const bool x11 = Variable("DISPLAY");
        const bool wayland =
            Variable("WAYLAND_DISPLAY") || Variable("WAYLAND_SOCKET") || Variable("XDG_RUNTIME_DIR");
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (!chosen && !x11 && !wayland) {
            throw std::runtime_error(
                "There is no display to open a window on: neither DISPLAY nor "
                "WAYLAND_DISPLAY is set.");
        }
        if (!chosen && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        if (!chosen && !wayland) {
            throw std::runtime_error(
                fmt::format("There is no display to open a window on: no X server answers at DISPLAY {}.",
                            Variable("DISPLAY")));
        }
        Fail("There is no display to open a window on");
    }

    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (handle) SDL_DestroyWindow(handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    int Display() const { return std::max(SDL_GetWindowDisplayIndex(handle), 0); }

    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
};

Screen::Screen() = default;
Screen::~Screen() = default;

void Screen::Open(const WindowOptions& options) {
    auto opened = std::make_unique<Window>();
    // Without a display SDL falls back on a driver that shows nothing, which is of use only when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("There is no display to open a window on: neither X11 nor Wayland answers.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    opened->handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    if (opened->handle) opened->context = SDL_GL_CreateContext(opened->handle);
    if (!opened->context) Fail("OpenGL ES 3.0 is missing; install libgles2 and libgl1-mesa-dri");
    SDL_SetWindowMinimumSize(opened->handle, kSmallestWindow.x, kSmallestWindow.y);

    window = std::move(opened);
    Settle();
    if (fullScreen) SetFullScreen(true);
    SetVSync(vSync);
    SetCursorVisible(cursorVisible);
    SetCursorLocked(cursorLocked);
    ReadInput();
    Use<Graphics>();
}

bool Screen::IsMinimised() const {
    return window && (SDL_GetWindowFlags(window->handle) & SDL_WINDOW_MINIMIZED);
}

std::vector<IVec2> Screen::Resolutions() const {
    const IVec2 display = DisplayResolution();
    // The window's present size is one that it can have, whatever the display lists.
    std::vector<IVec2> sizes{display};
    if (window) sizes.push_back(TheWorld().screenSize);
    for (const IVec2 size : kCommonSizes) {
        if (size.x <= display.x && size.y <= display.y) sizes.push_back(size);
    }
    for (int i = 0; window && i < SDL_GetNumDisplayModes(window->Display()); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(window->Display(), i, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
    }
    std::ranges::sort(sizes, {}, [](IVec2 size) { return std::pair(size.x, size.y); });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

IVec2 Screen::DisplayResolution() const {
    SDL_DisplayMode mode;
    if (window && SDL_GetDesktopDisplayMode(window->Display(), &mode) == 0) return {mode.w, mode.h};
    return {1920, 1080};
}

void Screen::SetResolution(IVec2 size, bool wantFullScreen) {
    chosenResolution = glm::max(size, kSmallestWindow);
    if (!window) TheWorld().screenSize = chosenResolution;
    SetFullScreen(wantFullScreen);
    // In full screen SDL keeps the size for when the window leaves it.
    if (window) {
        SDL_SetWindowSize(window->handle, chosenResolution.x, chosenResolution.y);
        Settle();
    }
}

void Screen::SetFullScreen(bool value) {
    if (window && SDL_SetWindowFullscreen(window->handle, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return Log::Warning("The window cannot change to or from full screen: {}", SDL_GetError());
    }
    fullScreen = value;
    if (window) Settle();
}

void Screen::Settle() {
    framesToSettle = kFramesToSettle;
}

IVec2 Screen::RealSize(IVec2 believed) const {
    if (const std::optional<IVec2> surface = CurrentSurfaceSize()) return *surface;
    if (const std::optional<IVec2> x11 = X11WindowSize(window->handle)) return *x11;
    return believed;
}

void Screen::SetVSync(bool value) {
    vSync = value;
    if (window) SDL_GL_SetSwapInterval(value ? 1 : 0);
}

void Screen::SetCursorVisible(bool value) {
    cursorVisible = value;
    if (window) SDL_ShowCursor(value ? SDL_ENABLE : SDL_DISABLE);
}

void Screen::SetCursorLocked(bool value) {
    cursorLocked = value;
    if (window) SDL_SetRelativeMouseMode(value ? SDL_TRUE : SDL_FALSE);
}

float Screen::WaitForNextFrame() {
    const int cap = IsMinimised() ? kMinimisedFrameCap : frameCap;
    const double period = cap > 0 ? 1.0 / cap : 0;
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - SecondsNow()));

    // Counted from when this frame was due, so that oversleeping does not add up.
    const double now = SecondsNow();
    nextFrame = std::max(nextFrame + period, now);
    const double previous = std::exchange(lastFrame, now);
    return static_cast<float>(previous > 0 ? now - previous : period);
}

IVec2 Screen::DrawableSize() const {
    return glm::max(window ? windowPixels : TheWorld().screenSize, 1);
}

void Screen::Swap() {
    if (window) SDL_GL_SwapWindow(window->handle);
}

void Screen::ReadInput() {
    if (!window || IsMinimised()) return;
    IVec2 believed;
    SDL_GL_GetDrawableSize(window->handle, &believed.x, &believed.y);
    windowPixels = believed;
    // SDL takes a request for granted: under a window manager that ignores full screen it believes that the
    // window has the display's size, and the picture would be drawn too large, in the lower left only.
    if (framesToSettle > 0) {
        --framesToSettle;
        windowPixels = RealSize(believed);
        if (framesToSettle == 0 && windowPixels != believed) {
            if (fullScreen) {
                // Back to the windowed size, which the window manager may well grant.
                Log::Info("The window system kept the window at {} x {} rather than full screen.",
                          windowPixels.x, windowPixels.y);
                fullScreen = false;
                SDL_SetWindowFullscreen(window->handle, 0);
                Settle();
            } else {
                // So that SDL, and the mouse with it, count in the size that the window has (where its
                // units are pixels).
                IVec2 units;
                SDL_GetWindowSize(window->handle, &units.x, &units.y);
                if (units == believed) SDL_SetWindowSize(window->handle, windowPixels.x, windowPixels.y);
            }
        }
    }
    IVec2 size = glm::max(windowPixels, 1);
    // Full screen keeps the display's mode and shape; a lower resolution is drawn smaller and stretched.
    if (fullScreen && chosenResolution.y > 0 && chosenResolution.y < size.y) {
        size = {size.x * chosenResolution.y / size.y, chosenResolution.y};
    }
    TheWorld().screenSize = size;
}

}  // namespace Tarnwick
