/*
 * Checks the list of tracks and deals random indices from a bag of those marked for the playlist.
 * Each deal removes one index, and the bag is refilled only once it is empty.
 */
#include "game/presentation/audio/music_list.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {

void MusicList::Describe(Type<MusicList>& type) {
    type.Field("tracks", &MusicList::tracks, Required);
}

std::string MusicList::Problem() const {
    if (tracks.empty()) return "it needs at least the title track";
    // RefillPlaylist and LogTrack dereference entries without a test, so a list with a null track
    // is reported here.
    const bool complete =
        std::ranges::all_of(tracks, [](const MusicObject* track) { return track != nullptr; });
    return complete ? "" : "one of its tracks is empty";
}

int MusicList::GetNextTrack() {
    if (playlistOfDopeness.empty()) RefillPlaylist();
    // Still empty after a refill means that no track is marked for the playlist.
    if (playlistOfDopeness.empty()) return 0;

    // The upper bound is exclusive: three entries give an offset of 0, 1 or 2. The last index of
    // one bag may also be the first drawn from the next, so a track can come twice in a row across
    // a refill.
    const auto drawn = playlistOfDopeness.begin() + Rng().Int(0, static_cast<int>(playlistOfDopeness.size()));
    const int index = *drawn;
    playlistOfDopeness.erase(drawn);
    Log::Info("Now Playing:\n\n");
    LogTrack(index);
    return index;
}

void MusicList::RefillPlaylist() {
    Log::Info("Roscoe's Dope Playlist:\n\n");
    for (int index = 0; index < std::ssize(tracks); ++index) {
        if (!tracks[index]->includeInPlaylist) continue;
        playlistOfDopeness.push_back(index);
        LogTrack(index);
    }
}

void MusicList::LogTrack(int index) const {
    Log::Info("{0}. {1}\n\n", index, tracks[index]->musicTag->musicName);
}

}  // namespace Tarnwick
