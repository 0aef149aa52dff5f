/*
 * Deactivates its owner at creation unless a developer mode service exists and is on.
 */
#include "game/devtools/developer_only.h"

#include "engine/content/type.h"

namespace Tarnwick {

void DeveloperOnly::Describe([[maybe_unused]] Type<DeveloperOnly>& type) {}

void DeveloperOnly::OnCreate() {
    if (!DeveloperToolsOn()) Owner().SetActive(false);
}

}  // namespace Tarnwick
