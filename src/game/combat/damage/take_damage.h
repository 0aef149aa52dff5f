#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioObject;
class Energy;
class Flash;
class GameEvent;
class ImpulseSource;

/// Receives every hit on an object: lowers its energy, and answers with a flash, a sound and a shake.
class TakeDamage : public Component {
public:
    static void Describe(Type<TakeDamage>& type);

    void OnCreate() override;
    void OnFrame() override;

    /// `power` is the energy to remove.
    virtual void Damage(float power);

    Ref<ImpulseSource> source;
    Ref<AudioObject> takeDamageAudio;
    Ref<GameEvent> shakeUICam;
    Ref<GameEvent> takeDamageEvent;
    bool isPlayer = false;
    int hitsBeforeStutter = 3;
    float hitWindowTime = 3;

    Ref<Energy> energy;
    std::vector<double> hitList;  ///< When the player was recently hit; kept on the player only.

private:
    Ref<Flash> flash;
    bool playBigStutter = false;
};

}  // namespace Tarnwick
