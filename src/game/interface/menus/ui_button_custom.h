#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class AudioList;
class AudioObject;
class Button;
class CanvasGroup;
class ColorData;
class EventSystem;
class Font;
class GameAction;
class GameEvent;
class Image;
class InputPlayer;
class ModularUIMenu;
class RectTransform;
class Text;

/// The text button of a menu page: bold and coloured while selected, it draws the page's selector to itself,
/// plays the hover, confirmation and back sounds, raises events and runs actions when clicked, opens
/// another page, and is the page's way back on "UICancel" if it is a back button.
class UIButtonCustom : public Component {
public:
    static void Describe(Type<UIButtonCustom>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnSelect() override;
    void OnDeselect() override;

    void setFont(Font* font, ColorData* color, const std::string& state);
    void ButtonPressed();
    void OnButtonDownOpenMenu();
    void SetButtonToSelect();
    void SetMenuToOpen(Object* value) { menuToOpen = value; }
    void UpdateLanguages();

    Ref<Font> fontRegular;
    Ref<Font> fontBold;
    bool isText = true;
    Ref<Text> text;
    Ref<ColorData> selectedColor;
    Ref<ColorData> deselectedColor;
    Ref<RectTransform> selector;
    float selectorPositionX = 20;
    Ref<Image> touchArea;
    Ref<Object> menu;
    Ref<Object> menuAbove;
    float menuPositionY = 0;
    float menuItemPositionY = 0;
    float menuItemPositionX = 0;
    Ref<Text> buttonText;
    Ref<ModularUIMenu> modularUIMenu;
    Ref<EventSystem> eventSystem;
    RoutineHandle selectorCoroutine;
    Ref<Object> menuToOpen;
    Ref<AudioObject> buttonConfirmedAudio;
    std::vector<Ref<Object>> gameObjectsToActivate;
    std::vector<Ref<Object>> gameObjectsToDeactivate;
    bool useAltSelectorImage = false;
    bool isBackButton = false;
    Ref<InputPlayer> player;
    std::vector<Ref<GameEvent>> gameEvents;
    std::vector<Ref<GameAction>> gameActions;
    Ref<GameEvent> isSelected;
    Ref<GameEvent> isDeselected;
    Ref<Object> buttonToSelect;
    bool updateFontAssets = true;

    /// Starts the page's selector on its way to this button, and shows the button's selector picture.
    void MoveSelectorHere();

private:
    void PlayConfirmation();
    bool PageIsInFront();
    /// The page that set this button up, or else the nearest above it.
    ModularUIMenu* Page();

    Ref<Button> registeredOn;
    Ref<AudioObject> confirmation;  ///< Chosen when the button was enabled.
};

/// A picture button: it shows a border while selected, and otherwise acts like the text button, without
/// a selector and without a back action.
class UIButtonImage : public Component {
public:
    static void Describe(Type<UIButtonImage>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnSelect() override;
    void OnDeselect() override;

    void ButtonPressed();
    void OnButtonDownOpenMenu();

    Ref<CanvasGroup> borderCanvasGroup;
    Ref<GameEvent> isSelected;
    Ref<GameEvent> isDeselected;
    Ref<Object> menuToOpen;
    std::vector<Ref<Object>> gameObjectsToActivate;
    std::vector<Ref<Object>> gameObjectsToDeactivate;
    Ref<AudioObject> buttonConfirmedAudio;
    std::vector<Ref<GameEvent>> gameEvents;
    std::vector<Ref<GameAction>> gameActions;
    Ref<InputPlayer> player;
    Ref<EventSystem> eventSystem;
    Ref<Button> button;

private:
    void PlayConfirmation();
    void ShowBorder(bool shown);

    Ref<Button> registeredOn;
    Ref<AudioObject> confirmation;
};

/// A text that hands the selection to a real button when it is pointed at or selected.
class UITextCustom : public Component {
public:
    static void Describe(Type<UITextCustom>& type);

    void OnCreate() override;
    void OnPointerEnter() override { PassOn(); }
    void OnSelect() override { PassOn(); }

    Ref<Text> text;
    std::string textString;
    bool pretendToBeButton = false;
    Ref<EventSystem> eventSystem;
    Ref<Object> actualButton;

private:
    void PassOn();
};

/// On the touch area that every text button makes for itself; it goes after a tenth of a second of game
/// time and leaves the area.
class UITouchArea : public Component {
public:
    static void Describe(Type<UITouchArea>& type);

    void OnCreate() override;
    void OnFrame() override;
    void UpdateSize();

    Ref<RectTransform> rectTransform;
    Ref<Image> image;
    Ref<RectTransform> parentRectTransform;
    float currentTime = 0;
};

/// Four neighbours of a button.
struct CustomNavigation {
    static void Describe(Type<CustomNavigation>& type);

    CustomNavigation() = default;
    CustomNavigation(Button* up, Button* down, Button* left, Button* right);

    Ref<Button> selectOnUp;
    Ref<Button> selectOnDown;
    Ref<Button> selectOnLeft;
    Ref<Button> selectOnRight;
};

class ButtonEventsAndActions : public Component {};

/// Plays a sound at an object, if there is one to play.
void PlayAt(AudioObject* sound, const Object& object);

/// One of the interface's shared sounds, or null without the list.
AudioObject* SharedSound(Ref<AudioObject> AudioList::*which);

}  // namespace Tarnwick
