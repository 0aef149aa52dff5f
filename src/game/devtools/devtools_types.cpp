/*
 * Registers the developer tool components with the type registry from one function, so its callers
 * need none of the tools' headers. A new component here needs both its include and an Add call.
 */
#include "game/devtools/devtools_types.h"

#include "engine/content/type.h"
#include "game/devtools/console/dev_tools.h"
#include "game/devtools/developer_only.h"
#include "game/devtools/loadout_debug/loadout_debug_manager.h"
#include "game/devtools/logs/debug_log_custom.h"
#include "game/devtools/logs/on_screen_log.h"
#include "game/devtools/screenshots/save_screenshot.h"
#include "game/devtools/trailer/trailer_manager.h"

namespace Tarnwick {

void RegisterDevtoolsTypes(TypeRegistry& types) {
    types.Add<DevTools>().Add<OnScreenLog>().Add<DebugLogCustom>().Add<SaveScreenshot>();
    types.Add<TrailerManager>().Add<LoadoutDebugManager>().Add<DeveloperOnly>();
}

}  // namespace Tarnwick
