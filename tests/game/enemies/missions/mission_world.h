/*
 * Puts together the content that the mission tests run on and gives them direct access to the
 * saved record. The scene is assembled as YAML text: loops write the lines of three panels and the
 * matching entries of the manager's list, tied together only by their paths, so a renamed object
 * must be renamed in both. The caller's missions, assets and terms are then placed in that text,
 * and its own files go in last.
 */
#pragma once

#include "app/content_check.h"
#include "engine/storage/files.h"
#include "game/enemies/missions/mission_data.h"
#include "game/enemies/missions/mission_manager.h"
#include "game/enemies/missions/objective.h"
#include "game/enemies/missions/objective_data.h"
#include "game/framework/events/game_event.h"
#include "game/framework/events/game_event_listener.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "support/test_world.h"

namespace Tarnwick {

// Returns the handler's own data by reference, so tests can set single entries or replace the
// whole record with `Record() = {}`.
inline GameData& Record() {
    return GameDataHandler::Instance().gameData;
}

/// The shipped content with a test scene: a save manager, a mission manager from the shipped template that
/// tracks `missions`, and three lines of the HUD, the menu and the mission window for it to fill. `assets`
/// and `terms` add to the shipped ones.
inline ContentSource MissionContent(std::string_view missions, std::string assets = "",
                                    std::string terms = "", Files more = {}) {
    std::string elements;
    for (int slot = 1; slot <= 3; ++slot) {
        // The text goes through fmt::format, so {0} is the slot and doubled braces come out as
        // single ones. The newline and indent at the front let the entries follow
        // `objectivesUIElements:` directly.
        elements += fmt::format(
            "\n        - {{objectiveTextHolder: /Canvas/Hud/Line{0}, objectiveText: /Canvas/Hud/Line{0},"
            " strikethroughRectTransform: /Canvas/Hud/Line{0}/Strike, objectiveMenuText: "
            "/Canvas/Menu/Line{0},"
            " objectiveMenuTextGameObject: /Canvas/Menu/Line{0},"
            " menuStrikethroughRectTransform: /Canvas/Menu/Line{0}/Strike,"
            " objectiveMenuMissionWindowText: /Canvas/Window/Line{0},"
            " objectiveMenuMissionWindowTextGameObject: /Canvas/Window/Line{0},"
            " menuMissionWindowStrikethroughRectTransform: /Canvas/Window/Line{0}/Strike}}",
            slot);
    }
    // This text is placed right behind the name MissionPanel. Its first newline ends that entry,
    // and its indent makes the panels further children of Canvas.
    std::string lines;
    // Only the first pair names its type; the element type is deduced from it, and the bare ones
    // follow.
    for (const auto& [panel, place] :
         {std::pair{"Hud", "[-460, 300]"}, {"Menu", "[460, 300]"}, {"Window", "[0, -200]"}}) {
        lines += fmt::format(
            "\n    - name: {}\n      components: {{RectTransform: {{sizeDelta: [900, 300], anchoredPosition: "
            "{}}}}}"
            "\n      children:",
            panel, place);
        for (int slot = 1; slot <= 3; ++slot) {
            // The lines are placed at 70, 0 and -70 from the panel's centre; being 60 high, they
            // leave gaps of 10.
            lines += fmt::format(
                "\n        - {{template: test/line, name: Line{}, components: {{RectTransform: "
                "{{anchoredPosition: "
                "[0, {}]}}}}}}",
                slot, 140 - 70 * slot);
        }
    }
    // This template is used as it stands, with single braces, unlike the scene, which is
    // formatted. The stroke starts at full length, as its width adds 0 to that of the line; the
    // manager shortens it while an objective is open.
    Files files{{"templates/test/line.yaml", R"(
name: Line
components:
  RectTransform: {sizeDelta: [600, 60]}
  CanvasGroup: {}
  Text: {font: FontRegular, fontSize: 32, color: "#ffffffff", verticalAlignment: Middle}
children:
  - name: Strike
    components:
      RectTransform: {anchorMin: [0, 0.5], anchorMax: [1, 0.5], sizeDelta: [0, 4]}
      Image: {color: "#ffffff"}
)"},
                {"scenes/test.yaml", fmt::format(R"(
- template: save_system
- name: Canvas
  components: {{Canvas: }}
  children:
    - name: Header
      components: {{RectTransform: {{sizeDelta: [600, 50], anchoredPosition: [-460, 60]}}, Text: {{font: FontRegular}}}}
    - name: Banner
      components: {{RectTransform: {{sizeDelta: [600, 50], anchoredPosition: [-460, 0]}}, Text: {{font: FontRegular}}}}
    - name: BannerName
      components: {{RectTransform: {{sizeDelta: [600, 50], anchoredPosition: [460, 60]}}, Text: {{font: FontRegular}}}}
    - name: MenuName
      components: {{RectTransform: {{sizeDelta: [600, 50], anchoredPosition: [460, 0]}}, Text: {{font: FontRegular}}}}
    - name: MissionPanel{}
- name: Missions
  template: missions/mission_manager
  components:
    MissionManager:
      missions: {}
      missionPanelLoadoutMenu: /Canvas/MissionPanel
      missionNameMenu: /Canvas/MenuName
      missionCurrentNum: /Canvas/Header
      missionCurrentNumStartGame: /Canvas/Banner
      missionNameStartGame: /Canvas/BannerName
      objectivesUIGameObject: /Canvas/Hud
      objectivesUIElements:{}
)",
                                                 lines, missions, elements)},
                {"assets/test.yaml", std::move(assets)},
                {"locale/en.yaml", ReadWholeFile(ShippedContentFolder() / "locale/en.yaml") + "\n" + terms}};
    // Added last, so a file in `more` replaces the whole text built above under the same name and
    // is not merged with it.
    for (auto& [name, text] : more) files[name] = std::move(text);
    return ShippedContent(std::move(files));
}

}  // namespace Tarnwick
