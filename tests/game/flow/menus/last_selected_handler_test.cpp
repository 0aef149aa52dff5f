/*
 * Opens and closes a menu page and watches which control the event system has selected. The page's
 * handler drops the selection on opening and sets its own a frame later, choosing the slot of the
 * current character unless another object has been handed to it. The page starts inactive, so each
 * opening is a real change from off to on.
 */
#include "game/flow/menus/last_selected_handler.h"

#include "engine/ui/event_system.h"
#include "game/framework/variables.h"
#include "support/test_world.h"

namespace Tarnwick {
namespace {

const char* const kScene = R"(
- name: EventSystem
  components: {EventSystem: {hoverSelects: false}}
- name: Canvas
  components: {Canvas: }
  children:
    - name: Page
      active: false
      components:
        RectTransform:
        LastSelectedHandler: {firstSelectedObject: Slot 1, setCharacter: true,
                              selectableObjects: [Slot 1, Slot 2, Slot 3]}
      children:
        - {name: Slot 1, components: {RectTransform: , Image: , Button: }}
        - {name: Slot 2, components: {RectTransform: , Image: , Button: }}
        - {name: Slot 3, components: {RectTransform: , Image: , Button: }}
    - {name: Elsewhere, components: {RectTransform: , Image: , Button: }}
)";

TEST(LastSelectedHandler, APageReselectsItsControlOneFrameAfterEachOpening) {
    TestWorld world(ShippedContent({{"scenes/test.yaml", kScene}}));
    // The number counts from zero: 2 picks the third entry of selectableObjects, Slot 3, over the
    // firstSelectedObject, Slot 1.
    world.GetAsset<IntVariable>("SelectedCharacterNum").value = 2;
    EventSystem& events = world.Get<EventSystem>("EventSystem");
    Object& page = world.At("Canvas/Page");
    world.RunFrames();

    for (int opening = 0; opening < 2; ++opening) {
        // Selecting something outside the page first makes sure that a slot left selected by the
        // last round cannot pass for a new selection.
        events.SetSelected(&world.At("Canvas/Elsewhere"));
        page.SetActive(true);
        // Checked before any frame runs: the old selection is cleared within SetActive itself.
        EXPECT_EQ(events.CurrentSelected(), nullptr);
        world.RunFrames(2);
        EXPECT_EQ(events.CurrentSelected(), &world.At("Canvas/Page/Slot 3")) << "the current pilot's slot";
        page.SetActive(false);
    }

    // Given while the page is closed, the object must be remembered until the next opening, where
    // Slot 2 wins over the character's Slot 3.
    world.Get<LastSelectedHandler>("Canvas/Page").SetLastSelectedObject(&world.At("Canvas/Page/Slot 2"));
    page.SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(events.CurrentSelected(), &world.At("Canvas/Page/Slot 2"));
}

}  // namespace
}  // namespace Tarnwick
