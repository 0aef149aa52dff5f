/*
 * Reads keys and controls from content by name. A control is looked up among the mouse and gamepad
 * names first, and any other name is read as a key, which SDL resolves to a scancode.
 */
#include "engine/input/controls.h"

#include <SDL_keyboard.h>

#include "engine/content/reader.h"

namespace Tarnwick {
namespace {

// Keep this in the order of `Control` from `MouseLeft` on, because the position becomes the value:
// "PadSouth" is at 7 and gives 512 + 7 = 519. The asserts check the start and the count, not the
// order.
constexpr std::array kNames{
    "MouseLeft",       "MouseMiddle",  "MouseRight",    "MouseStickLeft",  "MouseStickRight",
    "MouseStickDown",  "MouseStickUp", "PadSouth",      "PadEast",         "PadWest",
    "PadNorth",        "PadBack",      "PadStart",      "PadLeftShoulder", "PadRightShoulder",
    "PadLeft",         "PadRight",     "PadDown",       "PadUp",           "PadLeftTrigger",
    "PadRightTrigger", "PadStickLeft", "PadStickRight", "PadStickDown",    "PadStickUp"};

constexpr int kFirstNamed = static_cast<int>(Control::MouseLeft);
static_assert(kFirstNamed == SDL_NUM_SCANCODES);
static_assert(kFirstNamed + kNames.size() == static_cast<std::size_t>(Control::Count));

}  // namespace

void Read(Reader& reader, const Node& node, Key& value) {
    if (!reader.ExpectScalar(node, "a key")) return;
    std::string name;
    Read(reader, node, name);
    value = static_cast<Key>(SDL_GetScancodeFromName(name.c_str()));
    // SDL returns 0 for an unknown name, which equals `Key::None`, so a deliberate "None" has to
    // be told apart by its text.
    if (value == Key::None && name != "None") reader.Mistake(node, "there is no key or control '{}'", name);
}

void Read(Reader& reader, const Node& node, Control& value) {
    if (!reader.ExpectScalar(node, "a control")) return;
    std::string name;
    Read(reader, node, name);
    if (const auto found = std::ranges::find(kNames, name); found != kNames.end()) {
        value = static_cast<Control>(kFirstNamed + (found - kNames.begin()));
        return;
    }
    Key key = Key::None;
    Read(reader, node, key);
    value = ControlOf(key);
}

}  // namespace Tarnwick
