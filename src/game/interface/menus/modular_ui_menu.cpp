/*
 * Gathers a page's buttons, resets their look whenever the page opens and moves a selector between
 * them. SetUp fills the button list once and hands each button the page and the selector;
 * StartSumtn then runs on every opening and ends by selecting the first button. The selected
 * button calls back into setSelectorPosition, which only stores a rest x and a current height.
 * SelectorHorizontalBounce reads both values each frame and places the selector, so a vertical
 * move shows only while the bounce runs.
 */
#include "game/interface/menus/modular_ui_menu.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/input_player_slot.h"
#include "game/interface/menus/ui_button_custom.h"

namespace Tarnwick {

// State that OnCreate and SetUp work out, such as menuRect, menuItem and the routine flags, is
// left out of this list.
void ModularUIMenu::Describe(Type<ModularUIMenu>& type) {
    type.Field("speedCurve", &ModularUIMenu::speedCurve)
        .Field("moveSpeed", &ModularUIMenu::moveSpeed)
        .Field("selector", &ModularUIMenu::selector)
        .Field("selectorOvershootAmount", &ModularUIMenu::selectorOvershootAmount)
        .Field("selectorVerticalCurve", &ModularUIMenu::selectorVerticalCurve)
        .Field("selectorHorizontalBounceAmount", &ModularUIMenu::selectorHorizontalBounceAmount)
        .Field("selectorHorizontalSpeed", &ModularUIMenu::selectorHorizontalSpeed)
        .Field("selectorHorizontalCurve", &ModularUIMenu::selectorHorizontalCurve)
        .Field("selectorSpriteDefault", &ModularUIMenu::selectorSpriteDefault)
        .Field("selectorSpriteX", &ModularUIMenu::selectorSpriteX)
        .Field("menu", &ModularUIMenu::menu, Required)
        .Field("menuNudgeCurve", &ModularUIMenu::menuNudgeCurve)
        .Field("menuBounceAmount", &ModularUIMenu::menuBounceAmount)
        .Field("menuItemGroup", &ModularUIMenu::menuItemGroup, Required)
        .Field("selectorPosX", &ModularUIMenu::selectorPosX)
        .Field("firstMenu", &ModularUIMenu::firstMenu)
        .Field("subMenus", &ModularUIMenu::subMenus)
        .Field("deactivateOnStart", &ModularUIMenu::deactivateOnStart)
        .Field("inputSlot", &ModularUIMenu::inputSlot)
        .Operation("MouseDeselectMenuItems", &ModularUIMenu::MouseDeselectMenuItems,
                   MayBeWired("a page's pointer-hover answer"))
        .Operation("SetDefaultUIPosition", &ModularUIMenu::SetDefaultUIPosition,
                   MayBeWired("a response that puts a page back in place"))
        .Operation("Unpause", &ModularUIMenu::Unpause, Wired("the pause page's Resume button"))
        .CarriedBy("title", "which runs the main menu's pages")
        .CarriedBy("game", "which runs the loadout, pause and end-of-round pages")
        .FindsObject("EventSystem");
}

void ModularUIMenu::OnCreate() {
    if (menu) {
        menuContentSizeFitter = menu->Get<ContentSizeFitter>();
        if (Object* parent = menu->Parent()) parentContentSizeFitter = parent->Get<ContentSizeFitter>();
        menuRect = menu->Get<RectTransform>();
    }
    // The fitters are on from the start, so that the forced canvas update in SetUp works with them
    // enabled.
    SetFitters(true);
    if (Object* found = TheWorld().Find("EventSystem")) eventSystem = found->Get<EventSystem>();
    if (selector) selectorImage = selector->Owner().Get<Image>();
}

void ModularUIMenu::OnStart() {
    started = true;
    StartRoutine(SetUp());
}

void ModularUIMenu::OnEnable() {
    // A page closed in the frame or two of its set-up, by a quick player, sets itself up when it opens
    // again; it would otherwise never select anything.
    if (started && !isSetup) StartRoutine(SetUp(true));
    // A page whose set-up is complete replays only the opening. The flag keeps a second StartSumtn
    // from running beside the first.
    if (isSetup && !coroutineIsRunning) coroutineStartSumtn = StartRoutine(StartSumtn());
}

// Stopping the routines can cut StartSumtn off before it clears its own flag, so the flag is
// cleared here; left true, it would keep the next OnEnable from starting the opening. The first
// button gets its selected look back and the selector returns to its height: with the group at y
// -100 and the button at -20, that is -120.
void ModularUIMenu::OnDisable() {
    StopAllRoutines();
    coroutineIsRunning = false;
    UIButtonCustom* first = First();
    if (!first) return;
    first->setFont(first->fontBold.Get(), first->selectedColor.Get(), "selected");
    if (selector && menuItemGroupRect) {
        selector->anchoredPosition = {selectorCurrentPositionX,
                                      menuItemGroupRect->anchoredPosition.y + first->menuItemPositionY};
    }
}

// Calling front() on an empty vector is undefined, so a page without buttons answers null, which
// the callers check.
UIButtonCustom* ModularUIMenu::First() const {
    return menuItem.empty() ? nullptr : menuItem.front().Get();
}

void ModularUIMenu::SetFitters(bool enabled) {
    if (menuContentSizeFitter) menuContentSizeFitter->SetEnabled(enabled);
    if (parentContentSizeFitter) parentContentSizeFitter->SetEnabled(enabled);
}

void ModularUIMenu::SelectFirst() {
    UIButtonCustom* first = First();
    if (!first || !eventSystem) return;
    // A page that a quick player opened over this one in the frame or two since, such as the shop's
    // question, keeps its selection.
    if (const Object* selected = eventSystem->CurrentSelected(); selected && selected->IsActive()) {
        const ModularUIMenu* holder = selected->GetInParents<ModularUIMenu>();
        // A selection on this page, or on an object that belongs to no page, does not hold the
        // first button back.
        if (holder && holder != this && holder->Owner().IsActive()) return;
    }
    // Selected before this page was set up, such as a dialog's only button taken at once as it opens, the
    // button did not know its place yet: the selector goes to it now.
    if (eventSystem->CurrentSelected() == &first->Owner()) {
        // That early move nudged the panel, from which the selector's target is measured: it goes back to
        // rest first.
        if (menuRect && !firstInteraction) menuRect->anchoredPosition = Vec2(menuStartPositon);
        first->MoveSelectorHere();
        return;
    }
    eventSystem->SetSelected(&first->Owner());
}

// Between filling the list and setting isSetup there is no wait, so closing the page can cut the
// routine off before the list is filled or after isSetup is true, but not in between. That is why
// a second run adds no button twice.
Routine ModularUIMenu::SetUp(bool reopened) {
    co_await NextFrame();
    Canvas::UpdateAllNow();
    if (menuItemGroup) {
        menuItemGroupRect = menuItemGroup->Get<RectTransform>();
        for (Object* child : menuItemGroup->Children()) {
            UIButtonCustom* button = child->Get<UIButtonCustom>();
            if (!button) button = child->GetInChildren<UIButtonCustom>();
            // Buttons inactive at this moment stay out of the list for good, so the first entry is
            // the first active button in child order.
            if (button && button->Owner().IsActive()) menuItem.emplace_back(button);
        }
    }
    for (const Ref<UIButtonCustom>& button : menuItem) {
        button->selector = selector;
        button->menuPositionY = menuItemGroupRect ? menuItemGroupRect->anchoredPosition.y : 0;
        button->selectorPositionX = selectorPosX;
        button->menu = menuItemGroup;
        button->modularUIMenu = this;
    }
    if (!coroutineIsRunning) coroutineStartSumtn = StartRoutine(StartSumtn());
    isSetup = true;
    co_await NextFrame();
    if (firstMenu) {
        SelectFirst();
        coroutineHorizontalBounce = StartRoutine(SelectorHorizontalBounce());
    }
    for (const Ref<Object>& subMenu : subMenus) {
        if (subMenu) subMenu->SetActive(false);
    }
    // This comes last because hiding the page runs OnDisable, which stops the page's routines,
    // this one included.
    if (deactivateOnStart && !reopened) Owner().SetActive(false);
}

Routine ModularUIMenu::StartSumtn() {
    coroutineIsRunning = true;
    SetFitters(true);
    for (const Ref<UIButtonCustom>& button : menuItem) {
        if (button && button->IsEnabled())
            button->setFont(button->fontBold.Get(), button->selectedColor.Get(), "selected");
    }
    // Whichever button was highlighted when the page closed, only the first looks selected after
    // this pass.
    for (const Ref<UIButtonCustom>& button : menuItem) {
        if (button) button->setFont(button->fontRegular.Get(), button->deselectedColor.Get(), "deselected");
    }
    if (UIButtonCustom* first = First())
        first->setFont(first->fontBold.Get(), first->selectedColor.Get(), "selected");
    co_await NextFrame();
    // The frame before this gives the fitters time to measure the fonts just set. Turned off, they
    // no longer resize the panel when a button changes between regular and bold.
    SetFitters(false);
    SelectFirst();
    coroutineHorizontalBounce = StartRoutine(SelectorHorizontalBounce());
    coroutineIsRunning = false;
    co_await NextFrame();
}

// The old height only decides the direction; the curve works from the target. Going from -40 to a
// target of -100 with an overshoot of 5, sign is 1 and overshootY is -105, so a curve value of 1
// gives -105 and 0 gives -100. With a bounce amount of 45, the panel heads for 45 below its rest
// place.
Routine ModularUIMenu::setSelectorPosition(float x, float y) {
    float timer = 0;
    selectorPosX = x + GlobalGameVariables::Instance().selectorHorizontalAdjustment;
    const float from = selector ? selector->anchoredPosition.y : 0;
    const float targetY = (menuItemGroupRect ? menuItemGroupRect->anchoredPosition.y : 0) + y;
    const float sign = from < targetY ? -1.0f : 1.0f;
    const float overshootY = targetY - sign * selectorOvershootAmount;
    // The rest place is taken once, before the first nudge. Read again on later moves, it could be
    // a nudged position, and the page would drift.
    if (firstInteraction && menuRect) {
        menuStartPositon = Vec3(menuRect->anchoredPosition, 0);
        firstInteraction = false;
    }
    const Vec2 panelStart(menuStartPositon);
    const Vec2 panelEnd{menuStartPositon.x, menuStartPositon.y - sign * menuBounceAmount};
    while (true) {
        // The last step may run past the end, so the exact values are set one frame later. With
        // moveSpeed 0.1 and frames of 0.04, progress goes 0.4, 0.8, 1.2, and then this branch puts
        // the height on the target and the panel at rest.
        if (timer >= moveSpeed) {
            selectorCurrentPositionY = targetY;
            if (menuRect) menuRect->anchoredPosition = Vec2(menuStartPositon);
            co_return;
        }
        timer += Time().RealDelta();
        // A move of no length is over at its first frame.
        const float progress = moveSpeed > 0 ? timer / moveSpeed : 1;
        if (selector) {
            selectorCurrentPositionY =
                targetY + (overshootY - targetY) * selectorVerticalCurve.Evaluate(progress);
            if (menuRect) {
                menuRect->anchoredPosition =
                    panelStart + (panelEnd - panelStart) * menuNudgeCurve.Evaluate(progress);
            }
        }
        co_await NextFrame();
    }
}

// The curve pulls the selector left of selectorPosX: at 50 with an amount of 5, a curve value of 1
// gives x 45. As selectorPosX is read every frame, a new selection shifts the bounce in the middle
// of a cycle.
Routine ModularUIMenu::SelectorHorizontalBounce() {
    if (!selector) co_return;
    selector->Owner().SetActive(true);
    while (selector && selector->Owner().IsActive()) {
        float timer = 0;
        const float cycle = selectorHorizontalSpeed;
        while (timer < cycle) {
            const float x = selectorPosX -
                            selectorHorizontalBounceAmount * selectorHorizontalCurve.Evaluate(timer / cycle);
            selectorCurrentPositionX = x;
            if (selector) selector->anchoredPosition = {x, selectorCurrentPositionY};
            timer += Time().RealDelta();
            co_await NextFrame();
        }
        // With a cycle length of zero the inner loop never runs, and this wait is what keeps the
        // outer loop from spinning forever.
        co_await NextFrame();
    }
}

// Buttons are told apart by object name, so those that share the name keep their look. Only the
// look changes; the event system's selection stays as it is.
void ModularUIMenu::MouseDeselectMenuItems(const std::string& name) {
    for (const Ref<UIButtonCustom>& button : menuItem) {
        if (button && button->Owner().name != name) {
            button->setFont(button->fontRegular.Get(), button->deselectedColor.Get(), "deselected");
        }
    }
}

// Makes the panel's present position the one that later moves return to, so it should be called
// while the panel is at rest and not during a nudge.
void ModularUIMenu::SetDefaultUIPosition() {
    if (menuRect) menuStartPositon = Vec3(menuRect->anchoredPosition, 0);
    Log::Info("Updating {0}...", fmt::format("({:.2f}, {:.2f}, {:.2f})", menuStartPositon.x,
                                             menuStartPositon.y, menuStartPositon.z));
}

void UIMenuGeneric::Describe(Type<UIMenuGeneric>& type) {
    type.Field("deactivateOnStart", &UIMenuGeneric::deactivateOnStart);
}

void UIMenuGeneric::OnStart() {
    if (deactivateOnStart) Owner().SetActive(false);
}

}  // namespace Tarnwick
