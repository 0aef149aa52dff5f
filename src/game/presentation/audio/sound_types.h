/*
 * Declares the one call that registers the sound types.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterSoundTypes(TypeRegistry& types);

}  // namespace Tarnwick
