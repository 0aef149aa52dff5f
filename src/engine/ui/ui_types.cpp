/*
 * Adds the interface's component types, from canvases and graphics to controls, layout, touch
 * input and localised text, to a type registry in one call.
 */
#include "engine/ui/ui_types.h"

#include "engine/content/type.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"

namespace Tarnwick {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform>().Add<Canvas>().Add<CanvasGroup>();
    // The second type argument names the base type. `Text` also inherits `LayoutSource`, which is
    // not named here.
    types.Add<Graphic>().Add<Image, Graphic>().Add<Text, Graphic>();
    types.Add<LayoutElement>()
        .Add<LinearLayoutGroup>()
        .Add<HorizontalLayoutGroup, LinearLayoutGroup>()
        .Add<VerticalLayoutGroup, LinearLayoutGroup>()
        .Add<ContentSizeFitter>();
    types.Add<Selectable>().Add<Button, Selectable>().Add<Toggle, Selectable>();
    types.Add<RectMask>().Add<ScrollView>().Add<EventSystem>();
    types.Add<TouchButton>().Add<TouchStick>();
    types.Add<LocalisedText>().Add<LocalisationParameters>();
}

}  // namespace Tarnwick
