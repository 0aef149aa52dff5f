/*
 * Registers the audio types with the content system, along with a check that opens the sound files
 * found under `audio`.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/content/type.h"

namespace Tarnwick {
namespace {

// Opening a file is the whole test: `SoundFile` reads as false for whatever it cannot play.
void CheckSoundFiles(Content& content) {
    for (const std::string& path : content.List("audio", ".ogg")) {
        if (SoundFile(content.Folder() / path)) continue;
        // Named because the report takes its address, so it must outlive the call.
        const std::string shownName = "content/" + path;
        content.ReportMistake({.file = &shownName, .line = 1}, "this is not a mono or stereo sound");
    }
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<SoundClip>().Add<AudioParameter>().Add<AudioBus>().Add<AudioEvent>();
    types.Add<AudioListener>().Add<SoundSource>().Add<LowPassFilter>();
    types.AddCheck(CheckSoundFiles);
}

}  // namespace Tarnwick
