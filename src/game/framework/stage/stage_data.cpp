/*
 * Registers the fields of the stage's data assets by name; the types hold plain values and have no
 * other code here.
 */
#include "game/framework/stage/stage_data.h"

#include "engine/content/type.h"

namespace Tarnwick {

// Only the sizes are registered. The stageBounds members, which hold the current edges, are left
// out, and so is the height, which is worked out from width and multiplier.
void SceneVariables::Describe(Type<SceneVariables>& type) {
    type.Field("stageWidth", &SceneVariables::stageWidth)
        .Field("heightMultiplier", &SceneVariables::heightMultiplier)
        .Field("backgroundMultiplier", &SceneVariables::backgroundMultiplier);
}

void StageBounds::Describe(Type<StageBounds>& type) {
    type.Field("boundsTopLeft", &StageBounds::boundsTopLeft)
        .Field("boundsBottomRight", &StageBounds::boundsBottomRight)
        .Field("boundsBackgroundTopLeft", &StageBounds::boundsBackgroundTopLeft)
        .Field("boundsBackgroundBottomRight", &StageBounds::boundsBackgroundBottomRight);
}

void PlanetData::Describe(Type<PlanetData>& type) {
    type.Field("position", &PlanetData::position).Field("scale", &PlanetData::scale);
}

void PlanetDataList::Describe(Type<PlanetDataList>& type) {
    type.Field("planetData", &PlanetDataList::planetData);
}

}  // namespace Tarnwick
