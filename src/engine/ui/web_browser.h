#pragma once

#include <functional>
#include <string>

#include "engine/scene/service.h"

namespace Tarnwick {

/// Hands a web address to the system's browser, directly and never through a shell.
class WebBrowser : public Service {
public:
    /// False if the system could not open it.
    bool Open(const std::string& address);

    /// What opens an address; tests put their own here.
    std::function<bool(const std::string&)> opener;
};

}  // namespace Tarnwick
