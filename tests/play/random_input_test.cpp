// Seeded random input over every page of the game, through the devices as the window delivers them: keys,
// mouse, gamepad and fingers, with the gamepad coming and going and the window losing its focus. Each page
// must open with a control chosen and keep a way back, nothing may log a warning or an error, nothing may
// become NaN, and no page may hold the player when the input that should leave it comes.
//
// TARNWICK_RANDOM_SEEDS (how many seeds, 5) and TARNWICK_RANDOM_FRAMES (the frames that each plays, 5000)
// make the run longer; TARNWICK_RANDOM_SEED chooses the first seed, to play a failure again.

#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include <fmt/ranges.h>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/user_interface.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/save/save_system_manager.h"
#include "game/framework/variables.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "game/interface/menus/ui_button_custom.h"
#include "play/play_world.h"
#include "play/sight.h"

namespace Tarnwick {
namespace {

constexpr std::array kDevices{Device::Keyboard, Device::Mouse, Device::Gamepad, Device::Touch};

std::string_view NameOf(Device device) {
    constexpr std::array names{"nothing", "keyboard", "mouse", "gamepad", "touch"};
    return names[static_cast<int>(device)];
}

int EnvironmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

std::string PathOf(const Object& object) {
    std::string path = object.name;
    for (const Object* above = object.Parent(); above; above = above->Parent())
        path = above->name + "/" + path;
    return path;
}

bool IsUnder(const Object* object, const Object& branch) {
    for (; object; object = object->Parent()) {
        if (object == &branch) return true;
    }
    return false;
}

/// Seen at all: no canvas group above it has faded it out.
bool Visible(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha <= 0) return false;
        if (group && group->ignoreParentGroups) break;
    }
    return true;
}

bool Finite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

