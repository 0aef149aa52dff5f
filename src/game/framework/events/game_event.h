#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace Tarnwick {

class GameEventListener;

/// Something that can happen. Those who raise it and those who answer it know only this asset.
class GameEvent : public Asset {
public:
    static void Describe(Type<GameEvent>& type);

    /// Runs the listeners, the most recently registered first.
    void Raise();

    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);

private:
    std::vector<Ref<GameEventListener>> eventListeners;
    int raisesInProgress = 0;
};

}  // namespace Tarnwick
