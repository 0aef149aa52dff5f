/*
 * Wraps an input-action asset and gives typed access to its UI map. The wrapper owns the asset and
 * keeps plain pointers into it, while `UI()` hands out small views that refer back to the wrapper.
 * Those views and pointers are therefore usable only while the wrapper lives and its asset has not
 * been disposed of.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_actions.h"

namespace Tarnwick {

/// A wrapper over a fixed input-action file: one map, "UI", with a stick and a button of the gamepad.
class InputManager {
public:
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnJoystick(const InputActionContext& context) = 0;
        virtual void OnFire1(const InputActionContext& context) = 0;
    };

    // A view to be passed by value: copies share the wrapper's state, so callbacks set through one
    // replace those set through another.
    class UIActions {
    public:
        explicit UIActions(InputManager& wrapper) : m_Wrapper(&wrapper) {}

        InputAction* Joystick() const { return m_Wrapper->m_UI_Joystick; }
        InputAction* Fire1() const { return m_Wrapper->m_UI_Fire1; }
        InputActionMap* Get() const { return m_Wrapper->m_UI; }
        void Enable() const { Get()->Enable(); }
        void Disable() const { Get()->Disable(); }
        bool enabled() const { return Get()->enabled(); }
        operator InputActionMap*() const { return Get(); }

        void SetCallbacks(IUIActions* instance) const;

    private:
        InputManager* m_Wrapper;
    };

    InputManager();
    ~InputManager();

    // A copy would need its own asset and its own cached pointers into it. Deleting the copy also
    // rules out moving, which keeps the address held by each `UIActions` valid.
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    std::unique_ptr<InputActionAsset> asset;

    std::optional<std::string> bindingMask() const { return asset->bindingMask; }
    void SetBindingMask(std::optional<std::string> mask) { asset->bindingMask = std::move(mask); }
    std::optional<std::vector<std::string>> devices() const { return asset->devices; }
    void SetDevices(std::optional<std::vector<std::string>> list) { asset->devices = std::move(list); }
    const std::vector<InputControlScheme>& controlSchemes() const { return asset->controlSchemes; }

    bool Contains(const InputAction* action) const { return asset->Contains(action); }

    /// The actions of every map, in order.
    std::vector<InputAction*> Actions() const;

    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    // Ends the wrapper's use: the asset becomes null and the cached map and action pointers
    // dangle, so no call that reaches them may follow.
    void Dispose() { asset.reset(); }

    UIActions UI() { return UIActions(*this); }
    const InputControlScheme& GamePadScheme();

private:
    InputActionMap* m_UI = nullptr;
    InputAction* m_UI_Joystick = nullptr;
    InputAction* m_UI_Fire1 = nullptr;
    // Not owned; null while no receiver is connected.
    IUIActions* m_UIActionsCallbackInterface = nullptr;
    // -1 until `GamePadScheme` has looked it up.
    int m_GamePadSchemeIndex = -1;
};

}  // namespace Tarnwick
