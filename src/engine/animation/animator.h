#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class TypeRegistry;

/// A state machine of clips. Each time it is enabled it starts over in its first state.
class Animator : public Component {
public:
    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string trigger;
        std::string from;  ///< Any state, unless set.
        std::string to;
        float fade = 0;
    };

    static void Describe(Type<Animator>& type);
    std::string Problem() const override;

    void Play(const std::string& state) { CrossFade(state, 0); }
    void CrossFade(const std::string& state, float seconds);

    /// A trigger stays set until a transition has used it.
    void SetTrigger(const std::string& trigger);

    std::string_view CurrentState() const;

    std::vector<AnimationClip> states;
    std::vector<Transition> transitions;
    bool realTime = false;
    float speed = 1;

private:
    struct Playhead {
        AnimationClip* clip = nullptr;
        float time = 0;
    };

    void OnEnable() override;
    void OnAfterFrame() override;

    void FollowTriggers();
    void Pose();

    /// Fires the events after `from`, up to `to`. False if one of them ended this run of the clip.
    bool FireEvents(float from, float to);

    Playhead current;
    Playhead fading;
    float fadeLength = 0;
    float fadeElapsed = 0;
    int run = 0;
    bool atStart = false;
    std::vector<std::string> triggers;
};

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Tarnwick
