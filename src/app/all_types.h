#pragma once

namespace Tarnwick {

class TypeRegistry;

/// Every component and asset of the engine and the game.
const TypeRegistry& AllTypes();

/// The same, in a registry that can be added to.
TypeRegistry MakeAllTypes();

}  // namespace Tarnwick
