/*
 * Registers the single value that each of these variable assets holds, so that it can be set by
 * name.
 */
#include "game/framework/variables.h"

#include "engine/content/type.h"

namespace Tarnwick {

void BoolVariable::Describe(Type<BoolVariable>& type) {
    type.Field("value", &BoolVariable::value);
}

void IntVariable::Describe(Type<IntVariable>& type) {
    type.Field("value", &IntVariable::value);
}

void FloatVariable::Describe(Type<FloatVariable>& type) {
    // The name is capitalised here and in VectorVariable, following the member, unlike the
    // lower-case names of the others.
    type.Field("Value", &FloatVariable::Value);
}

void StringVariable::Describe(Type<StringVariable>& type) {
    type.Field("value", &StringVariable::value);
}

void VectorVariable::Describe(Type<VectorVariable>& type) {
    type.Field("Value", &VectorVariable::Value);
}

void AnimationCurveVariable::Describe(Type<AnimationCurveVariable>& type) {
    type.Field("curve", &AnimationCurveVariable::curve);
}

}  // namespace Tarnwick
