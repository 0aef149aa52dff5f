/*
 * Runs the settings pages for graphics, resolution, sound and language. A switch changes the
 * shared preferences first, then the screen or an event takes the change on and the label is
 * rewritten. The resolution page lays out one button per display size; a pressed button stores its
 * size and hands it to UIMenuGraphics, whose current size the page later reads to find the button
 * to select. The resolution and language pages share one routine that waits for the page before
 * moving the selection.
 */
#include "game/interface/settings/ui_menu_graphics.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_event.h"
#include "game/framework/game_platforms.h"
#include "game/framework/save/player_preferences.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "game/interface/settings/settings_manager.h"

namespace Tarnwick {
namespace {

PlayerPreferences& Prefs() {
    return PlayerPrefsHandler::Instance().playerPrefs;
}

bool OnPhone() {
    // Instance() is asked for only once the content is known to hold a GamePlatforms; without one
    // the game counts as not on a phone.
    if (TheWorld().GetContent().FindAll<GamePlatforms>().empty()) return false;
    const platforms platform = GamePlatforms::Instance().currentPlatform;
    return platform == platforms::Android || platform == platforms::IOS ||
           platform == platforms::EpicAndroid || platform == platforms::EpicIOS;
}

// A page may leave a label out, so a null text is passed over.
void Show(Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

std::string SizeText(int width, int height) {
    return fmt::format("{0} x {1}", width, height);
}

/// A page selects its first button when it opens, once it has sized itself; this selects another after that.
Routine SelectOnceThePageHasChosen(const ModularUIMenu* page, std::function<Object*()> chosen) {
    // Waits at least one frame even for a page that is already set up, and exactly one where there
    // is no page. Selecting earlier would let the page's own first choice replace this one.
    do {
        co_await NextFrame();
    } while (page && (!page->isSetup || page->coroutineIsRunning));
    // Asked only now, so the answer reflects the state after the wait. The function is held by
    // value because the routine outlives the call that passed it in. A null answer leaves the
    // page's selection alone.
    Object* object = chosen();
    if (object && EventSystem::Current()) EventSystem::Current()->SetSelected(object);
}

}  // namespace

// Copies the window's actual mode and size into the settings, the reverse of applying them.
// Without a window the settings stay as they are.
void TakeWindowMode(PlayerPreferences& settings) {
    const Screen& screen = Use<Screen>();
    if (!screen.HasWindow()) return;
    settings.fullscreenEnabled = screen.IsFullScreen();
    settings.screenWidth = TheWorld().screenSize.x;
    settings.screenHeight = TheWorld().screenSize.y;
}

void ResolutionItem::Describe(Type<ResolutionItem>& type) {
    type.Field("width", &ResolutionItem::width).Field("height", &ResolutionItem::height);
}

void UIMenuGraphics::Describe(Type<UIMenuGraphics>& type) {
    type.Field("toggleVSYNC", &UIMenuGraphics::toggleVSYNC, Raises)
        .Field("textVSYNC", &UIMenuGraphics::textVSYNC)
        .Field("toggleFullscreen", &UIMenuGraphics::toggleFullscreen, Raises)
        .Field("textFullscreen", &UIMenuGraphics::textFullscreen)
        .Field("resolutions", &UIMenuGraphics::resolutions)
        .Field("textResolutions", &UIMenuGraphics::textResolutions)
        .Field("timeBetween", &UIMenuGraphics::timeBetween)
        .Operation("ApplyGraphics", &UIMenuGraphics::ApplyGraphics,
                   MayBeWired("a response that applies the graphics settings"))
        .Operation("ChangeResolution", &UIMenuGraphics::ChangeResolution,
                   Wired("the graphics page's resolution control"))
        .Operation("UpdateResolution", &UIMenuGraphics::UpdateResolution,
                   MayBeWired("a response that shows the chosen resolution"))
        .Operation("ResolutionUp", &UIMenuGraphics::ResolutionUp,
                   MayBeWired("a response that steps the resolution up"))
        .Operation("SetFullscreen", &UIMenuGraphics::SetFullscreen,
                   MayBeWired("a response that sets fullscreen"))
        .Operation("ToggleFullscreen", &UIMenuGraphics::ToggleFullscreen,
                   Wired("the graphics page's Fullscreen switch"))
        .Operation("SetVSYNC", &UIMenuGraphics::SetVSYNC, MayBeWired("a response that sets vsync"))
        .Operation("ToggleVSYNC", &UIMenuGraphics::ToggleVSYNC, Wired("the graphics page's VSync switch"))
        .Operation("ResolutionIsSelected", &UIMenuGraphics::ResolutionIsSelected,
                   MayBeWired("a response that marks the resolution control as selected"));
}

void UIMenuGraphics::OnCreate() {
    player = &Use<Input>().Player(0);
    // The list and the current size must be ready before OnStart, which applies that size to the
    // screen.
    TakeResolutions(Use<Screen>().Resolutions(), TheWorld().screenSize);
}

void UIMenuGraphics::TakeResolutions(const std::vector<IVec2>& display, IVec2 current) {
    // With no sizes reported, the present one becomes the whole list, so it is never empty and the
    // indexing below is valid.
    availableResolutions = display.empty() ? std::vector{current} : display;
    for (const IVec2 size : availableResolutions) resolutions.emplace_back(size.x, size.y);
    Log::Info("Current Res: {0} x {1}", current.x, current.y);
    // The last entry stands unless the present size is found. With 1280 x 720, 1920 x 1080 and
    // 2560 x 1440 listed, a screen of 1920 x 1080 gives index 1, and one of 1000 x 700 gives index
    // 2.
    currentResolutionNum = static_cast<int>(resolutions.size()) - 1;
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        if (resolutions[i].width == current.x && resolutions[i].height == current.y) {
            currentResolutionNum = static_cast<int>(i);
            break;
        }
    }
    currentResolution = resolutions[currentResolutionNum];
    fullscreenResolution = resolutions.back();
}

void UIMenuGraphics::OnStart() {
    // This returns early on a phone, so the label is written separately afterwards.
    ApplyGraphics();
    ShowResolution();
}

void UIMenuGraphics::OnEnable() {
    ShowResolution();
}

void UIMenuGraphics::ShowResolution() {
    Show(textResolutions.Get(), SizeText(currentResolution.width, currentResolution.height));
}

void UIMenuGraphics::ApplyGraphics() {
    if (OnPhone()) return;
    SetVSYNC();
    // This already passes the fullscreen preference to the screen; SetFullscreen is still needed
    // for the switch's label.
    SetResolution(currentResolution.width, currentResolution.height);
    SetFullscreen();
}

// Turns a held axis into repeated steps, so it relies on being called again while the control is
// in use. With timeBetween at 0.3, a push at 10.0 steps at once, calls before 10.3 do nothing, and
// the next one steps again. Values from -0.1 to 0.1 count as released, as does a missing player.
// Swinging straight to the other side without a call in that range still waits for the next time.
void UIMenuGraphics::ChangeResolution() {
    const float axis = player ? player->Axis("UIHorizontal") : 0;
    int direction = 0;
    if (axis > 0.1f) direction = 1;
    if (axis < -0.1f) direction = -1;
    if (direction == 0) {
        axisDown = false;
        return;
    }
    const float now = static_cast<float>(Time().Now());
    if (!axisDown) {
        axisDown = true;
        UpdateResolution(direction);
        nextTime = now + timeBetween;
    } else if (now >= nextTime) {
        nextTime = now + timeBetween;
        UpdateResolution(direction);
    }
}

// Moves only the choice and its label; the screen changes when ApplyGraphics runs. Stepping past
// an end wraps round: of three entries, 2 plus 1 becomes 0, and 0 minus 1 becomes 2.
void UIMenuGraphics::UpdateResolution(int direction) {
    Log::Info("Changing resolution");
    const int last = static_cast<int>(resolutions.size()) - 1;
    currentResolutionNum += direction;
    if (currentResolutionNum < 0) currentResolutionNum = last;
    if (currentResolutionNum > last) currentResolutionNum = 0;
    currentResolution = resolutions[currentResolutionNum];
    lastWindowedResolution = currentResolution;
    ShowResolution();
}

void UIMenuGraphics::ResolutionUp() {
    Log::Info("Changing resolution down");
    // Stops at the last entry instead of wrapping. The zero step that follows moves nothing and
    // only takes over the entry and its label.
    currentResolutionNum = std::min(currentResolutionNum + 1, static_cast<int>(resolutions.size()) - 1);
    UpdateResolution(0);
}

void UIMenuGraphics::SetResolution(int width, int height) {
    // A size that the list holds already becomes the current entry; written over the current one, as
    // stepping may have left it on another size, it would take that size out of the list.
    const auto listed = std::ranges::find_if(resolutions, [&](const ResolutionItem& each) {
        return each.width == width && each.height == height;
    });
    if (listed != resolutions.end()) {
        // The index follows the size, so the next step starts from here: after choosing the size
        // at index 1, a step up reaches index 2 wherever the index stood before.
        currentResolutionNum = static_cast<int>(listed - resolutions.begin());
    } else if (!resolutions.empty()) {
        // A size the list lacks takes the current entry's place, so the list keeps its length and
        // the index stays valid.
        resolutions[currentResolutionNum] = {width, height};
    }
    currentResolution = {width, height};
    Use<Screen>().SetResolution({width, height}, Prefs().fullscreenEnabled);
    ShowResolution();
}

void UIMenuGraphics::SetFullscreen() {
    const bool on = Prefs().fullscreenEnabled;
    Use<Screen>().SetFullScreen(on);
    Show(textFullscreen.Get(), OnOffText(on));
}

void UIMenuGraphics::ToggleFullscreen() {
    // The preference has to change first, because SetFullscreen takes its value from there.
    // ToggleVSYNC works in the same way.
    Prefs().fullscreenEnabled = !Prefs().fullscreenEnabled;
    SetFullscreen();
}

// Vertical sync follows the settings' switch, which the page's control flips.
void UIMenuGraphics::SetVSYNC() {
    const bool on = Prefs().vsyncEnabled;
    Use<Screen>().SetVSync(on);
    Show(textVSYNC.Get(), OnOffText(on));
}

void UIMenuGraphics::ToggleVSYNC() {
    Prefs().vsyncEnabled = !Prefs().vsyncEnabled;
    SetVSYNC();
}

void UIButtonResolution::Describe(Type<UIButtonResolution>& type) {
    type.Field("navigation", &UIButtonResolution::navigation)
        .Field("button", &UIButtonResolution::button)
        .Field("backButton", &UIButtonResolution::backButton)
        .Field("text", &UIButtonResolution::text)
        .Field("uiMenuGraphics", &UIButtonResolution::uiMenuGraphics)
        .Operation("SetResolution", &UIButtonResolution::SetResolution,
                   Wired("the resolution page's buttons"))
        .Operation("SetNavigation", &UIButtonResolution::SetNavigation);
}

void UIButtonResolution::AssignResolution(int x, int y) {
    if (!text) text = Owner().GetInChildren<Text>();
    // Whole numbers of this size are exact as floats, so the page can compare sizes with == and
    // SetResolution can cast them back without loss.
    _resolution = {static_cast<float>(x), static_cast<float>(y)};
    Show(text.Get(), SizeText(x, y));
}

void UIButtonResolution::SetResolution() {
    PlayerPreferences& prefs = Prefs();
    prefs.screenWidth = static_cast<int>(_resolution.x);
    prefs.screenHeight = static_cast<int>(_resolution.y);
    Use<Screen>().SetResolution({prefs.screenWidth, prefs.screenHeight}, prefs.fullscreenEnabled);
    // The screen already has the size, so a button without the graphics page still works. This
    // call brings that page's list, index and label into step.
    if (uiMenuGraphics) uiMenuGraphics->SetResolution(prefs.screenWidth, prefs.screenHeight);
}

// Joins this component's wished neighbours with the navigation the button already has. Up and down
// lead to the back button when the neighbour is missing or hidden, so the player can always be led
// on to it from the edge of the grid; left and right then keep their former target. It reads which
// neighbours are active, so the grid must be switched on first.
void UIButtonResolution::SetNavigation() {
    Button* own = Owner().Get<Button>();
    if (!own) return;
    Navigation built = own->navigation;
    built.mode = NavigationMode::Explicit;
    if (!text) text = Owner().GetInChildren<Text>();
    const auto live = [](const Ref<Button>& neighbour) { return neighbour && neighbour->Owner().IsActive(); };
    built.selectOnUp = live(navigation.selectOnUp) ? navigation.selectOnUp.Get() : backButton.Get();
    built.selectOnDown = live(navigation.selectOnDown) ? navigation.selectOnDown.Get() : backButton.Get();
    if (live(navigation.selectOnLeft)) built.selectOnLeft = navigation.selectOnLeft.Get();
    if (live(navigation.selectOnRight)) built.selectOnRight = navigation.selectOnRight.Get();
    own->navigation = built;
}

void UIMenuResolution::Describe(Type<UIMenuResolution>& type) {
    type.Field("menuItems", &UIMenuResolution::menuItems)
        .Field("resGameObjects", &UIMenuResolution::resGameObjects)
        .Field("columns", &UIMenuResolution::columns)
        .Field("uiMenuGraphics", &UIMenuResolution::uiMenuGraphics);
}

void UIMenuResolution::OnStart() {
    std::vector<IVec2> display = Use<Screen>().Resolutions();
    // A display that reports no sizes still gets one button, for the present size.
    if (display.empty()) display.push_back(TheWorld().screenSize);
    BuildGrid(display);
    StartRoutine(SelectCurrentSize());
}

void UIMenuResolution::OnEnable() {
    // Before OnStart has built the grid there is nothing to select, and OnStart starts the routine
    // itself; this serves later openings.
    if (!availableResolutions.empty()) StartRoutine(SelectCurrentSize());
}

Routine UIMenuResolution::SelectCurrentSize() {
    return SelectOnceThePageHasChosen(Owner().Get<ModularUIMenu>(), [this]() -> Object* {
        if (!uiMenuGraphics) return nullptr;
        const Vec2 current{static_cast<float>(uiMenuGraphics->currentResolution.width),
                           static_cast<float>(uiMenuGraphics->currentResolution.height)};
        for (const Ref<Object>& object : resGameObjects) {
            // A hidden button is not a valid target for the selection, even if its size matches.
            if (!object || !object->IsActive()) continue;
            const UIButtonResolution* button = object->Get<UIButtonResolution>();
            if (button && button->_resolution == current) return object.Get();
        }
        // No button has the current size, so the page's own first choice stands.
        return nullptr;
    });
}

// Drops a size only when it equals the one just before it: 800 x 600, 800 x 600, 1024 x 768, 800 x
// 600 becomes three entries, with 800 x 600 at both ends. Equal sizes must therefore be adjacent
// to merge.
std::vector<IVec2> UIMenuResolution::Condense(const std::vector<IVec2>& display) {
    std::vector<IVec2> kept;
    IVec2 last{0, 0};
    for (const IVec2 size : display) {
        if (size.x != last.x || size.y != last.y) {
            kept.push_back(size);
            last = size;
        }
    }
    return kept;
}

void UIMenuResolution::BuildGrid(const std::vector<IVec2>& display) {
    availableResolutions = display;
    availableResolutionsCondensed = Condense(display);
    const std::size_t count = availableResolutionsCondensed.size();
    const auto hide = [this](std::size_t column) {
        if (column < columns.size() && columns[column]) columns[column]->SetActive(false);
    };
    // Columns are counted from 0, and column 0 stays. With 25 sizes only column 3 is hidden; with
    // 8, columns 3, 2 and 1 are. A page with fewer columns is allowed, as hide checks the index.
    if (count < 30) hide(3);
    if (count < 20) hide(2);
    if (count < 10) hide(1);
    // Stops at the shorter of the two lists: sizes beyond the last button are left out, and
    // buttons beyond the last size keep the state they had.
    for (std::size_t i = 0; i < count && i < resGameObjects.size(); ++i) {
        if (!resGameObjects[i]) continue;
        resGameObjects[i]->SetActive(true);
        if (UIButtonResolution* button = resGameObjects[i]->Get<UIButtonResolution>()) {
            button->AssignResolution(availableResolutionsCondensed[i].x, availableResolutionsCondensed[i].y);
            button->uiMenuGraphics = uiMenuGraphics;
        }
    }
    // A second pass, because SetNavigation looks at whether neighbours are active. Done in the
    // loop above, it would take buttons not yet switched on for hidden ones and lead to the back
    // button instead.
    for (const Ref<Object>& object : resGameObjects) {
        if (!object || !object->IsActive()) continue;
        if (UIButtonResolution* button = object->Get<UIButtonResolution>()) button->SetNavigation();
    }
}

void UIMenuAudio::Describe(Type<UIMenuAudio>& type) {
    type.Field("toggleMusicOn", &UIMenuAudio::toggleMusicOn, Raises)
        .Field("toggleMusicOff", &UIMenuAudio::toggleMusicOff, Raises)
        .Field("musicText", &UIMenuAudio::musicText)
        .Field("toggleSFXOn", &UIMenuAudio::toggleSFXOn, Raises)
        .Field("toggleSFXOff", &UIMenuAudio::toggleSFXOff, Raises)
        .Field("sfxText", &UIMenuAudio::sfxText)
        .Operation("ToggleMusicButton", &UIMenuAudio::ToggleMusicButton,
                   Wired("the audio page's Music switch"))
        .Operation("ToggleSFXButton", &UIMenuAudio::ToggleSFXButton, Wired("the audio page's Sound switch"))
        .Operation("ToggleMusicOn", &UIMenuAudio::ToggleMusicOn)
        .Operation("ToggleMusicOff", &UIMenuAudio::ToggleMusicOff)
        .Operation("ToggleSFXOn", &UIMenuAudio::ToggleSFXOn)
        .Operation("ToggleSFXOff", &UIMenuAudio::ToggleSFXOff);
}

// Only writes the labels from the preferences; it raises no event and changes no setting.
void UIMenuAudio::SetMusicAndSFX() {
    Show(musicText.Get(), OnOffText(Prefs().musicOn));
    Show(sfxText.Get(), OnOffText(Prefs().sfxOn));
}

void UIMenuAudio::ToggleMusicButton() {
    if (Prefs().musicOn) {
        ToggleMusicOff();
    } else {
        ToggleMusicOn();
    }
}

void UIMenuAudio::ToggleSFXButton() {
    if (Prefs().sfxOn) {
        ToggleSFXOff();
    } else {
        ToggleSFXOn();
    }
}

// Despite the name this sets rather than flips, so a repeated call raises the event again. The
// preference is written before the event, so a listener that reads it finds the new value. The
// sound itself is left to the listeners; the other three functions below follow the same order.
void UIMenuAudio::ToggleMusicOff() {
    Prefs().musicOn = false;
    Show(musicText.Get(), OnOffText(false));
    if (toggleMusicOff) toggleMusicOff->Raise();
}

void UIMenuAudio::ToggleMusicOn() {
    Prefs().musicOn = true;
    Show(musicText.Get(), OnOffText(true));
    if (toggleMusicOn) toggleMusicOn->Raise();
}

void UIMenuAudio::ToggleSFXOff() {
    Prefs().sfxOn = false;
    Show(sfxText.Get(), OnOffText(false));
    if (toggleSFXOff) toggleSFXOff->Raise();
}

void UIMenuAudio::ToggleSFXOn() {
    Prefs().sfxOn = true;
    Show(sfxText.Get(), OnOffText(true));
    if (toggleSFXOn) toggleSFXOn->Raise();
}

void UIMenuLanguage::LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Field("language", &LanguageButton::language).Field("button", &LanguageButton::button);
}

