/*
 * Plays sound files through OpenAL. `Mixer` hands out numbered voices from a fixed pool, and each
 * `Voice` owns one source. `Start` takes the first free voice and gives it a decoded buffer,
 * shared by path, or a stream of its own if the file is long. `Stop` and `LetFinish` only begin
 * the end of a voice: it becomes free in a later `Update`, which also refills streams and
 * completes fades. `Output` owns device, context, buffers and voices, and they must be torn down
 * in the reverse of that order.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_file.h"

namespace Tarnwick {
namespace {

// The limit on sounds at once, including those still fading out or finishing.
constexpr int kVoiceCount = 96;
// Longer files are streamed. At 44100 Hz, 15 seconds of stereo floats already take about 5 MB.
constexpr float kLongestPreloadedSeconds = 15;
constexpr float kHighestGain = 16;

// A second and a half of stereo is queued, enough to play on through a scene change.
constexpr std::size_t kStreamBufferCount = 16;
// Counted in floats, not frames: 8192 are 4096 stereo frames, or 93 ms at 44100 Hz. It must stay
// even, because libsndfile reads only whole frames.
constexpr std::size_t kStreamBufferSamples = 8192;

// OpenAL ramps a change of gain over one mixing period but cuts a stopped source dead, so a voice
// is first turned down, and halted when a period has surely passed.
constexpr float kFadeSeconds = 0.06f;

ALenum FormatOf(const SoundFile& file) {
    return file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
}

// `alBufferData` copies the samples, so the caller's array may go as soon as this returns.
void Upload(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
    alBufferData(buffer, FormatOf(file), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 file.SampleRate());
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// OpenAL's low-pass is set by its gain at 5 kHz: this is that of a two-pole filter.
float TrebleGain(float cutoff) {
    if (cutoff >= kOpenCutoff) return 1;
    // A cut-off of 5000 gives a ratio of 1 and a gain of 0.71; 2500 gives a ratio of 2 and a gain
    // of 0.24. The floor of 1 Hz keeps a zero or negative cut-off from breaking the division.
    const float ratio = 5000 / std::max(cutoff, 1.0f);
    return 1 / std::hypot(1.0f, ratio * ratio);
}

/// One OpenAL source, playing either a whole buffer or a stream.
class Voice {
public:
    // Needs a current context, as every call here acts on it.
    Voice() {
        alGenSources(1, &source);
        alGenFilters(1, &filter);
        alGenBuffers(kStreamBufferCount, streamBuffers.data());
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        // Stereo sounds go straight to the left and right outputs instead of being placed as
        // virtual speakers, so the position set in `Change` moves only mono ones.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // OpenAL's own maximum starts at 1, which would cut off any louder gain.
        alSourcef(source, AL_MAX_GAIN, kHighestGain);
    }

    ~Voice() {
        alDeleteSources(1, &source);
        alDeleteFilters(1, &filter);
        alDeleteBuffers(kStreamBufferCount, streamBuffers.data());
    }

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool IsFree() const { return state == State::Free; }

    void PlayBuffer(ALuint buffer, bool loop, const VoiceSettings& settings) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loop);
        Begin(settings);
    }

    void PlayStream(SoundFile file, bool loop, const VoiceSettings& settings) {
        stream = std::move(file);
        streamLoops = loop;
        // The looping is done by `SoundFile::Read`. If OpenAL looped the queue itself, no buffer
        // would ever count as processed and `Refill` would get none back.
        alSourcei(source, AL_LOOPING, AL_FALSE);
        for (const ALuint buffer : streamBuffers) {
            Queue(buffer);
        }
        Begin(settings);
    }

    // Applies the settings and moves between playing and paused. Only for a voice that has not
    // been given back: after `Stop` or `LetFinish`, an unpaused change would set it to `Playing`
    // again, and it would not become free.
    void Change(const VoiceSettings& settings) {
        // Full pan is 30 degrees to the side: a pan of 1 puts the source at (0.5, 0, -0.87),
        // always one unit from a listener that faces along -z.
        const float angle = std::clamp(settings.pan, -1.0f, 1.0f) * std::numbers::pi_v<float> / 6;
        alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(source, AL_GAIN, settings.paused ? 0 : settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        alFilterf(filter, AL_LOWPASS_GAINHF, TrebleGain(settings.cutoff));
        // A source takes a copy of the filter's values when it is attached, so it must be attached
        // again after each change.
        alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));

        if (settings.paused && state == State::Playing) {
            FadeInto(State::Pausing);
        } else if (!settings.paused && state != State::Playing) {
            // A voice that resumes while still `Pausing` has a playing source, and its gain is
            // already back, so only the state changes. A source that has ended reads `AL_STOPPED`
            // and is left alone, or resuming would replay the sound.
            const ALint current = SourceValue(source, AL_SOURCE_STATE);
            if (current == AL_INITIAL || current == AL_PAUSED) {
                alSourcePlay(source);
            }
            state = State::Playing;
        }
    }

    void Stop() {
        alSourcef(source, AL_GAIN, 0);
        FadeInto(State::Stopping);
    }

    // Leaves the source running. `Update` frees the voice once the source no longer plays, which a
    // looping one would never reach.
    void LetFinish() { state = State::Finishing; }

    void Update(float seconds) {
        // Before the test for `Finishing`: a stream that ran dry but has more to play is restarted
        // here, and would otherwise be taken for finished.
        if (stream) {
            Refill();
        }
        fadeLeft = std::max(fadeLeft - seconds, 0.0f);
        if (state == State::Pausing && fadeLeft == 0) {
            alSourcePause(source);
            state = State::Paused;
        } else if ((state == State::Stopping && fadeLeft == 0) ||
                   (state == State::Finishing && SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING)) {
            // The buffer can only be detached from a source that is not playing or paused. Setting
            // it to 0 also empties the queue, so the stream buffers can be used again, and
            // rewinding leaves `AL_INITIAL`, from which `Change` starts the next sound.
            alSourceRewind(source);
            alSourcei(source, AL_BUFFER, 0);
            stream.reset();
            state = State::Free;
        }
    }

private:
    enum class State { Free, Playing, Pausing, Paused, Stopping, Finishing };

    void Begin(const VoiceSettings& settings) {
        // `Paused` lets `Change` do the starting: unpaused settings play the source at once, and
        // paused ones leave it waiting at the beginning.
        state = State::Paused;
        Change(settings);
    }

    void FadeInto(State next) {
        state = next;
        fadeLeft = kFadeSeconds;
    }

    void Queue(ALuint buffer) {
        if (!stream) return;
        std::array<float, kStreamBufferSamples> samples;
        // At the end of a sound that does not loop, nothing is read and the buffer stays out of
        // the queue, which so runs empty.
        if (const std::size_t count = stream->Read(samples, streamLoops)) {
            Upload(buffer, *stream, std::span(samples).first(count));
            alSourceQueueBuffers(source, 1, &buffer);
        }
    }

    void Refill() {
        // Asked first: a source that has run dry counts all its buffers as played.
        const bool ranDry = SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(buffer);
        }
        // With nothing queued the sound is really over and the source stays stopped. Otherwise it
        // starts again on the fresh buffers. A paused voice is only rewound, and `Change` plays it
        // on resuming.
        if (ranDry && SourceValue(source, AL_BUFFERS_QUEUED) > 0) {
            alSourceRewind(source);
            if (state != State::Paused) {
                alSourcePlay(source);
            }
        }
    }

    ALuint source = 0;
    ALuint filter = 0;
    std::array<ALuint, kStreamBufferCount> streamBuffers{};
    std::optional<SoundFile> stream;
    bool streamLoops = false;
    State state = State::Free;
    float fadeLeft = 0;
};

/// Discards standard error while it lives. Where there is no sound card, the drivers that OpenAL
/// tries print a page of complaints, and the caller says it in one line.
class QuietDrivers {
public:
    // Standard error belongs to the whole process, so messages from other threads are lost too in
    // the meantime.
    QuietDrivers() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        close(nowhere);
    }

    ~QuietDrivers() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;

private:
    // Member initialisers run before the constructor's body, so this copy is made before standard
    // error is redirected.
    int saved = dup(STDERR_FILENO);
};

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

// A context must not be current while it is destroyed.
void DestroyContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

using Context = std::unique_ptr<ALCcontext, decltype(&DestroyContext)>;

}  // namespace

struct Mixer::Output {
    // If any step fails, the two local owners close whatever was opened, the context before its
    // device.
    static std::unique_ptr<Output> Open(ALCdevice* opened, const ALCint* attributes) {
        Device device(opened, alcCloseDevice);
        Context context(device ? alcCreateContext(device.get(), attributes) : nullptr, DestroyContext);
        if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
        // Position serves only for panning; loudness comes from the gain alone.
        alDistanceModel(AL_NONE);
        return std::make_unique<Output>(std::move(device), std::move(context));
    }

    // The voices generate their OpenAL objects here, so the context must already be current.
    Output(Device openDevice, Context currentContext)
        : device(std::move(openDevice)), context(std::move(currentContext)), voices(kVoiceCount) {}

    ~Output() {
        // OpenAL refuses to delete a buffer that a source still uses, so the voices go first.
        // Context and device follow after this body, as members. Deleting a buffer of 0 does
        // nothing.
        voices.clear();
        for (const auto& [file, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
    }

    /// The decoded file, or 0 for one that is too long to hold or cannot be read.
    ALuint BufferOf(const std::filesystem::path& path) {
        // The entry is made before the file is tried, so a failure is remembered as 0 and not
        // tried here again.
        const auto [entry, isNew] = buffers.try_emplace(path.native(), 0);
        if (isNew) {
            SoundFile file(path);
            if (file && file.Seconds() <= kLongestPreloadedSeconds) {
                std::vector<float> samples(static_cast<std::size_t>(file.Frames() * file.Channels()));
                // Trims the array to what was really decoded, in case the file holds less than it
                // claims.
                samples.resize(file.Read(samples, false));
                alGenBuffers(1, &entry->second);
                Upload(entry->second, file, samples);
            }
        }
        return entry->second;
    }

    Device device;
    Context context;
    std::unordered_map<std::string, ALuint> buffers;
    std::vector<Voice> voices;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // Lives to the end of the function, so it covers the opening of both device and context.
    const QuietDrivers quiet;
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto output = Output::Open(alcOpenDevice(nullptr), attributes);
    return std::unique_ptr<Mixer>(output ? new Mixer(std::move(output)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, kSampleRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        ALC_HRTF_SOFT, ALC_FALSE,
        0};
    // clang-format on
    auto output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return std::unique_ptr<Mixer>(output ? new Mixer(std::move(output)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Output> opened) : output(std::move(opened)) {}

// Defined here because `Output` is incomplete in the header, where its `unique_ptr` could not
// delete it.
Mixer::~Mixer() = default;

void Mixer::Preload(const std::filesystem::path& file) {
    output->BufferOf(file);
}

// The voice is sought first, so nothing is decoded when all are busy. A buffer of 0 means too long
// or unreadable, and opening the file once more tells which.
std::optional<Mixer::VoiceId> Mixer::Start(const std::filesystem::path& file, bool loop,
                                           const VoiceSettings& settings) {
    const auto voice = std::ranges::find_if(output->voices, &Voice::IsFree);
    if (voice == output->voices.end()) return std::nullopt;
    if (const ALuint buffer = output->BufferOf(file)) {
        voice->PlayBuffer(buffer, loop, settings);
    } else if (SoundFile stream{file}) {
        voice->PlayStream(std::move(stream), loop, settings);
    } else {
        return std::nullopt;
    }
    // The id is an index into a vector that keeps its size while the output lives. The other
    // methods use it unchecked.
    return static_cast<VoiceId>(voice - output->voices.begin());
}

void Mixer::Change(VoiceId voice, const VoiceSettings& settings) {
    output->voices[voice].Change(settings);
}

void Mixer::Stop(VoiceId voice) {
    output->voices[voice].Stop();
}

void Mixer::LetFinish(VoiceId voice) {
    output->voices[voice].LetFinish();
}

void Mixer::Update(float seconds) {
    for (Voice& voice : output->voices) {
        voice.Update(seconds);
    }
}

void Mixer::Render(std::span<float> samples) {
    // OpenAL counts frames: 1024 floats are 512 stereo frames.
    alcRenderSamplesSOFT(output->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace Tarnwick
