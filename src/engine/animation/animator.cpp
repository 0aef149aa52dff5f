/*
 * Plays clips on an object as a state machine. After each frame it first follows at most one
 * waiting trigger, then moves the time on, sets the pose and last fires the events that the step
 * passed. CrossFade is the one way into a state, for Play, transitions and a clip's `next` alike.
 * Playheads point into `states`, so that list must not be changed while a clip is playing.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// Poses are set before any other after-frame hook can read them.
constexpr int kBeforeAll = -10000;

}  // namespace

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator>();
}

void Animator::Transition::Describe(Type<Transition>& type) {
    type.Field("trigger", &Transition::trigger, Required)
        .Field("from", &Transition::from)
        .Field("to", &Transition::to, Required)
        .Field("fade", &Transition::fade);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("realTime", &Animator::realTime)
        .Field("speed", &Animator::speed)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .RunOrder(kBeforeAll);
}

std::string Animator::Problem() const {
    // An empty name passes, since an empty `next` or `from` has a meaning of its own.
    const auto unknown = [this](const std::string& name) {
        return !name.empty() && std::ranges::count(states, name, &AnimationClip::name) == 0;
    };
    for (const AnimationClip& clip : states) {
        if (unknown(clip.next)) return fmt::format("there is no state '{}'", clip.next);
        // Loops wrap their time with fmod by the length, which gives no usable number for a length
        // of 0.
        if (clip.loop && clip.length <= 0) return fmt::format("the loop '{}' needs a length", clip.name);
        for (const AnimationEvent& event : clip.events) {
            // An event beyond the end would never fire, as time is capped at the length.
            if (event.time > clip.length)
                return fmt::format("an event lies beyond the end of '{}'", clip.name);
        }
        for (const AnimationTrack& track : clip.tracks) {
            if (!track.CanBind(Owner())) return fmt::format("'{}' cannot be animated", track.property);
        }
    }
    for (const Transition& transition : transitions) {
        for (const std::string* name : {&transition.from, &transition.to}) {
            if (unknown(*name)) return fmt::format("there is no state '{}'", *name);
        }
    }
    return {};
}

void Animator::CrossFade(const std::string& state, float seconds) {
    const auto clip = std::ranges::find(states, state, &AnimationClip::name);
    if (clip == states.end()) return Log::Warning("'{}' has no animation state '{}'.", Owner().name, state);
    // The outgoing clip keeps its time and plays on underneath. If a fade was still under way, its
    // older clip is dropped at once.
    fading = std::exchange(current, {&*clip, 0});
    fadeLength = seconds;
    fadeElapsed = 0;
    atStart = true;
    // Tells FireEvents that the state was changed during an event, even when the same state was
    // started again.
    ++run;
}

void Animator::SetTrigger(const std::string& trigger) {
    // Setting a trigger again before it is used has no further effect, so it causes one transition
    // and not two.
    if (std::ranges::count(triggers, trigger) == 0) triggers.push_back(trigger);
}

std::string_view Animator::CurrentState() const {
    return current.clip ? std::string_view(current.clip->name) : std::string_view();
}

void Animator::OnEnable() {
    // Triggers left from before it was disabled must not move it out of the first state.
    triggers.clear();
    if (!states.empty()) Play(states.front().name);
}

void Animator::OnAfterFrame() {
    FollowTriggers();
    if (!current.clip) return;

    const AnimationClip& clip = *current.clip;
    // A negative speed counts as 0, so a clip can stand still but does not run backwards.
    const float delta = std::max(speed, 0.0f) * (realTime ? Time().RealDelta() : Time().Delta());
    // Events fire strictly after `from`, so a fresh clip starts at -1 to include an event at time
    // 0.
    const float from = std::exchange(atStart, false) ? -1 : current.time;
    const float to = current.time + delta;
    const bool ended = to >= clip.length;
    // A loop of length 1 at 0.75 with a step of 0.5 comes to 1.25 and wraps to 0.25. A clip that
    // does not loop stops at its length.
    const float reached = ended && clip.loop ? std::fmod(to, clip.length) : std::min(to, clip.length);
    // Stored before the events fire: an event may start another state, and its new time must not
    // be overwritten.
    current.time = reached;
    fading.time += delta;
    fadeElapsed += delta;
    Pose();

    // Covers the part up to the end, 0.75 to 1 in that example. A clip held on its last pose has
    // both limits at its length, so it fires nothing more.
    if (!FireEvents(from, std::min(to, clip.length)) || !ended) return;
    if (clip.loop) {
        // Covers the part after the wrap, from the start up to and including 0.25.
        FireEvents(-1, reached);
    } else if (!clip.next.empty()) {
        // The next clip starts at 0, without the time left over, and is first posed in the next
        // frame.
        Play(clip.next);
    }
}

void Animator::FollowTriggers() {
    for (const Transition& transition : transitions) {
        const bool applies = transition.from.empty() || transition.from == CurrentState();
        // The order of the list decides between transitions that share a trigger. The trigger is
        // used up only if the transition applies; otherwise it waits for a state in which one
        // does.
        if (applies && std::erase(triggers, transition.trigger) > 0)
            return CrossFade(transition.to, transition.fade);
    }
}

// The outgoing clip is applied in full first, and the current one is then laid over it by its
// weight. After 0.1 of a 0.5 second fade the weight is 0.2. A fade of 0 seconds skips the outgoing
// clip, which also avoids dividing by zero.
void Animator::Pose() {
    const bool isFading = fading.clip && fadeElapsed < fadeLength;
    if (isFading) {
        const float time = fading.clip->loop ? std::fmod(fading.time, fading.clip->length) : fading.time;
        for (const AnimationTrack& track : fading.clip->tracks) track.Apply(Owner(), time, 1);
    }
    const float weight = isFading ? fadeElapsed / fadeLength : 1;
    for (const AnimationTrack& track : current.clip->tracks) track.Apply(Owner(), current.time, weight);
}

bool Animator::FireEvents(float from, float to) {
    const int thisRun = run;
    for (AnimationEvent& event : current.clip->events) {
        if (event.time > from && event.time <= to) event.responses.Invoke();
        // Checked after each event, because its responses may have started another state or ended
        // this animator's life. The caller then leaves the rest of the frame alone.
        if (run != thisRun || !IsLive()) return false;
    }
    return true;
}

}  // namespace Tarnwick