bool Finite(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

/// The pages without a back button, and the control that leads away from each; the main menu is where all
/// ways back end.
constexpr std::pair<std::string_view, std::string_view> kExits[] = {
    {"Menu Canvas/Main Menu", ""},
    {"Interface/Pause", "Holder/Panel/Resume"},
    {"Interface/End Of Round", "Holder/Panel/MainMenu"},
};

constexpr std::string_view kTitleScreen = "Title Canvas/Title Screen";
constexpr std::string_view kRound = "Round";

/// Every page that the seeds together must see: those of the title, the loadout, the round and its end.
const std::set<std::string> kEveryPage = {
    "title: Title Canvas/Title Screen",
    "title: Menu Canvas/Main Menu",
    "title: Menu Canvas/Settings/Menu",
    "title: Menu Canvas/Settings/Graphics",
    "title: Menu Canvas/Settings/Resolutions",
    "title: Menu Canvas/Settings/Audio",
    "title: Menu Canvas/Settings/Language",
    "title: Menu Canvas/Settings/HUD",
    "title: Menu Canvas/Settings/Controls",
    "title: Menu Canvas/Settings/Reset",
    "title: Menu Canvas/Credits",
    "game: Interface/Loadout Canvas/Loadout/Menu",
    "game: Interface/Loadout Canvas/Loadout/Characters",
    "game: Interface/Loadout Canvas/Loadout/Weapons",
    "game: Interface/Loadout Canvas/Loadout/Ships",
    "game: Interface/Loadout Canvas/Loadout/Unlock",
    "game: Interface/Loadout Canvas/Loadout/NotEnough",
    "game: Round",
    "game: Interface/Pause",
    "game: Interface/Settings/Menu",
    "game: Interface/End Of Round",
};

/// Plays the game from its start with random input, keeping an eye on every page it comes to.
class RandomPlayer {
public:
    RandomPlayer(int seed, bool tutorialDone) : seed(seed), tutorialDone(tutorialDone), random(seed) {}

    /// Plays at least `fewest` frames, and on until every page has been seen, here or in `before`, or `most`
    /// have gone.
    void Run(int fewest, int most, const std::set<std::string>& before = {}) {
        Start();
        const auto everyPageSeen = [&] {
            std::set<std::string> all = before;
            all.insert(seen.begin(), seen.end());
            return std::ranges::includes(all, kEveryPage);
        };
        while (faults.empty() && frames < most && (frames < fewest || !everyPageSeen())) {
            Act();
            if (!game->log.problems.empty()) Fault("logged: " + game->log.problems.front());
            if (game->QuitRequested()) {  // the player quit; the next start has a new save
                Note("quit, and started again");
                Start();
            }
        }
    }

    bool SawEveryPage() const { return std::ranges::includes(seen, kEveryPage); }

    std::vector<std::string> Unseen() const {
        std::vector<std::string> unseen;
        std::ranges::set_difference(kEveryPage, seen, std::back_inserter(unseen));
        return unseen;
    }

    std::string Report() const {
        std::string report = fmt::format("seed {}, frame {}, page '{}'; last actions:", seed, frames, page);
        for (const std::string& line : trace) report += "\n    " + line;
        if (game) {
            report += "\n  and the last lines of the log:";
            const auto& lines = game->log.lines;
            for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i)
                report += "\n    " + lines[i];
        }
        return report;
    }

    std::vector<std::string> faults;
    std::set<std::string> seen;
    std::map<std::string, int> visits;
    int frames = 0;
    int rounds = 0;

private:
    // Starting

    void Start() {
        PlayWorld::Options options{.scene = "intro", .seed = seed, .launch = false};
        game.reset();
        game = std::make_unique<PlayWorld>(options);
        game->pilot = [this](PlayWorld&) { Watch(); };
        pages.clear();
        pagesOf.clear();
        page.clear();
        game->Frame();
        // Enough stardust for one of the cheaper items and not for the dearer ones, so that the shop shows
        // both of its questions.
        GameData& save = GameDataHandler::Instance().gameData;
        save.tutorialComplete = tutorialDone;
        save.stardustCollected = 2000;
        SaveSystemManager::instance->SaveGame();
        game->log.problems.clear();
    }

    // Watching

    /// The objects that can be pages, in the order of the tree, so that a dialog comes after the page that
    /// it is shown over.
    void CollectPages() {
        pages.clear();
        const std::function<void(Object&)> visit = [&](Object& object) {
            if (object.Get<ModularUIMenu>()) pages.emplace_back(&object);
            for (Object* child : object.Children()) visit(*child);
        };
        for (Object* root : game->Roots()) visit(*root);
        pagesOf = game->SceneName();
    }

    /// The page in front, and its object if it is a menu page.
    std::pair<std::string, Object*> PageInFront() {
        const std::string& scene = game->SceneName();
        // A scene that loads again keeps its name; its old pages are gone.
        if (pagesOf != scene || std::ranges::any_of(pages, [](const Ref<Object>& each) { return !each; }))
            CollectPages();
        for (auto each = pages.rbegin(); each != pages.rend(); ++each) {
            Object* object = each->Get();
            if (object && object->IsActive() && Visible(*object))
                return {fmt::format("{}: {}", scene, PathOf(*object)), object};
        }
        if (scene == "title") {
            Object* title = game->FindPath(kTitleScreen);
            return {fmt::format("title: {}", title && title->IsActive() ? kTitleScreen : "nothing"), nullptr};
        }
        if (scene == "game") return {fmt::format("game: {}", kRound), nullptr};
        return {scene + ": nothing", nullptr};
    }

    static std::string SelectedPath() {
        const EventSystem* events = EventSystem::Current();
        const Object* selected = events ? events->CurrentSelected() : nullptr;
        return selected ? PathOf(*selected) : "nothing";
    }

    /// After every frame.
    void Watch() {
        ++frames;
        ++onPage;
        auto [now, object] = PageInFront();
        if (now != page) {
            if (now == "game: Round" && !GlobalGameVariables::Instance().gameHasStarted) ++rounds;
            page = now;
            pageObject = object;
            onPage = 0;
            ++changes;
            checked = false;
            seen.insert(page);
            ++visits[page];
            Note(fmt::format("now on {}, with {} selected", page, SelectedPath()));
        }
        // A page has a moment to settle: it selects its first control a frame or two after it opens.
        if (!checked && onPage == kSettle) {
            checked = true;
            CheckPage();
        }
        const bool inRound = page == "game: Round";
        const GlobalGameVariables& global = GlobalGameVariables::Instance();
        // A round that has ended, or not yet begun, cannot be paused.
        if (inRound && (global.PlayerIsDead->value || !global.GameCanBePaused->value)) attempt.reset();
        if (attempt && changes == attempt->changes) {
            if (frames - attempt->frame > kPatience)
                Fault(fmt::format("{} at frame {} did not leave the page in {} frames", attempt->how,
                                  attempt->frame, kPatience));
        } else {
            attempt.reset();
        }
        if (onPage > (inRound ? kLongestRound : kLongestPage))
            Fault(fmt::format("on the same page for {} frames", onPage));
        if (inRound) sight.Look(*game);
        if (frames % 30 == 0) CheckNumbers();
    }

    void CheckPage() {
        if (!pageObject) return;
        const Object& shown = *pageObject;
        const EventSystem* events = EventSystem::Current();
        const Object* selected = events ? events->CurrentSelected() : nullptr;
        const Selectable* control = selected ? selected->Get<Selectable>() : nullptr;
        if (!selected || !selected->IsActive() || !IsUnder(selected, shown) || !control ||
            !control->IsInteractable()) {
            Fault(fmt::format(
                "no live control of the page is selected (the selection is {})",
                selected ? PathOf(*selected) + (selected->IsActive() ? "" : ", inactive") : "empty"));
        }
        const std::string path = PathOf(shown);
        for (const auto& [pagePath, exit] : kExits) {
            if (path != pagePath) continue;
            if (exit.empty()) return;
            Object* control = pageObject->Find(exit);
            const Selectable* usable = control ? control->Get<Selectable>() : nullptr;
            if (!control || !control->IsActive() || !usable || !usable->IsInteractable())
                Fault(fmt::format("its way out, {}, is not there to use", exit));
            return;
        }
        if (!BackButton()) Fault("it has no back button");
    }

    /// The page's live back button, if it has one.
    Object* BackButton() {
        if (!pageObject) return nullptr;
        std::vector<Ref<UIButtonCustom>> buttons;
        pageObject->CollectInChildren(buttons);
        for (const Ref<UIButtonCustom>& button : buttons) {
            const Selectable* control = button ? button->Owner().Get<Selectable>() : nullptr;
            if (button->isBackButton && button->Owner().IsActive() && control && control->IsInteractable())
                return &button->Owner();
        }
        return nullptr;
    }

    void CheckNumbers() {
        if (!std::isfinite(game->clock.scale)) Fault("the time scale is not a number");
        const std::function<void(const Object&)> visit = [&](const Object& object) {
            if (!object.IsActive()) return;
            if (!Finite(object.LocalPosition()) || !Finite(object.LocalScale()) ||
                !std::isfinite(object.LocalRotation().w))
                Fault(fmt::format("{} has a placement that is not a number", PathOf(object)));
            if (const RigidBody* body = object.Get<RigidBody>();
                body && (!Finite(body->velocity) || !Finite(body->angularVelocity)))
                Fault(fmt::format("{} moves at a speed that is not a number", PathOf(object)));
            if (const RectTransform* rect = object.Get<RectTransform>();
                rect &&
                (!Finite(rect->anchoredPosition) || !Finite(rect->sizeDelta) || !Finite(rect->Size())))
                Fault(fmt::format("{} is laid out where no number is", PathOf(object)));
            for (const Object* child : object.Children()) visit(*child);
        };
        for (const Object* root : game->Roots()) visit(*root);
    }

    void Fault(std::string what) {
        if (faults.size() < 5) faults.push_back(what + "\n  " + Report());
    }

    void Note(std::string what) {
        trace.push_back(fmt::format("{:6} {}", frames, what));
        if (trace.size() > 40) trace.pop_front();
    }

    // Acting

    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
    float Uniform(float from, float to) { return std::uniform_real_distribution(from, to)(random); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    Device AnyDevice() { return kDevices[Roll(4)]; }

    void Wait(int count) {
        for (int frame = 0; frame < count && faults.empty(); ++frame) game->Frame();
    }

    /// One thing that a player might do, over a few frames.
    void Act() {
        if (page == "game: Round") return Fly();
        const bool menu = pageObject != nullptr;
        // The longer a page holds, the likelier the player is to look for the way back.
        const float leaving = std::min(0.05f + static_cast<float>(onPage) / 2400.0f, 0.5f);
        const float roll = Uniform(0, 1);
        if (roll < leaving) return Leave();
        if (menu && roll < leaving + 0.5f) return Choose(AnyDevice());
        if (roll < 0.94f) return Noise();
        return Upset();
    }

    /// The pointer's pixel over a control, as laid out in the last frame.
    Vec2 CentreOf(Object& control) { return RectTransform::Of(control).ScreenBounds().Centre(); }

    /// The live controls of the page in front, least used first in the odds.
    Object* SomeControl() {
        std::vector<Object*> controls;
        std::vector<double> weights;
        for (Selectable* each : Use<UserInterface>().Selectables()) {
            if (!each->IsInteractable() || !each->Owner().IsActive()) continue;
            if (pageObject && !IsUnder(&each->Owner(), *pageObject)) continue;
            controls.push_back(&each->Owner());
            const int uses = used[PathOf(each->Owner())];
            weights.push_back(1.0 / ((1 + uses) * (1 + uses)));
        }
        if (controls.empty()) return nullptr;
        return controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
    }

    /// Works a control with one device: points at it and clicks or taps it, or moves the selection to it
    /// and submits.
    void Work(Object& control, Device device, std::string_view why) {
        const std::string path = PathOf(control);
        ++used[path];
        Note(fmt::format("{} {} with the {}", why, path, NameOf(device)));
        const Ref<Object> target = &control;
        switch (device) {
            case Device::Mouse:
                game->PointAt(CentreOf(control));
                Wait(1 + Roll(3));
                game->Mouse(MouseButton::Left, true);
                Wait(1 + Roll(3));
                game->Mouse(MouseButton::Left, false);
                Wait(2);
                return;
            case Device::Touch: {
                const Vec2 at = CentreOf(control);
                game->Finger(0, at, true);
                Wait(Roll(3));  // a tap shorter than a frame counts too
                game->Finger(0, at, false);
                Wait(2);
                return;
            }
            default:
                for (int step = 0; step < 24 && target && faults.empty(); ++step) {
                    const EventSystem* events = EventSystem::Current();
                    Object* selected = events ? events->CurrentSelected() : nullptr;
                    if (selected == target.Get()) {
                        Press(device == Device::Keyboard ? "Return" : "south");
                        return;
                    }
                    Vec2 direction{0, -1};
                    if (selected && selected->IsActive() && selected->Get<RectTransform>()) {
                        const Vec2 apart = CentreOf(*target) - CentreOf(*selected);
                        direction = std::abs(apart.x) > std::abs(apart.y) ? Vec2{apart.x > 0 ? 1 : -1, 0}
                                                                          : Vec2{0, apart.y > 0 ? 1 : -1};
                        // Where the straight way is walled, the other axis may lead round.
                        if (step >= 12)
                            direction = Vec2{direction.y, direction.x} * (step % 2 ? 1.0f : -1.0f);
                    }
                    Step(device, direction);
                }
                Note(fmt::format("could not move the selection to {}", path));
                return;
        }
    }

    /// One step of the selection with the arrows, the pad or the stick.
    void Step(Device device, Vec2 direction) {
        if (device == Device::Keyboard) {
            const Key key = direction.y < 0   ? Key::Down
                            : direction.y > 0 ? Key::Up
                            : direction.x > 0 ? Key::Right
                                              : Key::Left;
            game->Key(key, true);
            Wait(2 + Roll(3));
            game->Key(key, false);
        } else {
            game->Pad().Stick(direction * Uniform(0.7f, 1));
            Wait(2 + Roll(3));
            game->Pad().Stick({0, 0});
        }
        Wait(2 + Roll(3));
    }

    void Press(std::string_view what) {
        const auto tap = [&](const std::function<void(bool)>& press) {
            press(true);
            Wait(1 + Roll(4));
            press(false);
            Wait(2);
        };
        if (what == "Return") tap([&](bool down) { game->Key(Key::Return, down); });
        if (what == "Escape") tap([&](bool down) { game->Key(Key::Escape, down); });
        if (what == "Space") tap([&](bool down) { game->Key(Key::Space, down); });
        if (what == "south") tap([&](bool down) { game->Pad().South(down); });
        if (what == "east") tap([&](bool down) { game->Pad().East(down); });
        if (what == "start") tap([&](bool down) { game->Pad().Start(down); });
    }

    void Choose(Device device) {
        if (Object* control = SomeControl()) Work(*control, device, "chose");
    }

    /// Tries the way back from the page in front, and expects to leave it.
    void Leave() {
        const GlobalGameVariables& global = GlobalGameVariables::Instance();
        const Device device = AnyDevice();
        const Attempt begun{"", frames, changes};
        std::string how;
        if (page == "title: Title Canvas/Title Screen") {
            if (onPage < 20) return Wait(5);  // presses in the first moment are not seen
            how = fmt::format("starting with the {}", NameOf(device));
            Note(how);
            if (device == Device::Keyboard) Press(Chance(0.5f) ? "Space" : "Return");
            if (device == Device::Gamepad) Press("south");
            if (device == Device::Mouse) {
                game->Mouse(MouseButton::Left, true);
                Wait(2);
                game->Mouse(MouseButton::Left, false);
            }
            if (device == Device::Touch) {
                const Vec2 at{Uniform(0, 1280), Uniform(0, 720)};
                game->Finger(1, at, true);
                game->Finger(1, at, false);
            }
        } else if (page == "game: Round") {
            if (!global.GameCanBePaused->value || global.PlayerIsDead->value) return;
            const bool keys = Chance(0.5f);
            how = keys ? "pausing with Escape" : "pausing with Start";
            Note(how);
            Press(keys ? "Escape" : "start");
        } else if (pageObject) {
            const std::string path = PathOf(*pageObject);
            Object* way = BackButton();
            for (const auto& [pagePath, exit] : kExits) {
                if (path == pagePath) way = exit.empty() ? pageObject->Find("Holder/Panel/Play") : nullptr;
            }
            if (path == "Interface/Pause") {
                how = "resuming";
                Note(how);
                if (Chance(0.5f))
                    Press(Chance(0.5f) ? "Escape" : "start");
                else
                    Work(*pageObject->Find("Holder/Panel/Resume"), device, "resumed with");
            } else if (path == "Interface/End Of Round") {
                constexpr std::array ways{"Retry", "ChangeLoadout", "MainMenu"};
                how = fmt::format("leaving the end of the round with the {}", NameOf(device));
                Work(*pageObject->Find(fmt::format("Holder/Panel/{}", ways[Roll(3)])), device, "left with");
            } else if (way && (device == Device::Mouse || device == Device::Touch || Chance(0.5f))) {
                how = fmt::format("going back with the {}", NameOf(device));
                Work(*way, device, "went back with");
            } else if (way && way->Get<UIButtonCustom>()) {
                how = fmt::format("cancelling with the {}", NameOf(device));
                Note(how);
                Press(device == Device::Keyboard ? "Escape" : "east");
            } else {
                return Choose(device);
            }
        } else {
            return Noise();
        }
        if (!attempt && changes == begun.changes) attempt = Attempt{how, begun.frame, begun.changes};
    }

    /// Anything at all, on any device.
    void Noise() {
        const int kind = Roll(9);
        if (kind == 0) {  // a key, perhaps held
            constexpr std::array keys{
                Key::Up, Key::Down, Key::Left, Key::Right, Key::Return, Key::Escape, Key::Space,     Key::W,
                Key::A,  Key::S,    Key::D,    Key::J,     Key::K,      Key::Tab,    Key::Backspace, Key::F1};
            const Key key = keys[Roll(keys.size())];
            Note(fmt::format("key {}", static_cast<int>(key)));
            game->Key(key, true);
            Wait(Roll(20));
            game->Key(key, false);
        } else if (kind == 1) {  // the mouse wanders
            Note("the mouse wanders");
            for (int step = Roll(6); step >= 0; --step) {
                game->MoveMouse({Uniform(-80, 80), Uniform(-80, 80)});
                Wait(1);
            }
        } else if (kind == 2) {  // a click anywhere
            const MouseButton button = Chance(0.8f) ? MouseButton::Left : MouseButton::Right;
            Note("a click anywhere");
            game->PointAt({Uniform(0, 1280), Uniform(0, 720)});
            Wait(1);
            game->Mouse(button, true);
            Wait(Roll(6));
            game->Mouse(button, false);
        } else if (kind == 3) {  // a gamepad button
            const int button = Roll(6);
            Note(fmt::format("gamepad button {}", button));
            VirtualPad& pad = game->Pad();
            const auto press = [&](bool down) {
                if (button == 0) pad.South(down);
                if (button == 1) pad.East(down);
                if (button == 2) pad.West(down);
                if (button == 3) pad.North(down);
                if (button == 4) pad.Start(down);
                if (button == 5) pad.LeftTrigger(down ? 1 : 0);
            };
            press(true);
            Wait(Roll(12));
            press(false);
        } else if (kind == 4) {  // the stick, any way and any distance, idle ones included
            const float angle = Uniform(0, 6.2832f);
            const float reach = Uniform(0, 1);
            Note(fmt::format("stick at {:.2f} by {:.2f}", angle, reach));
            game->Pad().Stick(Vec2{std::cos(angle), std::sin(angle)} * reach);
            Wait(Roll(40));
            game->Pad().Stick({0, 0});
        } else if (kind == 5) {  // a finger taps or drags anywhere
            Vec2 at{Uniform(0, 1280), Uniform(0, 720)};
            Note("a finger somewhere");
            game->Finger(2, at, true);
            for (int step = Roll(8); step > 0; --step) {
                Wait(1);
                at += Vec2{Uniform(-40, 40), Uniform(-40, 40)};
                game->Finger(2, at, true);
            }
            game->Finger(2, at, false);
        } else if (kind == 6) {  // two fingers at once
            Note("two fingers");
            const Vec2 one{Uniform(0, 1280), Uniform(0, 720)};
            const Vec2 two{Uniform(0, 1280), Uniform(0, 720)};
            game->Finger(3, one, true);
            game->Finger(4, two, true);
            Wait(Roll(10));
            game->Finger(3, one, false);
            game->Finger(4, two, false);
        } else if (kind == 7) {  // a step of the selection
            Note("arrows");
            Step(Chance(0.5f) ? Device::Keyboard : Device::Gamepad,
                 std::array{Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}[Roll(4)]);
        } else {
            Wait(1 + Roll(30));
        }
        Wait(1);
    }

    /// The gamepad goes or comes, or the window loses its focus for a moment.
    void Upset() {
        if (Chance(0.5f)) {
            Note("the window loses its focus");
            game->Key(Key::Right, true);
            game->Focus(false);
            Wait(Roll(20));
            game->Focus(true);
            game->Key(Key::Right, false);
        } else if (Chance(0.5f)) {
            Note("the gamepad is pulled out");
            game->UnplugPad();
        } else {
            Note("the gamepad is plugged in");
            game->Pad();
        }
        Wait(2);
    }

    /// A stretch of flying: wild, or straight at the nearest enemy with the guns blazing, so that rounds end.
    void Fly() {
        const GlobalGameVariables& global = GlobalGameVariables::Instance();
        const float roll = Uniform(0, 1);
        // Once a round has been seen to its end, rounds are left sooner, for the pages beyond them.
        const bool ended = seen.contains("game: Interface/End Of Round");
        if (roll < (ended ? 0.1f : 0.04f)) return Leave();
        if (roll < (ended ? 0.16f : 0.1f)) return Noise();
        if (roll < (ended ? 0.18f : 0.12f)) return Upset();
        const int length = 10 + Roll(60);
        const bool pad = Chance(0.6f);
        const bool fire = Chance(0.8f);
        const bool thrust = Chance(0.6f);
        const bool ability = Chance(0.15f);
        const bool ram = Chance(0.6f);
        Note(fmt::format("flies {} frames with the {}{}{}{}{}", length, pad ? "gamepad" : "keyboard",
                         fire ? ", firing" : "", thrust ? ", thrusting" : "", ability ? ", ability" : "",
                         ram ? ", at the enemy" : ""));
        Vec2 aim{Uniform(-1, 1), Uniform(-1, 1)};
        Key held = Key::W;
        for (int frame = 0; frame < length && faults.empty(); ++frame) {
            if (ram) {
                if (const Sighting* enemy = sight.Nearest(Seen::Enemy)) {
                    const Vec3 way = enemy->position - sight.shipPosition;
                    if (glm::length(way) > 0.01f) aim = glm::normalize(Vec2(way));
                }
            }
            if (pad) {
                VirtualPad& gamepad = game->Pad();
                gamepad.Stick(aim);
                gamepad.West(fire);
                gamepad.RightTrigger(thrust ? 1 : 0);
                gamepad.East(ability && frame < 3);
            } else {
                const Key key = std::abs(aim.x) > std::abs(aim.y) ? (aim.x > 0 ? Key::D : Key::A)
                                                                  : (aim.y > 0 ? Key::W : Key::S);
                if (key != held || frame == 0) {
                    game->Key(held, false);
                    game->Key(key, true);
                    held = key;
                }
                if (frame == 0) {
                    game->Key(Key::J, fire);
                    game->Key(Key::Space, thrust);
                    game->Key(Key::K, ability);
                }
                if (frame == 3) game->Key(Key::K, false);
            }
            Wait(1);
            if (global.PlayerIsDead->value) break;
        }
        if (pad) {
            game->Pad().Release();
        } else {
            for (const Key key : {held, Key::J, Key::Space, Key::K}) game->Key(key, false);
        }
        Wait(1);
    }

    static constexpr int kSettle = 30;              ///< Frames a page has to select its first control.
    static constexpr int kPatience = 360;           ///< Frames in which a way back must have led away.
    static constexpr int kLongestPage = 60 * 60;    ///< Frames on one menu page that count as stuck,
    static constexpr int kLongestRound = 60 * 240;  ///< and in one round.

    struct Attempt {
        std::string how;
        int frame = 0;
        int changes = 0;
    };

    int seed;
    bool tutorialDone;
    std::mt19937 random;
    std::unique_ptr<PlayWorld> game;
    Sight sight;

    std::vector<Ref<Object>> pages;
    std::string pagesOf;  ///< The scene whose pages those are.
    std::string page;
    Object* pageObject = nullptr;
    int onPage = 0;
    int changes = 0;
    bool checked = false;
    std::optional<Attempt> attempt;
    std::map<std::string, int> used;
    std::deque<std::string> trace;
};

TEST(RandomInput, EveryPageKeepsAChoiceAndAWayBackAndNothingGoesWrong) {
    const int first = EnvironmentNumber("TARNWICK_RANDOM_SEED", 1);
    const int seeds = EnvironmentNumber("TARNWICK_RANDOM_SEEDS", 5);
    const int frames = EnvironmentNumber("TARNWICK_RANDOM_FRAMES", 5000);
    std::set<std::string> seen;
    for (int seed = first; seed < first + seeds; ++seed) {
        RandomPlayer player(seed, seed % 3 != 0);
        // The last seed plays on, up to three times as long, until the seeds between them have seen it all.
        player.Run(frames, seed == first + seeds - 1 ? 3 * frames : frames, seen);
        for (const std::string& fault : player.faults) ADD_FAILURE() << fault;
        seen.insert(player.seen.begin(), player.seen.end());
        std::string visits;
        for (const auto& [page, count] : player.visits) visits += fmt::format("\n  {:4} {}", count, page);
        std::cout << fmt::format("seed {}: {} frames, {} rounds; pages:{}\n", seed, player.frames,
                                 player.rounds, visits);
    }
    std::vector<std::string> unseen;
    std::ranges::set_difference(kEveryPage, seen, std::back_inserter(unseen));
    EXPECT_TRUE(unseen.empty()) << "never came to " << fmt::format("{}", fmt::join(unseen, ", "));
}

}  // namespace
}  // namespace Tarnwick
