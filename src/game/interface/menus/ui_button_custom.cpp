/*
 * Turns pointer, click and cancel input into selection, sounds, events and page changes, for text
 * buttons and picture buttons. A pointer only asks the event system for the selection; OnSelect
 * then does the visible work, moving the page's selector for a text button and showing a border
 * for a picture button. Clicks reach ButtonPressed and the confirmation sound through listeners
 * held while the button is enabled, whereas opening a page is a separate operation. A text button
 * relies on its ModularUIMenu, which hands it the selector and its group, and runs that page's
 * selector move as a routine of its own.
 */
#include "game/interface/menus/ui_button_custom.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/framework/actions/game_action.h"
#include "game/framework/events/game_event.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/records/language_fonts.h"
#include "game/framework/records/themes.h"
#include "game/interface/menus/modular_ui_menu.h"
#include "game/presentation/audio/audio_list.h"

namespace Tarnwick {
namespace {

/// A finger, or a mouse that moved onto the button. A page that opens under a mouse at rest keeps the
/// selection that it gives itself, so Enter does what the highlighted button says.
bool PointerCameOnto() {
    const Input& input = Use<Input>();
    return input.mouseIsFinger || !input.Touches().empty() || input.Mouse().delta != Vec2{0};
}

// The object is looked up by name, and the result is null when it or its component is missing, so
// users of the stored pointer test it first.
EventSystem* FindEventSystem() {
    Object* found = TheWorld().Find("EventSystem");
    return found ? found->Get<EventSystem>() : nullptr;
}

void SwitchAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

// Accepts a null sound, so callers can pass on the result of SharedSound unchecked and a missing
// sound is simply silence.
void PlayAt(AudioObject* sound, const Object& object) {
    if (sound) sound->PlaySingle(object);
}

// The argument is a pointer to a member, so SharedSound(&AudioList::UIHover) reads the UIHover
// entry of the shared list. Instance() is reached only once the content is known to hold an
// AudioList.
AudioObject* SharedSound(Ref<AudioObject> AudioList::*which) {
    const std::vector<AudioList*> lists = TheWorld().GetContent().FindAll<AudioList>();
    return lists.empty() ? nullptr : (AudioList::Instance().*which).Get();
}

// The selector, menu and modularUIMenu members are not listed, because the page fills them in
// during its set-up. ButtonPressed is hooked to the click in OnEnable, while OnButtonDownOpenMenu
// has to be wired from outside.
void UIButtonCustom::Describe(Type<UIButtonCustom>& type) {
    type.Field("fontRegular", &UIButtonCustom::fontRegular)
        .Field("fontBold", &UIButtonCustom::fontBold)
        .Field("isText", &UIButtonCustom::isText)
        .Field("text", &UIButtonCustom::text)
        .Field("selectedColor", &UIButtonCustom::selectedColor)
        .Field("deselectedColor", &UIButtonCustom::deselectedColor)
        .Field("touchArea", &UIButtonCustom::touchArea)
        .Field("menuAbove", &UIButtonCustom::menuAbove)
        .Field("buttonText", &UIButtonCustom::buttonText)
        .Field("menuToOpen", &UIButtonCustom::menuToOpen)
        .Field("buttonConfirmedAudio", &UIButtonCustom::buttonConfirmedAudio)
        .Field("gameObjectsToActivate", &UIButtonCustom::gameObjectsToActivate)
        .Field("gameObjectsToDeactivate", &UIButtonCustom::gameObjectsToDeactivate)
        .Field("useAltSelectorImage", &UIButtonCustom::useAltSelectorImage)
        .Field("isBackButton", &UIButtonCustom::isBackButton)
        .Field("gameEvents", &UIButtonCustom::gameEvents, Raises)
        .Field("gameActions", &UIButtonCustom::gameActions)
        .Field("isSelected", &UIButtonCustom::isSelected, Raises)
        .Field("isDeselected", &UIButtonCustom::isDeselected, Raises)
        .Field("buttonToSelect", &UIButtonCustom::buttonToSelect)
        .Field("updateFontAssets", &UIButtonCustom::updateFontAssets)
        .Operation("ButtonPressed", &UIButtonCustom::ButtonPressed)
        .Operation("OnButtonDownOpenMenu", &UIButtonCustom::OnButtonDownOpenMenu,
                   Wired("the buttons that open pages"))
        .Operation("SetButtonToSelect", &UIButtonCustom::SetButtonToSelect,
                   MayBeWired("a response that picks the button to select next"))
        .Operation("SetMenuToOpen", &UIButtonCustom::SetMenuToOpen,
                   MayBeWired("a response that picks the page to open"))
        .Operation("UpdateLanguages", &UIButtonCustom::UpdateLanguages,
                   MayBeWired("the answer to the language change"))
        .FindsObject("EventSystem");
}

void UIButtonCustom::OnCreate() {
    player = &Use<Input>().Player(0);
    eventSystem = FindEventSystem();
}

void UIButtonCustom::OnStart() {
    // The layout is brought up to date first, since the position read next is kept and later used
    // as the selector's target.
    Canvas::UpdateAllNow();
    const Vec2 own = RectTransform::Of(Owner()).anchoredPosition;
    menuItemPositionX = own.x;
    menuItemPositionY = own.y;
    const std::vector<GlobalGameVariables*> globals = TheWorld().GetContent().FindAll<GlobalGameVariables>();
    if (!globals.empty() && globals.front()->touchArea)
        TheWorld().Instantiate(*globals.front()->touchArea, &Owner());
}

// With nothing selected, or no page found, the answer is true, so a lone back button still works.
// Otherwise the page must be an ancestor of the selected object: while a dialog outside this page
// holds the selection, the climb ends without meeting the page and the cancel key is left to the
// dialog.
bool UIButtonCustom::PageIsInFront() {
    const EventSystem* events = eventSystem ? eventSystem.Get() : EventSystem::Current();
    const Object* selected = events ? events->CurrentSelected() : nullptr;
    const ModularUIMenu* page = Page();
    if (!selected || !page) return true;
    for (const Object* above = selected; above; above = above->Parent()) {
        if (above == &page->Owner()) return true;
    }
    return false;
}

void UIButtonCustom::OnFrame() {
    // Of pages shown one over another, only the one that holds the selection goes back.
    if (!isBackButton || !player || !player->Pressed("UICancel") || !PageIsInFront()) return;
    PlayAt(SharedSound(&AudioList::UIBack), Owner());
    // Cancel does not go through ButtonPressed, so gameEvents and gameActions are not run; only
    // the selection and the page change.
    if (buttonToSelect) SetButtonToSelect();
    OnButtonDownOpenMenu();
}

void UIButtonCustom::OnEnable() {
    if (Button* button = Owner().Get<Button>()) {
        button->onClick.Add(this, &UIButtonCustom::ButtonPressed);
        button->onClick.Add(this, &UIButtonCustom::PlayConfirmation);
        // Remembers which Button received the listeners, so that OnDisable takes them off that
        // same one.
        registeredOn = button;
    }
    confirmation =
        buttonConfirmedAudio ? buttonConfirmedAudio.Get() : SharedSound(&AudioList::UIConfirmSmall);
    // The language may have changed while the button was disabled, so the fonts are chosen again
    // on every enabling.
    UpdateLanguages();
}

void UIButtonCustom::OnDisable() {
    if (registeredOn) {
        registeredOn->onClick.Remove(this, &UIButtonCustom::ButtonPressed);
        registeredOn->onClick.Remove(this, &UIButtonCustom::PlayConfirmation);
    }
    // This also ends a selector move that the button is still running.
    StopAllRoutines();
}

void UIButtonCustom::PlayConfirmation() {
    PlayAt(confirmation.Get(), Owner());
}

// Only the selection is requested here; the font, selector and hover sound follow in OnSelect,
// which keyboard and pointer selection share.
void UIButtonCustom::OnPointerEnter() {
    if (eventSystem && PointerCameOnto()) eventSystem->SetSelected(&Owner());
}

void UIButtonCustom::OnSelect() {
    Log::Info("The {} button has been selected.", Owner().name);
    if (isSelected) isSelected->Raise();
    if (isText) setFont(fontBold.Get(), selectedColor.Get(), "selected");

    // Page() also stores what it finds, which lets a button that the page did not collect move the
    // selector.
    if (Page()) {
        MoveSelectorHere();
    } else {
        Log::Error("There's no modular menu ui");
    }
    PlayAt(SharedSound(&AudioList::UIHover), Owner());
}

// Works out the button's place relative to the page's group, to which setSelectorPosition adds the
// group's own height. A button at (10, -20) inside a row at (0, -60) gives (10, -80). If menuAbove
// sits at (0, -30) and is 100 high, its lower edge adds -130 and y becomes -210.
void UIButtonCustom::MoveSelectorHere() {
    if (!Page()) return;
    float x = menuItemPositionX;
    float y = menuItemPositionY;
    Object* parent = Owner().Parent();
    // The stored position is relative to the direct parent, so a parent other than the group adds
    // its own offset. Just one level is added; deeper nesting is not summed.
    if (parent && parent != menu.Get()) {
        const Vec2 offset = RectTransform::Of(*parent).anchoredPosition;
        x += offset.x;
        y += offset.y;
    }
    if (menuAbove) {
        const RectTransform& above = RectTransform::Of(*menuAbove);
        x += above.anchoredPosition.x;
        y += above.anchoredPosition.y - above.sizeDelta.y;
    }
    // A move begun before this button knew its place would end where it thought it was.
    selectorCoroutine.Stop();
    // The routine is the page's but is started on this button, so OnDeselect can stop it through
    // the handle and OnDisable with the button's other routines.
    selectorCoroutine = StartRoutine(modularUIMenu->setSelectorPosition(x, y));
    // The sprite is set on every move, so a plain button selected after one with the alternative
    // image brings the default back.
    if (modularUIMenu->selectorImage) {
        modularUIMenu->selectorImage->SetSprite(useAltSelectorImage
                                                    ? modularUIMenu->selectorSpriteX.Get()
                                                    : modularUIMenu->selectorSpriteDefault.Get());
    }
}

// Looks at the parent, grandparent and great-grandparent, and no higher. A page that is found, or
// was set by the page itself, is kept and ends the search at once; a failed search is repeated on
// the next call.
ModularUIMenu* UIButtonCustom::Page() {
    Object* look = Owner().Parent();
    for (int level = 0; look && level < 3 && !modularUIMenu; ++level, look = look->Parent()) {
        modularUIMenu = look->Get<ModularUIMenu>();
    }
    return modularUIMenu.Get();
}

void UIButtonCustom::OnDeselect() {
    if (isDeselected) isDeselected->Raise();
    if (isText) setFont(fontRegular.Get(), deselectedColor.Get(), "deselected");
    if (modularUIMenu) modularUIMenu->lastSelectedGameObject = &Owner();
    // Stopping here may leave the panel partly nudged. The next move starts from the page's stored
    // rest position, so the offset does not add up.
    selectorCoroutine.Stop();
}

// A null font or colour leaves that part of the look unchanged, and a button without isText
// ignores the call. The Text is looked up in the children on first use and then kept. The state
// argument has no effect on the result.
void UIButtonCustom::setFont(Font* font, ColorData* color, [[maybe_unused]] const std::string& state) {
    if (!isText) return;
    if (!text) text = Owner().GetInChildren<Text>();
    if (!text) return;
    if (font) text->SetFont(font);
    if (color) text->SetColor(color->color);
}

// Both lists are walked as copies, so a listener or action that changes them does not invalidate
// the loop. The selection moves last, after whatever the events and actions have switched on or
// off.
void UIButtonCustom::ButtonPressed() {
    for (const Ref<GameEvent>& event : std::vector(gameEvents)) {
        if (event) event->Raise();
    }
    for (const Ref<GameAction>& action : std::vector(gameActions)) {
        if (action) action->PerformAction();
    }
    if (buttonToSelect) SetButtonToSelect();
}

void UIButtonCustom::OnButtonDownOpenMenu() {
    if (menuToOpen) {
        // The new page is switched on before the old one goes. Hiding the old page can disable
        // this button too, but that stops only its routines and listeners; this call runs on and
        // still switches the two lists below.
        menuToOpen->SetActive(true);
        // A button outside its page's group, such as a back button below a row, finds its page here if it
        // has not been selected yet.
        if (ModularUIMenu* page = Page()) page->Owner().SetActive(false);
    } else {
        Log::Error("There is no set menu to open.");
    }
    // Activation comes first, so an object named in both lists ends up inactive.
    SwitchAll(gameObjectsToActivate, true);
    SwitchAll(gameObjectsToDeactivate, false);
}

void UIButtonCustom::SetButtonToSelect() {
    EventSystem* events = eventSystem ? eventSystem.Get() : EventSystem::Current();
    if (events) {
        events->ClearSelection();
        events->SetSelected(buttonToSelect.Get());
    }
    // The target serves once. It is dropped even if no event system was found, and later presses
    // leave the selection alone until a new target is set.
    buttonToSelect = nullptr;
}

// Swaps the regular and bold fonts as a pair: Japanese, for instance, takes both Japanese fonts. A
// language outside the list keeps the present pair. The button ends in its deselected look even if
// it is the selected one, and a later OnSelect brings the bold font back.
void UIButtonCustom::UpdateLanguages() {
    if (!updateFontAssets || TheWorld().GetContent().FindAll<LanguageFonts>().empty()) return;
    const LanguageFonts& fonts = LanguageFonts::Instance();
    const std::string& language = Use<Localisation>().CurrentLanguage();
    if (language == "English" || language == "Spanish" || language == "French" ||
        language == "Portuguese (Brazil)" || language == "German") {
        fontRegular = fonts.fontRegular;
        fontBold = fonts.fontBold;
    } else if (language == "Japanese") {
        fontRegular = fonts.fontRegularJapanese;
        fontBold = fonts.fontBoldJapanese;
    } else if (language == "Chinese (Simplified)") {
        fontRegular = fonts.fontRegularChineseSimplified;
        fontBold = fonts.fontBoldChineseSimplified;
    } else if (language == "Chinese (Traditional)") {
        fontRegular = fonts.fontRegularChineseTraditional;
        fontBold = fonts.fontBoldChineseTraditional;
    } else if (language == "Russian" || language == "Turkish") {
        fontRegular = fonts.fontRegularRussianTurkish;
        fontBold = fonts.fontBoldRussianTurkish;
    }
    setFont(fontRegular.Get(), deselectedColor.Get(), "deselected");
}

void UIButtonImage::Describe(Type<UIButtonImage>& type) {
    type.Field("borderCanvasGroup", &UIButtonImage::borderCanvasGroup)
        .Field("isSelected", &UIButtonImage::isSelected, Raises)
        .Field("isDeselected", &UIButtonImage::isDeselected, Raises)
        .Field("menuToOpen", &UIButtonImage::menuToOpen)
        .Field("gameObjectsToActivate", &UIButtonImage::gameObjectsToActivate)
        .Field("gameObjectsToDeactivate", &UIButtonImage::gameObjectsToDeactivate)
        .Field("buttonConfirmedAudio", &UIButtonImage::buttonConfirmedAudio)
        .Field("gameEvents", &UIButtonImage::gameEvents, Raises)
        .Field("gameActions", &UIButtonImage::gameActions)
        .Operation("ButtonPressed", &UIButtonImage::ButtonPressed, MayBeWired("a picture button's click"))
        .Operation("OnButtonDownOpenMenu", &UIButtonImage::OnButtonDownOpenMenu,
                   MayBeWired("a picture button that opens a page"));
}

void UIButtonImage::OnCreate() {
    player = &Use<Input>().Player(0);
    eventSystem = FindEventSystem();
    // The Button is looked up once here and may be missing; OnEnable then adds no listeners, yet
    // selection and the border still work.
    button = Owner().Get<Button>();
}

void UIButtonImage::OnEnable() {
    if (button) {
        button->onClick.Add(this, &UIButtonImage::ButtonPressed);
        button->onClick.Add(this, &UIButtonImage::PlayConfirmation);
        registeredOn = button;
    }
    confirmation =
        buttonConfirmedAudio ? buttonConfirmedAudio.Get() : SharedSound(&AudioList::UIConfirmSmall);
}

void UIButtonImage::OnDisable() {
    if (registeredOn) {
        registeredOn->onClick.Remove(this, &UIButtonImage::ButtonPressed);
        registeredOn->onClick.Remove(this, &UIButtonImage::PlayConfirmation);
    }
    // A picture that was selected when its page closed would otherwise still show its border when
    // the page opens again.
    ShowBorder(false);
}

void UIButtonImage::PlayConfirmation() {
    PlayAt(confirmation.Get(), Owner());
}

// Alpha and active state are changed together, so a border object that was saved inactive or fully
// transparent still appears when shown.
void UIButtonImage::ShowBorder(bool shown) {
    if (!borderCanvasGroup) return;
    borderCanvasGroup->SetAlpha(shown ? 1 : 0);
    borderCanvasGroup->Owner().SetActive(shown);
}

void UIButtonImage::OnPointerEnter() {
    if (eventSystem && PointerCameOnto()) eventSystem->SetSelected(&Owner());
}

// No page is needed here, as the border does the work of the selector.
void UIButtonImage::OnSelect() {
    ShowBorder(true);
    if (isSelected) isSelected->Raise();
    PlayAt(SharedSound(&AudioList::UIHover), Owner());
}

void UIButtonImage::OnDeselect() {
    ShowBorder(false);
    if (isDeselected) isDeselected->Raise();
}

// The copies serve the same purpose as in UIButtonCustom::ButtonPressed, but no selection change
// follows.
void UIButtonImage::ButtonPressed() {
    for (const Ref<GameEvent>& event : std::vector(gameEvents)) {
        if (!event) continue;
        event->Raise();
        Log::Info("{} event was raised.", event->name);
    }
    for (const Ref<GameAction>& action : std::vector(gameActions)) {
        if (action) action->PerformAction();
    }
}

// Unlike the text button, this one does not hide the page it sits on; a page that should close has
// to be listed in gameObjectsToDeactivate.
void UIButtonImage::OnButtonDownOpenMenu() {
    if (menuToOpen) {
        menuToOpen->SetActive(true);
    } else {
        Log::Error("There is no set menu to open.");
    }
    SwitchAll(gameObjectsToActivate, true);
    SwitchAll(gameObjectsToDeactivate, false);
}

void UITextCustom::Describe(Type<UITextCustom>& type) {
    type.Field("text", &UITextCustom::text)
        .Field("textString", &UITextCustom::textString)
        .Field("pretendToBeButton", &UITextCustom::pretendToBeButton)
        .Field("actualButton", &UITextCustom::actualButton);
}

void UITextCustom::OnCreate() {
    eventSystem = FindEventSystem();
}

// Hands the selection to actualButton, whose own handlers then do the rest. A text without the
// flag or without a target leaves the selection alone.
void UITextCustom::PassOn() {
    if (pretendToBeButton && eventSystem && actualButton) eventSystem->SetSelected(actualButton.Get());
}

void UITouchArea::Describe(Type<UITouchArea>& type) {
    type.Operation("UpdateSize", &UITouchArea::UpdateSize,
                   MayBeWired("a response that resizes a touch area"));
}

void UITouchArea::OnCreate() {
    rectTransform = Owner().Get<RectTransform>();
    image = Owner().Get<Image>();
    // The parent, or its RectTransform, may be absent, which is why UpdateSize tests the pointer.
    if (Object* parent = Owner().Parent()) parentRectTransform = parent->Get<RectTransform>();
}

void UITouchArea::OnFrame() {
    // Adds up Delta, not the RealDelta that the selector uses. With frames of 0.04 the sum goes
    // 0.04, 0.08, 0.12, so Destroy is called in the third frame.
    currentTime += Time().Delta();
    if (currentTime >= 0.1f) Destroy();
}

void UITouchArea::UpdateSize() {
    if (!parentRectTransform) return;
    Log::Info("Parent rect transform size = {0}", parentRectTransform->Size().x);
    Log::Info("Parent = {0}", parentRectTransform->Owner().name);
}

// The order is up, down, left, right. All four have the same type, so the compiler does not notice
// two swapped arguments.
CustomNavigation::CustomNavigation(Button* up, Button* down, Button* left, Button* right)
    : selectOnUp(up), selectOnDown(down), selectOnLeft(left), selectOnRight(right) {}

void CustomNavigation::Describe(Type<CustomNavigation>& type) {
    type.Field("selectOnUp", &CustomNavigation::selectOnUp)
        .Field("selectOnDown", &CustomNavigation::selectOnDown)
        .Field("selectOnLeft", &CustomNavigation::selectOnLeft)
        .Field("selectOnRight", &CustomNavigation::selectOnRight);
}

}  // namespace Tarnwick
