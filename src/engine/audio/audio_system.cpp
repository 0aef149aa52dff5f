/*
 * Keeps every playing sound in a list of slots and decides at the end of each frame which of them
 * have a voice in the mixer. Present advances the clocks and mixes all settings first, and only
 * then begins sounds and shares out voices, since that compares sounds with one another. One-shots
 * compete once, when they begin; loops compete anew in every frame. All of this also runs without
 * a mixer, so the game sees sounds start and end in the same way on a silent machine.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/playback.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

using State = Playback::State;

constexpr std::size_t kExpectedInstances = 512;

/// A loop that has a voice counts as this much nearer, so that two alike do not trade it back and forth.
constexpr float kHolderAdvantage = 1.2f;

template <class T>
T* FindAsset(std::string_view name) {
    return TheWorld().GetContent().Find<T>(name);
}

float Claim(const Playback& loop) {
    // A paused loop claims nothing, so it does not keep another loop from being heard.
    if (loop.own.paused) return 0;
    return loop.heard ? loop.nearness * kHolderAdvantage : loop.nearness;
}

}  // namespace

AudioSystem::AudioSystem() {
    playbacks.reserve(kExpectedInstances);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    // A second call keeps the output that is open.
    if (mixer) return;
    Attach(Mixer::OpenDevice());
    if (!mixer) Log::Warning("There is no sound device, so the game will be silent.");
}

void AudioSystem::OpenLoopback() {
    if (mixer) throw std::logic_error("A sound output is open already.");
    Attach(Mixer::OpenLoopback());
    if (!mixer) throw std::runtime_error("OpenAL has no loopback device.");
}

void AudioSystem::Attach(std::unique_ptr<Mixer> output) {
    mixer = std::move(output);
    prepared = false;
    // Sounds may have counted as heard without any output. Cleared, the loops under way ask for a
    // real voice in the next Present; one-shots already under way stay silent.
    for (Playback& playback : playbacks) playback.heard = false;
}

void AudioSystem::Render(std::span<float> samples) {
    if (!mixer) throw std::logic_error("There is no loopback output to render.");
    mixer->Render(samples);
}

AudioInstance AudioSystem::CreateInstance(std::string_view eventPath) {
    AudioEvent* event = FindAsset<AudioEvent>(eventPath);
    // An unknown path gives an empty handle, on which every call does nothing.
    if (!event) return {};
    const AudioInstance instance = CreateInstance(*event->clip, event->loop);
    Playback& playback = playbacks[instance.slot];
    playback.event = event;
    // The variation is in semitones, twelve to a doubling: with 12, the factor lies between 0.5
    // and 2.
    playback.own.pitch = std::exp2(detuning.Float(-event->variation, event->variation) / 12);
    return instance;
}

AudioInstance AudioSystem::CreateInstance(SoundClip& clip, bool loop) {
    const auto unused = std::ranges::find_if_not(playbacks, &Playback::InUse);
    AudioInstance instance;
    instance.system = this;
    // Worked out before emplace_back, which may move the list and make `unused` invalid. If no
    // slot is free, this is the index that the new one will get.
    instance.slot = static_cast<std::size_t>(unused - playbacks.begin());

    Playback& playback = unused == playbacks.end() ? playbacks.emplace_back() : *unused;
    playback.clip = &clip;
    playback.loop = loop;
    // The slot's present generation is what ties the handle to this playing.
    instance.generation = playback.generation;
    return instance;
}

AudioBus* AudioSystem::FindBus(std::string_view path) const {
    return FindAsset<AudioBus>(path);
}

float AudioSystem::Parameter(std::string_view name) const {
    const AudioParameter* parameter = FindAsset<AudioParameter>(name);
    // The value as it was set, not the lagging one that the mix hears.
    return parameter ? parameter->value : 0;
}

void AudioSystem::SetParameter(std::string_view name, float value) {
    if (AudioParameter* parameter = FindAsset<AudioParameter>(name)) parameter->value = value;
}

void AudioSystem::Prepare() {
    const Content& content = TheWorld().GetContent();
    const auto defined = content.FindAll<AudioParameter>();
    parameters.assign(defined.begin(), defined.end());
    // Parameters are needed without an output as well, but files are preloaded only for a mixer.
    // Attach clears `prepared`, so an output opened later gets its files too.
    if (mixer) {
        for (const AudioEvent* event : content.FindAll<AudioEvent>()) {
            if (event->clip->Seconds() > 0) mixer->Preload(event->clip->File());
        }
    }
    prepared = true;
}

void AudioSystem::Present() {
    // Done on the first Present after an output is attached, or on the very first one.
    if (!prepared) Prepare();
    const float seconds = Time().RealDelta();
    if (mixer) mixer->Update(seconds);
    for (AudioParameter* parameter : parameters) parameter->Advance(seconds);

    std::optional<Vec2> ear;
    if (listener) ear = Vec2(listener->Position());
    // Every playback needs its new nearness before the second loop compares them, so the two loops
    // cannot be joined.
    for (Playback& playback : playbacks) {
        Advance(playback, seconds);
        if (playback.state != State::Stopped) playback.Mix(ear);
    }
    for (Playback& playback : playbacks) {
        // Only a mixer hands out voices, so there is one here.
        if (playback.voice) mixer->Change(*playback.voice, playback.mixed);
        // Begin makes the sound Playing, so a loop that has just started competes for a voice
        // below in the same frame.
        if (playback.state == State::Starting) Begin(playback);
        // A paused loop keeps its voice, and with it its place in the clip.
        if (playback.state == State::Playing && playback.loop && !playback.own.paused) {
            SetHeard(playback, IsAmongNearest(playback));
        }
    }
}

void AudioSystem::Advance(Playback& playback, float seconds) {
    // Only one-shots keep a clock. It runs whether or not they are heard, so a silent one ends on
    // time too.
    if (playback.state == State::Playing && !playback.loop && !playback.mixed.paused) {
        // Half a second at a pitch of 2 uses up one second of the clip.
        playback.played += seconds * playback.mixed.pitch;
        if (playback.played >= playback.clip->Seconds()) {
            // The device is a little behind the clock.
            if (playback.voice) mixer->LetFinish(*playback.voice);
            // The voice is given up here so that SetHeard, below, finds none to stop and the tail
            // is left to finish.
            playback.voice.reset();
            playback.state = State::Stopped;
        }
    }
    // Includes Starting, so a restarted sound loses its old voice before Begin asks for a new one.
    if (playback.state != State::Playing) SetHeard(playback, false);
    if (playback.state == State::Stopped && playback.released) {
        // Resets everything but the generation, which goes up by one to make all handles to the
        // old playing empty.
        playback = {.generation = playback.generation + 1};
    }
}

void AudioSystem::Begin(Playback& playback) {
    playback.state = State::Playing;
    playback.played = 0;
    playback.startTime = Time().RealNow();
    if (playback.event) ++playback.event->timesStarted;
    // Asked only this once: a one-shot refused now stays silent to its end.
    if (!playback.loop) SetHeard(playback, MakeRoomFor(playback));
}

// Decides whether a one-shot may be heard, and silences the oldest of its event if the voices are
// full. With 2 voices and two sounds heard, a third takes the place of the one that started first.
// Sounds without an event have no limit.
bool AudioSystem::MakeRoomFor(const Playback& oneShot) {
    const AudioEvent* event = oneShot.event;
    if (!event) return true;
    if (oneShot.nearness == 0) return false;

    int voices = 0;
    Playback* oldest = nullptr;
    for (Playback& other : playbacks) {
        if (!other.heard || other.event != event) continue;
        // Returns before anything is silenced, so a sound refused for the gap costs no other its
        // voice.
        if (oneShot.startTime - other.startTime < event->gap) return false;
        if (!oldest || other.startTime < oldest->startTime) oldest = &other;
        ++voices;
    }
    if (oldest && voices >= event->voices) SetHeard(*oldest, false);
    return true;
}

bool AudioSystem::IsAmongNearest(const Playback& loop) const {
    const AudioEvent* event = loop.event;
    if (!event) return true;
    // A heard loop with a nearness of 0.5 claims 0.6, so an unheard one at 0.55 does not displace
    // it.
    const float claim = Claim(loop);
    const auto nearer = std::ranges::count_if(playbacks, [&](const Playback& other) {
        if (other.state == State::Stopped || other.event != event) return false;
        // Equal claims are settled by the place in the list. Without that, equal loops would not
        // count each other, and more would be heard than there are voices.
        return Claim(other) > claim || (Claim(other) == claim && &other < &loop);
    });
    // A claim of 0 gets no voice even when one is free.
    return claim > 0 && nearer < event->voices;
}

void AudioSystem::SetHeard(Playback& playback, bool heard) {
    // Called in every frame for loops, so only a change may start or stop a voice.
    if (playback.heard == heard) return;
    playback.heard = heard;
    // Without a mixer the flag alone changes, and the voice limits go on working as if there were
    // sound.
    if (heard && mixer) {
        // A loop does not begin with silence, so it starts turned down and comes up in the next frame.
        VoiceSettings settings = playback.mixed;
        if (playback.loop) settings.gain = 0;
        playback.voice = mixer->Start(playback.clip->File(), playback.loop, settings);
        // With every voice of the output busy, a loop asks again in the next frame.
        playback.heard = playback.voice.has_value();
    } else if (playback.voice) {
        mixer->Stop(*playback.voice);
        playback.voice.reset();
    }
}

}  // namespace Tarnwick
