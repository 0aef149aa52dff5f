/*
 * Keeps lists of the canvases, controls and scroll views, and each layout phase lays out the
 * canvases and then draws them. Drawing walks each canvas's tree, passing alpha, pointer blocking
 * and the clip down to the children. The same walk rebuilds `targets` in drawing order, which
 * `Raycast` reads backwards to find the topmost hit, so its answers date from the last draw.
 */
#include "engine/ui/user_interface.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace Tarnwick {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::ranges::find(list, &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    // Rectangles that do not meet give an empty one instead of a negative size: for 0 to 10 and 20
    // to 30, low is 20 and high is raised from 10 to 20.
    const Vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
    return {low, high - low};
}

// Also the mark for "no clip": `DrawBranch` compares with it to choose between clearing and
// setting the clip.
constexpr Rect kEverywhere{Vec2{-1e6f}, Vec2{2e6f}};

}  // namespace

void UserInterface::Add(Canvas& canvas) {
    AddOnce(canvases, canvas);
}

void UserInterface::Remove(Canvas& canvas) {
    RemoveFrom(canvases, canvas);
}

void UserInterface::Add(Selectable& selectable) {
    AddOnce(selectables, selectable);
}

void UserInterface::Remove(Selectable& selectable) {
    RemoveFrom(selectables, selectable);
}

void UserInterface::Add(ScrollView& view) {
    AddOnce(scrollViews, view);
}

void UserInterface::Remove(ScrollView& view) {
    RemoveFrom(scrollViews, view);
}

void UserInterface::LayOutCanvases() {
    const Vec2 screen{TheWorld().screenSize};
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        canvas.scaleFactor = canvas.ScaleFor(screen);
        RectTransform& root = canvas.Rectangle();
        // The root is sized in interface units: a screen 1920 pixels wide at a scale of 2 gives a
        // root 960 wide.
        root.PlaceAsCanvas(screen / canvas.scaleFactor, canvas.scaleFactor);
        Layout::RebuildNow(root);
    }
    // Scroll views wait until every canvas is laid out, so that they see final rectangles.
    for (std::size_t i = 0; i < scrollViews.size(); ++i) scrollViews[i]->AfterLayout();
}

void UserInterface::LayOut() {
    LayOutCanvases();
    Draw();
}

void UserInterface::Draw() {
    targets.clear();
    std::vector<Canvas*> order = canvases;
    // Stable, so canvases with equal `sortingOrder` keep the order in which they were added. The
    // sort works on a copy and leaves the list itself alone.
    std::ranges::stable_sort(order, {}, [](const Canvas* canvas) { return canvas->sortingOrder; });
    for (Canvas* canvas : order) DrawBranch(canvas->Owner(), 1, true, kEverywhere);
}

void UserInterface::DrawBranch(Object& object, float alpha, bool blocks, Rect clip) {
    if (!object.IsActive()) return;
    RectTransform* rect = object.Get<RectTransform>();
    // An object without a rectangle ends its branch, so its children are not drawn either.
    if (!rect) return;

    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        // Under a parent alpha of 0.5, a group at 0.5 gives 0.25, or 0.5 if it ignores the groups
        // above.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    // Applied before the object's own graphics are drawn, so a mask clips those as well as its
    // children.
    if (const RectMask* mask = object.Get<RectMask>(); mask && mask->IsLive())
        clip = Intersect(clip, rect->ScreenBounds());

    Graphics* graphics = TheWorld().FindService<Graphics>();
    DrawList& list = graphics ? graphics->overlay : scratch;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(object.Components()[i].get());
        if (!graphic || !graphic->IsLive()) continue;
        if (clip == kEverywhere) {
            list.ClearClip();
        } else {
            list.SetClip(clip.min, clip.Max());
        }
        const Color shown = graphic->color * graphic->tint;
        graphic->Draw(list, shown.WithAlpha(shown.a * alpha));
        // Alpha plays no part here: a fully transparent graphic can still take the pointer.
        if (graphic->raycastTarget && blocks) targets.push_back({graphic, clip});
    }
    if (!graphics) scratch.Clear();
    // Children follow their parent's graphics, so they lie over them and win the raycast.
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        DrawBranch(*object.Children()[i], alpha, blocks, clip);
}

Graphic* UserInterface::Raycast(Vec2 pixel) const {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        // A graphic may have been destroyed or disabled since the last draw, so each target is
        // checked again.
        Graphic* graphic = target->graphic.Get();
        if (graphic && graphic->IsLive() && target->clip.Contains(pixel) &&
            graphic->Rectangle().ContainsScreenPoint(pixel))
            return graphic;
    }
    return nullptr;
}

}  // namespace Tarnwick
