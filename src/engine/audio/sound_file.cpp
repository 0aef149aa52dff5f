/*
 * Decodes sound files through libsndfile. The constructor either leaves an open file with its
 * format or no file at all, and the other methods take the missing file as their sign to return
 * nothing.
 */
#include "engine/audio/sound_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace Tarnwick {

SoundFile::SoundFile(const std::filesystem::path& path) {
    // Only a regular file: a named pipe would wait for a writer, and a device may never end.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat kind {};
    if (descriptor < 0) return;
    if (fstat(descriptor, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        close(descriptor);
        return;
    }
    SF_INFO info{};
    // `SF_TRUE` makes closing the sound file close the descriptor as well.
    file.reset(sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE));
    // A file that was cut short reports its length as unknown.
    if (!file || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        file.reset();
        return;
    }
    channels = info.channels;
    sampleRate = info.samplerate;
    frames = info.frames;
}

float SoundFile::Seconds() const {
    return file ? static_cast<float>(frames) / static_cast<float>(sampleRate) : 0;
}

// The size of `samples` must be a multiple of the channel count. A looping file of 100 samples
// fills a request for 250 with 100, 100 and 50, rewinding between them.
std::size_t SoundFile::Read(std::span<float> samples, bool loop) {
    std::size_t filled = 0;
    bool rewound = false;
    while (file && filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const sf_count_t count = sf_read_float(file.get(), rest.data(), std::ssize(rest));
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
            rewound = false;
        } else if (loop && !rewound) {
            sf_seek(file.get(), 0, SEEK_SET);
            // If nothing comes even after rewinding, the loop ends instead of spinning for ever.
            rewound = true;
        } else {
            break;
        }
    }
    return filled;
}

void SoundFile::Closer::operator()(sf_private_tag* file) const {
    sf_close(file);
}

}  // namespace Tarnwick
