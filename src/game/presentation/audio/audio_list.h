/*
 * Declares one shared asset of sound references, so callers that play the same entry also share
 * its latest instance.
 */
#pragma once

#include "game/framework/singleton.h"
#include "game/presentation/audio/audio_object.h"

namespace Tarnwick {

/// The sounds that the whole interface shares.
class AudioList : public SingletonScriptableObject<AudioList> {
public:
    static void Describe(Type<AudioList>& type);

    // Not a required field, so it can be null; test it before use.
    Ref<AudioObject> UIConfirmBig;
    Ref<AudioObject> UIConfirmSmall;
    Ref<AudioObject> UIHover;
    Ref<AudioObject> UIBack;
    Ref<AudioObject> UIUnlock;
    Ref<AudioObject> playerShoot;
};

}  // namespace Tarnwick
