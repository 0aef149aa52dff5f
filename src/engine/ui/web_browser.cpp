/*
 * Passes an address to `opener` if one is set and returns its answer; otherwise SDL opens it, and
 * a failure is logged and returned as false.
 */
#include "engine/ui/web_browser.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace Tarnwick {

bool WebBrowser::Open(const std::string& address) {
    if (opener) return opener(address);
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("The browser could not be opened: {}", SDL_GetError());
    return false;
}

}  // namespace Tarnwick
