#pragma once

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Tarnwick {

/// Base of the assets of which there is exactly one, which any code can reach without being handed it.
template <class T>
class SingletonScriptableObject : public Asset {
public:
    static T& Instance() {
        if (T* known = instance) return *known;

        const std::vector<T*> found = TheWorld().GetContent().FindAll<T>();
        if (found.empty()) {
            throw std::runtime_error(
                "Could not find any singleton scriptable object instances in the resources folder.");
        }
        if (found.size() > 1) {
            Log::Warning(
                "Multiple instances of the singleton scriptable object found in the resources folder.");
        }
        instance = found.front();
        return *instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace Tarnwick
