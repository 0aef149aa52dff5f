/*
 * Builds action maps from JSON and turns gamepad values into started, performed and canceled
 * calls. `FromJson` attaches each binding to its action by name. `Update` then passes from the
 * asset through its maps to the actions, where an enabled action combines its bindings into a
 * two-axis value and compares it with the last one. Receivers hear only of changes. Call it after
 * `Input::ReadInput`, since it reads the values of the current frame.
 */
#include "engine/input/input_actions.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/storage/json.h"

namespace Tarnwick {
namespace {

/// The gamepad controls that bindings name, by their path after "<Gamepad>/".
std::optional<Control> GamepadControl(std::string_view path) {
    constexpr std::string_view kGamepad = "<Gamepad>/";
    // Paths of other devices, and those of composites such as "2DVector", give nothing, and
    // `InputAction::Read` passes over them.
    if (!path.starts_with(kGamepad)) return std::nullopt;
    path.remove_prefix(kGamepad.size());
    static const std::pair<std::string_view, Control> kControls[] = {
        {"buttonSouth", Control::PadSouth},
        {"buttonEast", Control::PadEast},
        {"buttonWest", Control::PadWest},
        {"buttonNorth", Control::PadNorth},
        {"start", Control::PadStart},
        {"select", Control::PadBack},
        {"leftShoulder", Control::PadLeftShoulder},
        {"rightShoulder", Control::PadRightShoulder},
        {"leftTrigger", Control::PadLeftTrigger},
        {"rightTrigger", Control::PadRightTrigger},
        {"dpad/up", Control::PadUp},
        {"dpad/down", Control::PadDown},
        {"dpad/left", Control::PadLeft},
        {"dpad/right", Control::PadRight},
        {"leftStick/up", Control::PadStickUp},
        {"leftStick/down", Control::PadStickDown},
        {"leftStick/left", Control::PadStickLeft},
        {"leftStick/right", Control::PadStickRight},
    };
    for (const auto& [name, control] : kControls) {
        if (name == path) return control;
    }
    return std::nullopt;
}

// A missing key and a value that is not a string both read as empty, so neither stops the loading.
std::string Text(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : "";
}

bool Flag(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

void InputAction::Receivers::Run(const InputActionContext& context) const {
    // Runs over a copy, because a receiver may add or remove entries while it is called. One
    // removed midway is still called this time, and one added waits for the next run.
    const auto copy = entries;
    for (const Entry& entry : copy) entry.call(context);
}

Vec2 InputAction::Read(const Input& input) const {
    Vec2 sum{0};
    for (const InputBinding& binding : bindings) {
        const auto control = GamepadControl(binding.path);
        if (!control) continue;
        const float amount = input.ControlValue(*control);
        // A plain binding gives its amount to x, where the strongest wins: buttons at 0.4 and 1
        // give 1. Parts of a composite add up with a sign, so right at 1 and left at 0.3 give 0.7,
        // and equal opposites cancel out.
        if (!binding.isPartOfComposite) {
            sum.x = std::max(sum.x, amount);
        } else if (binding.name == "up") {
            sum.y += amount;
        } else if (binding.name == "down") {
            sum.y -= amount;
        } else if (binding.name == "right") {
            sum.x += amount;
        } else if (binding.name == "left") {
            sum.x -= amount;
        }
    }
    return sum;
}

void InputAction::Update(const Input& input) {
    if (!isEnabled) return;
    const Vec2 now = Read(input);
    // A control held steady reports nothing more, so a button gives one performed call for each
    // press.
    if (now == value) return;
    const bool wasActive = value != Vec2(0);
    // Stored before the receivers run, so that if one of them disables the map, the reset to zero
    // is not overwritten.
    value = now;
    InputActionContext context{this, InputActionContext::Phase::Started, now};
    // Going from 0 to 1 runs started and then performed, 1 to 0.5 runs performed alone, and 0.5 to
    // 0 runs canceled. Started is always followed by performed, since a changed value that was
    // zero cannot be zero now.
    if (!wasActive) started.Run(context);
    if (now != Vec2(0)) {
        context.phase = InputActionContext::Phase::Performed;
        performed.Run(context);
    } else {
        context.phase = InputActionContext::Phase::Canceled;
        canceled.Run(context);
    }
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (const auto& action : actions) {
        if (action->name == actionName) return action.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    isEnabled = true;
    for (const auto& action : actions) action->isEnabled = true;
}

void InputActionMap::Disable() {
    isEnabled = false;
    for (const auto& action : actions) {
        action->isEnabled = false;
        // Resets without calling the receivers. A control still held when the map is enabled again
        // therefore counts as a new start.
        action->value = Vec2(0);
    }
}

void InputActionMap::Update(const Input& input) {
    for (const auto& action : actions) action->Update(input);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    const Json json = ParseJsonObject(text);
    auto asset = std::make_unique<InputActionAsset>();
    asset->name = Text(json, "name");
    // A missing list is read as an empty one, so a file without maps or schemes still gives an
    // asset.
    for (const Json& mapJson : json.value("maps", Json::array())) {
        auto& map = *asset->actionMaps.emplace_back(std::make_unique<InputActionMap>());
        map.name = Text(mapJson, "name");
        map.id = Text(mapJson, "id");
        for (const Json& actionJson : mapJson.value("actions", Json::array())) {
            auto& action = *map.actions.emplace_back(std::make_unique<InputAction>());
            action.name = Text(actionJson, "name");
            action.id = Text(actionJson, "id");
            action.type = Text(actionJson, "type");
            action.expectedControlType = Text(actionJson, "expectedControlType");
        }
        // The actions of the map must all exist by now, because each binding finds its own by
        // name. The search stays within this map, so two maps may use the same action name.
        for (const Json& bindingJson : mapJson.value("bindings", Json::array())) {
            InputBinding binding{Text(bindingJson, "name"),
                                 Text(bindingJson, "id"),
                                 Text(bindingJson, "path"),
                                 Text(bindingJson, "groups"),
                                 Text(bindingJson, "action"),
                                 Flag(bindingJson, "isComposite"),
                                 Flag(bindingJson, "isPartOfComposite")};
            InputAction* action = map.FindAction(binding.action);
            if (!action) throw std::runtime_error("A binding names an action that the map does not have.");
            // The head of a composite is kept along with its parts, though only the parts lead to
            // a control.
            action->bindings.push_back(std::move(binding));
        }
    }
    for (const Json& schemeJson : json.value("controlSchemes", Json::array())) {
        InputControlScheme& scheme = asset->controlSchemes.emplace_back();
        scheme.name = Text(schemeJson, "name");
        scheme.bindingGroup = Text(schemeJson, "bindingGroup");
        for (const Json& device : schemeJson.value("devices", Json::array()))
            scheme.devices.push_back(Text(device, "devicePath"));
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    for (const auto& map : actionMaps) {
        if (map->name == mapName) return map.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // Splits at the first slash: "Play/Move" looks for "Move" in the map "Play" alone, and gives
    // null if there is no such map. Without a slash the maps are searched in file order, and the
    // first match wins.
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : actionMaps) {
        if (InputAction* found = map->FindAction(path)) return found;
    }
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    for (const auto& map : actionMaps) {
        for (const auto& own : map->actions) {
            // Compares addresses, not names, so an action of the same name from another asset is
            // not contained, and null gives false.
            if (own.get() == action) return true;
        }
    }
    return false;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view schemeName) const {
    for (std::size_t i = 0; i < controlSchemes.size(); ++i) {
        // The first of several schemes with the same name is the one found.
        if (controlSchemes[i].name == schemeName) return static_cast<int>(i);
    }
    return -1;
}

void InputActionAsset::Enable() {
    // Sets the flag on each map and its actions, so maps switched off one by one come back on too.
    for (const auto& map : actionMaps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : actionMaps) map->Disable();
}

void InputActionAsset::Update(const Input& input) {
    // Disabled maps are passed through as well, since each action checks its own flag.
    for (const auto& map : actionMaps) map->Update(input);
}

}  // namespace Tarnwick
