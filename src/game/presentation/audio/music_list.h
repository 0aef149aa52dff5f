#pragma once

#include <vector>

#include "game/presentation/audio/music_object.h"

namespace Tarnwick {

/// All the music, with the title track first, and a shuffle bag that lasts the whole run.
class MusicList : public Asset {
public:
    static void Describe(Type<MusicList>& type);

    std::string Problem() const override;

    /// Deals the index of a playlist track: each once before any comes again. 0 if the playlist is empty.
    int GetNextTrack();

    std::vector<Ref<MusicObject>> tracks;
    std::vector<int> playlistOfDopeness;  ///< The tracks not yet dealt.

private:
    void RefillPlaylist();
    void LogTrack(int index) const;
};

}  // namespace Tarnwick
