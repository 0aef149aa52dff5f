/*
 * Declares the single entry point that registers the enemy types.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterEnemiesTypes(TypeRegistry& types);

}  // namespace Tarnwick
