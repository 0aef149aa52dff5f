#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class Input;
class InputAction;

/// What an action reports as its control starts, moves or lets go.
struct InputActionContext {
    enum class Phase { Started, Performed, Canceled };

    InputAction* action = nullptr;
    Phase phase = Phase::Started;
    Vec2 value{0};
};

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;  ///< Such as "<Gamepad>/buttonSouth", or "2DVector" for a composite.
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

/// A named action of an action asset: bindings to gamepad controls, and the receivers of its phases.
class InputAction : public Referable {
public:
    using Receiver = std::function<void(const InputActionContext&)>;

    std::string name;
    std::string id;
    std::string type;  ///< "Button", "Value" or "PassThrough".
    std::string expectedControlType;
    std::vector<InputBinding> bindings;

    struct Receivers {
        void Add(const void* owner, Receiver receiver) { entries.push_back({owner, std::move(receiver)}); }
        void Remove(const void* owner) {
            std::erase_if(entries, [&](const auto& e) { return e.owner == owner; });
        }
        void Run(const InputActionContext& context) const;

        struct Entry {
            const void* owner;
            Receiver call;
        };
        std::vector<Entry> entries;
    };

    Receivers started;
    Receivers performed;
    Receivers canceled;

    bool enabled() const { return isEnabled; }

    /// Reads the bound gamepad controls and reports a change of value.
    void Update(const Input& input);

private:
    friend class InputActionMap;

    Vec2 Read(const Input& input) const;

    bool isEnabled = false;
    Vec2 value{0};
};

class InputActionMap : public Referable {
public:
    std::string name;
    std::string id;
    std::vector<std::unique_ptr<InputAction>> actions;

    InputAction* FindAction(std::string_view actionName) const;
    void Enable();
    void Disable();
    bool enabled() const { return isEnabled; }
    void Update(const Input& input);

private:
    bool isEnabled = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;  ///< Such as "<Gamepad>".
};

/// Action maps read from the JSON text of an input-action file: maps of actions with their bindings, and the
/// control schemes. A map reacts only while it is enabled, and only when `Update` is called.
class InputActionAsset {
public:
    /// Throws if the text is no such file.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);

    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> actionMaps;
    std::vector<InputControlScheme> controlSchemes;
    std::optional<std::string> bindingMask;
    std::optional<std::vector<std::string>> devices;

    InputActionMap* FindActionMap(std::string_view mapName) const;

    /// "Map/Action", or an action of any map.
    InputAction* FindAction(std::string_view path) const;

    bool Contains(const InputAction* action) const;

    /// The schemes' position, or -1.
    int FindControlSchemeIndex(std::string_view schemeName) const;

    void Enable();
    void Disable();
    void Update(const Input& input);
};

}  // namespace Tarnwick
