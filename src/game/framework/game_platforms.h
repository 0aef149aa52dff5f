/*
 * Pairs an enumeration of platforms with a singleton asset that holds the current one, Steam by
 * default.
 */
#pragma once

#include <array>

#include "game/framework/singleton.h"

namespace Tarnwick {

enum class platforms {
    Steam,
    Xbox,
    Switch,
    Playstation,
    EpicPC,
    EpicAndroid,
    EpicIOS,
    Android,
    IOS,
    PCStandalone
};

// The texts must keep the order of the enumerators, so that a value finds its own: Switch is 2,
// and entry 2 is "Switch".
constexpr auto Names(platforms) {
    return std::array{"Steam",       "Xbox",    "Switch",  "Playstation", "EpicPC",
                      "EpicAndroid", "EpicIOS", "Android", "IOS",         "PCStandalone"};
}

/// Names the platform, which selects texts, controls and features.
class GamePlatforms : public SingletonScriptableObject<GamePlatforms> {
public:
    static void Describe(Type<GamePlatforms>& type);

    platforms currentPlatform = platforms::Steam;
};

}  // namespace Tarnwick
