/*
 * Declares the call that makes the audio types known to content.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Tarnwick
