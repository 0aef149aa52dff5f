/*
 * Switches a body's drag each frame between zero and a set amount, by whether it moves faster than
 * the drift speed.
 */
#include "game/combat/movement/drag_handler.h"

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"

namespace Tarnwick {

void DragHandler::Describe(Type<DragHandler>& type) {
    type.Field("dragAmount", &DragHandler::dragAmount, Required)
        .Field("driftSpeed", &DragHandler::driftSpeed, Required)
        .Field("rb", &DragHandler::rb, Required);
}

void DragHandler::OnFrame() {
    if (!rb) return;
    // Comparing squares avoids a square root; at exactly driftSpeed the drag is already off.
    rb->drag = LengthSquared(rb->velocity) <= driftSpeed * driftSpeed ? 0 : dragAmount;
}

}  // namespace Tarnwick
