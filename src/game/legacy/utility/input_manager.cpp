/*
 * Builds the input actions from JSON embedded in the program and connects them to a callback
 * receiver. The constructor parses the text and caches pointers to the map and its two actions,
 * which the asset owns. `SetCallbacks` then routes the phases of both actions to one receiver at a
 * time, replacing the previous one.
 */
#include "game/legacy/utility/input_manager.h"

namespace Tarnwick {
namespace {

// The names are keys: the constructor looks up "UI", "Joystick" and "Fire1", `GamePadScheme` looks
// up "GamePad", and each binding names its action. A rename has to be made in all these places.
// The four stick directions are parts of the composite listed just before them.
constexpr std::string_view kActions = R"({
    "name": "InputManager",
    "maps": [
        {
            "name": "UI",
            "id": "5f0c2a6e-3b1d-4e8f-9a27-61c4d0b8e913",
            "actions": [
                {"name": "Joystick", "type": "PassThrough", "id": "a8d35e41-7c2f-4b96-8e0a-2f91c6b7d054",
                 "expectedControlType": "Vector2"},
                {"name": "Fire1", "type": "Button", "id": "3c7e9b12-d4a8-4f61-b5e3-8a20f7c19d6b",
                 "expectedControlType": "Button"}
            ],
            "bindings": [
                {"name": "2D Vector", "id": "e19b4f73-0a6c-4d28-9f5e-c3b7a1d84e20", "path": "2DVector",
                 "groups": "", "action": "Joystick", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "71fa0c3d-9e45-4b8a-a6d2-5c8e13f97b04", "path": "<Gamepad>/leftStick/up",
                 "groups": "", "action": "Joystick", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "c4b82e9a-16f7-4d3c-8e50-a9d71f2c6b38", "path": "<Gamepad>/leftStick/down",
                 "groups": "", "action": "Joystick", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "0d6e3a5f-b2c9-4781-9f14-e8a53c7d20b6", "path": "<Gamepad>/leftStick/left",
                 "groups": "", "action": "Joystick", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "9b27f1c8-4e0d-4a63-b8f5-16c9e2d7a40f", "path": "<Gamepad>/leftStick/right",
                 "groups": "", "action": "Joystick", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "f5a80d26-c37e-49b1-a2d4-7e6b19c3f58a", "path": "<Gamepad>/buttonSouth",
                 "groups": "", "action": "Fire1", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": [
        {"name": "GamePad", "bindingGroup": "GamePad",
         "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]}
    ]
})";

}  // namespace

// The map and the actions are used without a null check, so the lookups rely on the embedded text
// defining them.
InputManager::InputManager() : asset(InputActionAsset::FromJson(kActions)) {
    m_UI = asset->FindActionMap("UI");
    m_UI_Joystick = m_UI->FindAction("Joystick");
    m_UI_Fire1 = m_UI->FindAction("Fire1");
}

InputManager::~InputManager() = default;

std::vector<InputAction*> InputManager::Actions() const {
    std::vector<InputAction*> all;
    for (const auto& map : asset->actionMaps) {
        for (const auto& action : map->actions) all.push_back(action.get());
    }
    return all;
}

// Looks the scheme up on the first call and keeps its index. Were the index still -1 after that,
// the cast would make it huge and `at` would throw rather than read out of range. The reference
// points into the asset, so it must not be used after `Dispose`.
const InputControlScheme& InputManager::GamePadScheme() {
    if (m_GamePadSchemeIndex == -1) m_GamePadSchemeIndex = asset->FindControlSchemeIndex("GamePad");
    return asset->controlSchemes.at(static_cast<std::size_t>(m_GamePadSchemeIndex));
}

// Null only disconnects the current receiver. Passing the same receiver again does not double its
// calls, since its old entries go first.
void InputManager::UIActions::SetCallbacks(IUIActions* instance) const {
    InputManager& wrapper = *m_Wrapper;
    // The receiver's address is the key under which its entries were added, so the old pointer has
    // to be read before it is overwritten.
    if (IUIActions* old = wrapper.m_UIActionsCallbackInterface) {
        for (InputAction* action : {Joystick(), Fire1()}) {
            action->started.Remove(old);
            action->performed.Remove(old);
            action->canceled.Remove(old);
        }
    }
    wrapper.m_UIActionsCallbackInterface = instance;
    if (!instance) return;
    // The lambda holds a bare pointer: a receiver must be disconnected before it is destroyed. One
    // method serves all three phases, so it has to tell them apart by the context.
    const auto joystick = [instance](const InputActionContext& context) { instance->OnJoystick(context); };
    const auto fire = [instance](const InputActionContext& context) { instance->OnFire1(context); };
    Joystick()->started.Add(instance, joystick);
    Joystick()->performed.Add(instance, joystick);
    Joystick()->canceled.Add(instance, joystick);
    Fire1()->started.Add(instance, fire);
    Fire1()->performed.Add(instance, fire);
    Fire1()->canceled.Add(instance, fire);
}

}  // namespace Tarnwick