void UIMenuLanguage::Describe(Type<UIMenuLanguage>& type) {
    type.Field("languages", &UIMenuLanguage::languages);
}

void UIMenuLanguage::OnEnable() {
    StartRoutine(SelectOnceThePageHasChosen(Owner().Get<ModularUIMenu>(), [this]() -> Object* {
        const std::string& current = Use<Localisation>().CurrentLanguage();
        for (const LanguageButton& entry : languages) {
            // The entry's language must match the current one exactly, and its button must be
            // showing; otherwise the page's own choice stays.
            if (entry.language == current && entry.button && entry.button->IsActive())
                return entry.button.Get();
        }
        return nullptr;
    }));
}

void UIButtonLanguage::Describe(Type<UIButtonLanguage>& type) {
    type.Field("updateLanguageEvent", &UIButtonLanguage::updateLanguageEvent, Raises)
        .Operation("ChangeLanguage", &UIButtonLanguage::ChangeLanguage, Wired("the language page's buttons"));
}

void UIButtonLanguage::ChangeLanguage(const std::string& language) {
    Localisation& localisation = Use<Localisation>();
    // An unknown language changes nothing and raises no event.
    if (!localisation.HasLanguage(language)) return;
    localisation.SetLanguage(language);
    // Raised after the language is set, so that listeners fetching their texts get the new one.
    // Choosing the current language again raises it too.
    if (updateLanguageEvent) updateLanguageEvent->Raise();
}

}  // namespace Tarnwick
