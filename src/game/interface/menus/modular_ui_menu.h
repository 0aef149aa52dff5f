#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class ContentSizeFitter;
class EventSystem;
class Image;
class InputPlayerSlot;
class RectTransform;
class Texture;
class UIButtonCustom;

class ISetUIDefaultPosition {
public:
    virtual void SetDefaultUIPosition() = 0;

protected:
    ~ISetUIDefaultPosition() = default;
};

/// A page of text buttons with a selector that points at the selected one. When the page opens it sizes
/// itself to its buttons, selects the first and keeps the selector bouncing sideways; a newly selected
/// button draws the selector to itself with an overshoot while the page nudges the same way. All of it runs
/// on real time, so menus move while the game is paused.
class ModularUIMenu : public Component, public ISetUIDefaultPosition {
public:
    static void Describe(Type<ModularUIMenu>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The move to a button at that place; the button starts it on itself.
    Routine setSelectorPosition(float x, float y);
    Routine SelectorHorizontalBounce();
    Routine StartSumtn();

    void MouseDeselectMenuItems(const std::string& name);
    void SetDefaultUIPosition() override;
    void Unpause() { Owner().SetActive(false); }

    Curve speedCurve;
    float moveSpeed = 1;
    Ref<RectTransform> selector;
    float selectorOvershootAmount = 5;
    Curve selectorVerticalCurve;
    float selectorHorizontalBounceAmount = 5;
    float selectorHorizontalSpeed = 1;
    float selectorCurrentPositionX = 0;
    float selectorCurrentPositionY = 0;
    Curve selectorHorizontalCurve;
    Ref<Texture> selectorSpriteDefault;
    Ref<Texture> selectorSpriteX;
    Ref<Image> selectorImage;
    Ref<Object> menu;
    Ref<RectTransform> menuRect;
    Vec3 menuStartPositon = kZero;
    Curve menuNudgeCurve;
    float menuBounceAmount = 45;
    Ref<Object> menuItemGroup;
    Ref<RectTransform> menuItemGroupRect;
    std::vector<Ref<UIButtonCustom>> menuItem;
    float selectorPosX = 50;
    bool firstMenu = false;
    Ref<ContentSizeFitter> menuContentSizeFitter;
    Ref<ContentSizeFitter> parentContentSizeFitter;
    Ref<EventSystem> eventSystem;
    Ref<Object> lastSelectedGameObject;
    RoutineHandle coroutineStartSumtn;
    RoutineHandle coroutineHorizontalBounce;
    bool coroutineIsRunning = false;
    bool isSetup = false;
    bool firstInteraction = true;
    std::vector<Ref<Object>> subMenus;
    bool deactivateOnStart = false;
    Ref<InputPlayerSlot> inputSlot;

private:
    /// Again, when `reopened`, after a set-up that closing the page cut short: it then stays open.
    Routine SetUp(bool reopened = false);

    bool started = false;  ///< The start hook has run.
    void SetFitters(bool enabled);
    void SelectFirst();
    UIButtonCustom* First() const;
};

/// A page without a selector, which may hide itself on start.
class UIMenuGeneric : public Component {
public:
    static void Describe(Type<UIMenuGeneric>& type);

    void OnStart() override;

    bool deactivateOnStart = false;
};

}  // namespace Tarnwick
