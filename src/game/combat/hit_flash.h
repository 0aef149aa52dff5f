#pragma once

namespace Tarnwick {

class Object;

// What combat asks of an object's hit flash. It is reached by its operations, so that anything which
// answers "StartFlash" and "Spawn" and carries a `flashTime` can serve.

/// Starts a flash, unless one is running.
void StartFlash(Object& object);

/// Shows the object unflashed again.
void EndFlash(Object& object);

/// Seconds of game time that one flash lasts; 0 without a flash.
float FlashTime(const Object& object);

}  // namespace Tarnwick
