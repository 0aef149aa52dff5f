/*
 * Finds a clip's path and length when first asked and keeps both. A length of 0 is kept too, so a
 * bad file is opened and reported once.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Tarnwick {

const std::filesystem::path& SoundClip::File() const {
    if (file.empty()) file = TheWorld().GetContent().Folder() / name;
    return file;
}

float SoundClip::Seconds() const {
    if (!seconds) {
        seconds = SoundFile(File()).Seconds();
        if (*seconds == 0) Log::Error("content/{} is not a mono or stereo sound.", name);
    }
    return *seconds;
}

}  // namespace Tarnwick
