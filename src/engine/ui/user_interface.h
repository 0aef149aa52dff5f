#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/scene/service.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

class Canvas;
class Graphic;
class ScrollView;
class Selectable;

/// Lays out the live canvases in the world's layout phase, then draws them over the scene in the order of
/// their `sortingOrder`, each in the order of its tree. Without a window it lays out all the same, so that
/// rectangles, the pointer's targets and navigation are those that a player would see.
class UserInterface : public Service {
public:
    /// What the pointer can land on, topmost last, as of the last layout.
    struct Target {
        Ref<Graphic> graphic;
        Rect clip;  ///< In pixels.
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Selectable& selectable);
    void Remove(Selectable& selectable);
    void Add(ScrollView& view);
    void Remove(ScrollView& view);

    /// The live controls, in the order in which they came alive.
    const std::vector<Selectable*>& Selectables() const { return selectables; }

    /// Lays out every canvas for the picture's present size.
    void LayOutCanvases();

    /// The topmost graphic that takes the pointer at a pixel, or null.
    Graphic* Raycast(Vec2 pixel) const;

    void LayOut() override;

private:
    void Draw();
    void DrawBranch(Object& object, float alpha, bool blocks, Rect clip);

    std::vector<Canvas*> canvases;
    std::vector<Selectable*> selectables;
    std::vector<ScrollView*> scrollViews;
    std::vector<Target> targets;
    DrawList scratch;  ///< Without graphics, so that drawing does all the same but show.
};

}  // namespace Tarnwick
