/*
 * Binds the shared interface sounds to content fields of the same names; four of the six must be
 * filled, while UIConfirmBig and playerShoot may stay empty.
 */
#include "game/presentation/audio/audio_list.h"

#include "engine/content/type.h"

namespace Tarnwick {

void AudioList::Describe(Type<AudioList>& type) {
    type.Field("UIConfirmBig", &AudioList::UIConfirmBig)
        .Field("UIConfirmSmall", &AudioList::UIConfirmSmall, Required)
        .Field("UIHover", &AudioList::UIHover, Required)
        .Field("UIBack", &AudioList::UIBack, Required)
        .Field("UIUnlock", &AudioList::UIUnlock, Required)
        .Field("playerShoot", &AudioList::playerShoot);
}

}  // namespace Tarnwick
