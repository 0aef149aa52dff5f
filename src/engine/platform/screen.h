#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/service.h"

namespace Tarnwick {

struct WindowOptions {
    std::string title = "Tarnwick";
    IVec2 size{1280, 720};
    bool hidden = false;
};

/// The window and the display that it is on. Until `Open` there is none, and settings are only remembered.
/// It takes no events from the system's queue: input does.
class Screen : public Service {
public:
    Screen();
    ~Screen() override;

    /// From now on frames are drawn. Throws `std::runtime_error`, with one line on what is missing.
    void Open(const WindowOptions& options = {});
    bool HasWindow() const { return window != nullptr; }
    bool IsMinimised() const;

    /// The display's sizes, smallest first.
    std::vector<IVec2> Resolutions() const;
    IVec2 DisplayResolution() const;
    void SetResolution(IVec2 size, bool wantFullScreen);

    void SetFullScreen(bool value);
    /// Whether the window is in full screen. A request that the window system has not granted within a
    /// second is given up, and the window goes on in the size that it really has.
    bool IsFullScreen() const { return fullScreen; }

    bool HasVSync() const { return vSync; }
    void SetVSync(bool value);

    void SetCursorVisible(bool value);

    /// A locked cursor is hidden and cannot leave the window.
    void SetCursorLocked(bool value);

    /// Sleeps until the next frame is due, and returns the real seconds since the last call.
    float WaitForNextFrame();

    /// The window's own pixels, which in full screen may be more than the picture's. After a change of mode
    /// or size they are what the window system really gave, not what was asked for.
    IVec2 DrawableSize() const;
    void Swap();

    /// Keeps the world's screen size current.
    void ReadInput() override;

    int frameCap = 60;  ///< Frames a second; 0 for no limit.

private:
    struct Window;

    /// After a request, watches for a second what the window system makes of it.
    void Settle();
    IVec2 RealSize(IVec2 believed) const;

    std::unique_ptr<Window> window;
    IVec2 chosenResolution{0};
    IVec2 windowPixels{0};
    int framesToSettle = 0;
    double lastFrame = 0;
    double nextFrame = 0;
    bool fullScreen = false;
    bool vSync = true;
    bool cursorVisible = true;
    bool cursorLocked = false;
};

}  // namespace Tarnwick
