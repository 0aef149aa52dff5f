#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class GameAction;
class GameObjectPool;

/// A component whose object counts toward the live difficulty total.
class DifficultySource {
public:
    virtual int GetDifficulty() const = 0;

protected:
    ~DifficultySource() = default;
};

/// Ends an object's life, once, by playing its death sound and running its list of actions.
class Death : public Component {
public:
    static void Describe(Type<Death>& type);

    void OnCreate() override;
    void OnEnable() override { active = true; }

    virtual void Spawn() { active = true; }
    virtual void DestroyObj();

    float explosionSize = 1;
    Ref<GameObjectPool> explosionPool;
    std::vector<Ref<GameAction>> deathActions;
    Ref<AudioObject> deathAudio;

    bool active = true;  ///< Alive.
    int difficulty = 0;
};

}  // namespace Tarnwick
