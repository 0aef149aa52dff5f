/*
 * Builds the content for a complete interface page out of two YAML texts, a button template and a
 * scene that uses it. The scene's menu and list place that template several times and override
 * little more than the label's text, so a change to the template reaches all those buttons. Files
 * given by the caller are laid over these two, and the result is handed on together with the
 * shipped content, which supplies the pictures and fonts that the YAML names.
 */
#include "engine/ui/demo_page.h"

namespace Tarnwick {

// Paths in the scene that begin with a slash start at its root, the others at the object itself,
// so renaming Canvas, Marker or a button breaks them. Play is selected first. Quit names its
// neighbours itself: down leads round to Play and right to Sound, and a click on it switches
// Marker off, which gives a test something to see.
ContentSource DemoPage(Files more) {
    // The sizes follow from the template's preferred height of 96. The menu comes to 3 * 96 for
    // the buttons, 2 * 20 between them and 2 * 40 of padding, 408 in all. The list's five items
    // take 5 * 96 + 4 * 10 = 520 in a view of 300, so there are 220 to scroll. A fade of 0 makes a
    // button show its new colour at once, without a wait in the tests.
    Files files{{"templates/test/button.yaml", R"(
name: Button
components:
  Image: {sprite: art/ui/pill.svg, type: Sliced, border: 32}
  Button:
    colors:
      normalColor: "#2c3a78"
      highlightedColor: "#4256b0"
      pressedColor: "#161e45"
      selectedColor: "#a35200"
      disabledColor: "#4a4e6480"
      fadeDuration: 0
  LayoutElement: {minHeight: 80, preferredHeight: 96}
children:
  - name: Label
    components:
      RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [-48, 0]}
      Text: {font: FontBold, fontSize: 44, minFontSize: 28, alignment: Centre, verticalAlignment: Middle,
             raycastTarget: false}
)"},
                {"scenes/test.yaml", R"(
- name: EventSystem
  components:
    EventSystem: {firstSelected: /Canvas/Menu/Play}

- name: Canvas
  components:
    Canvas:
  children:
    - name: Backdrop
      components:
        RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}
        Image: {color: "#0b1026", raycastTarget: false}

    - name: Menu
      components:
        RectTransform: {anchoredPosition: [-400, 0], sizeDelta: [600, 0]}
        Image: {sprite: art/ui/panel.svg, type: Sliced, border: 20, color: "#161d3d"}
        VerticalLayoutGroup:
          padding: {left: 40, right: 40, top: 40, bottom: 40}
          spacing: 20
          childForceExpandHeight: false
        ContentSizeFitter: {verticalFit: PreferredSize}
      children:
        - template: test/button
          name: Play
          overrides: {Label: {components: {Text: {text: Play}}}}
        - template: test/button
          name: Settings
          overrides: {Label: {components: {Text: {text: Settings}}}}
        - template: test/button
          name: Quit
          components:
            Button:
              onClick: [{target: /Canvas/Marker, call: Object.SetActive, with: false}]
              navigation: {mode: Explicit, selectOnUp: ../Settings, selectOnDown: ../Play,
                           selectOnRight: /Canvas/Sound}
          overrides: {Label: {components: {Text: {text: Quit}}}}

    - name: Sound
      components:
        RectTransform: {anchoredPosition: [200, 200], sizeDelta: [96, 96]}
        Image: {sprite: art/ui/ring.svg, color: "#ffffff"}
        Toggle: {isOn: false, graphic: Check}
      children:
        - name: Check
          components:
            RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: -24}
            Image: {sprite: art/ui/check.svg, raycastTarget: false}

    - name: Energy
      components:
        RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [40, -40],
                        sizeDelta: [400, 48]}
        Image: {sprite: art/ui/pill.svg, type: Filled, fillMethod: Horizontal, fillAmount: 0.6, color: "#4de0a0"}

    - name: Score
      components:
        RectTransform: {anchorMin: 1, anchorMax: 1, pivot: 1, anchoredPosition: [-40, -40], sizeDelta: [0, 0]}
        Text: {text: '<sprite name="icons_StardustSmall"> 120', font: FontBold, fontSize: 48, wrap: false,
               alignment: Right}
        ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}

    - name: List
      components:
        RectTransform: {anchoredPosition: [400, -100], sizeDelta: [500, 300]}
        Image: {color: "#ffffff14"}
        RectMask:
        ScrollView: {content: Content}
      children:
        - name: Content
          components:
            RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: 0}
            VerticalLayoutGroup: {spacing: 10, childForceExpandHeight: false}
            ContentSizeFitter: {verticalFit: PreferredSize}
          children:
            - {template: test/button, name: Item1, overrides: {Label: {components: {Text: {text: One}}}}}
            - {template: test/button, name: Item2, overrides: {Label: {components: {Text: {text: Two}}}}}
            - {template: test/button, name: Item3, overrides: {Label: {components: {Text: {text: Three}}}}}
            - {template: test/button, name: Item4, overrides: {Label: {components: {Text: {text: Four}}}}}
            - {template: test/button, name: Item5, overrides: {Label: {components: {Text: {text: Five}}}}}

    - name: Marker
      components:
        RectTransform: {anchorMin: 0, anchorMax: 0, pivot: 0, sizeDelta: 10}
)"}};
    // A file with the same path replaces the one above, and a new path is added. A caller can thus
    // bring its own scenes/test.yaml and still use the button template.
    for (auto& [path, text] : more) files[path] = text;
    return ShippedContent(files);
}

}  // namespace Tarnwick
