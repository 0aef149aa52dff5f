/*
 * Declares the call that makes the camera types known to content.
 */
#pragma once

namespace Tarnwick {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace Tarnwick
