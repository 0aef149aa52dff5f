/*
 * Holds small independent scene components: a layout group, a line through objects, a fog switch
 * and a text replacer, with two types that only describe fields. The layout runs as a chain of
 * routines: it records the children at the end of the first frame, computes their places, then
 * moves them over the following frames. The others work directly in their hooks, and the fog
 * switch relies on its two render hooks being called as a pair.
 */
#include "game/legacy/utility/spare.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tarnwick {

void CustomLayoutGroup::Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void CustomLayoutGroup::Describe(Type<CustomLayoutGroup>& type) {
    type.Field("padding", &CustomLayoutGroup::padding)
        .Field("spacing", &CustomLayoutGroup::spacing)
        .Field("isHorizontal", &CustomLayoutGroup::isHorizontal);
}

void CustomLayoutGroup::OnCreate() {
    container = Owner().Get<RectTransform>();
}

void CustomLayoutGroup::OnStart() {
    StartRoutine(Arrange());
}

// Sizes are recorded once, at the end of the frame, so a child that is resized, added or activated
// later does not change the layout.
Routine CustomLayoutGroup::Arrange() {
    co_await EndOfFrame();
    for (Object* child : Owner().Children()) {
        AllChildGameObjects.push_back(child);
        // Inactive children are listed but get no entry, so they take up no room and no gap.
        if (!child->IsActive()) continue;
        ActiveChildGameObjects.push_back(child);
        RectTransform* rect = child->Get<RectTransform>();
        attributes.push_back({child, child->Position(), rect ? rect->sizeDelta : Vec2(0), rect});
    }
    SetUpContainer();
    co_await NextFrame();
    StartRoutine(Place());
}

// Along the layout's direction sizes add up; across it the largest one counts. In a row with
// padding 10 on both sides, spacing 5 and widths 100 and 50, the children start at x = 10 and 115
// and the container becomes 150 + 20 + 5 = 175 wide. Down a column y falls, hence the negative top
// padding.
void CustomLayoutGroup::SetUpContainer() {
    float x = padding.left;
    float y = -padding.top;
    float width = 0;
    float height = 0;
    float m = 0;
    for (GameObjectAttributes& entry : attributes) {
        if (isHorizontal) {
            width += entry.size.x;
            if (entry.size.y > m) height = m = entry.size.y;
        } else {
            height += entry.size.y;
            if (entry.size.x > m) width = m = entry.size.x;
        }
        SetPosition({x, y}, entry);
        if (isHorizontal) {
            x += entry.size.x + spacing;
        } else {
            y -= entry.size.y + spacing;
        }
        Log::Info("Next Start Pos = ({}, {})", x, y);
    }
    width += padding.left + padding.right;
    height += padding.top + padding.bottom;
    // There is one gap fewer than there are entries. The test for empty matters because the size
    // is unsigned and 0 - 1 would wrap round.
    const float gaps = attributes.empty() ? 0 : static_cast<float>(attributes.size() - 1) * spacing;
    (isHorizontal ? width : height) += gaps;
    if (container) {
        container->sizeDelta = {width, height};
        Log::Info("The size of the container is ({}, {})", container->sizeDelta.x, container->sizeDelta.y);
    }
}

// The loop holds references into `attributes` across frames, so that list must not grow or shrink
// while this runs.
Routine CustomLayoutGroup::Place() {
    for (GameObjectAttributes& entry : attributes) {
        // After a move the position is checked again on the next frame, and the loop goes on only
        // once it has held. An entry already in place costs no frame; one without a rect transform
        // is skipped.
        while (entry.rectTransform) {
            const Vec2 wanted{entry.position.x, entry.position.y};
            const Vec2 off = entry.rectTransform->anchoredPosition - wanted;
            // Compares squared distance, so the tolerance is 0.00001 units.
            if (glm::dot(off, off) < 1e-10f) break;
            Log::Info("Updating {}'s attributes", entry.gameObj ? entry.gameObj->name : "");
            entry.rectTransform->anchoredPosition = wanted;
            co_await NextFrame();
        }
    }
}

void LineController::Describe(Type<LineController>& type) {
    type.Field("nodes", &LineController::nodes);
}

void LineController::OnStart() {
    lr = Owner().Get<LineRenderer>();
    // Gives each node a point up front, since `OnFrame` writes by index. A missing node's point
    // stays where it last was, at first the origin.
    if (lr) lr->positions.assign(nodes.size(), kZero);
}

void LineController::OnFrame() {
    if (!lr) return;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) lr->SetPosition(static_cast<int>(i), nodes[i]->Position() - Vec3(0, 0, 5));
    }
}

void NoFog::Describe([[maybe_unused]] Type<NoFog>& type) {}

// The setting is read once, and this value is what `OnAfterRender` writes back after each draw.
void NoFog::OnStart() {
    doWeHaveFogInScene = Use<Graphics>().environment.fog;
}

void NoFog::OnBeforeRender() {
    Use<Graphics>().environment.fog = false;
}

void NoFog::OnAfterRender() {
    Use<Graphics>().environment.fog = doWeHaveFogInScene;
}

void ReplaceString::Describe(Type<ReplaceString>& type) {
    type.Field("stringToReplace", &ReplaceString::stringToReplace)
        .Operation("ReplaceStringWithValue", &ReplaceString::ReplaceStringWithValue);
}

void ReplaceString::OnCreate() {
    text = Owner().Get<Text>();
}

void ReplaceString::OnEnable() {
    // The first enabling comes before the start, which replaces anyway.
    if (started) ReplaceStringWithValue();
    started = true;
}

void ReplaceString::ReplaceStringWithValue() {
    // An empty search word would match at the same spot for ever, as the search advances by the
    // word's length.
    if (!text || stringToReplace.empty()) return;
    std::string result;
    const std::string& original = text->text;
    std::size_t from = 0;
    // The result is built apart from the original, so the inserted "test" is not searched in the
    // same pass: replacing "t" in "at" gives "atest".
    for (std::size_t at; (at = original.find(stringToReplace, from)) != std::string::npos;
         from = at + stringToReplace.size()) {
        result += original.substr(from, at - from) + "test";
    }
    text->SetText(result + original.substr(from));
}

void Loader::Describe(Type<Loader>& type) {
    type.Field("gameManager", &Loader::gameManager).Field("soundManager", &Loader::soundManager);
}

void AnimationRectTransformPosition::Describe(Type<AnimationRectTransformPosition>& type) {
    type.Field("start", &AnimationRectTransformPosition::start)
        .Field("end", &AnimationRectTransformPosition::end);
}

}  // namespace Tarnwick
