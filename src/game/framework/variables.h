/*
 * Each class here is an asset around one public value with a starting value, which other code
 * reads or writes directly, as nothing here reports a change. The two player classes add no data
 * to the variable they derive from.
 */
#pragma once

#include "engine/content/asset.h"
#include "engine/core/curve.h"
#include "engine/core/maths.h"

// Assets of one value each. Designers give the same one to whoever writes it and whoever reads it.

namespace Tarnwick {

class BoolVariable : public Asset {
public:
    static void Describe(Type<BoolVariable>& type);
    bool value = false;
};

class IntVariable : public Asset {
public:
    static void Describe(Type<IntVariable>& type);
    int value = 0;
};

class FloatVariable : public Asset {
public:
    static void Describe(Type<FloatVariable>& type);
    float Value = 0;
};

class StringVariable : public Asset {
public:
    static void Describe(Type<StringVariable>& type);
    std::string value;
};

class VectorVariable : public Asset {
public:
    static void Describe(Type<VectorVariable>& type);
    Vec3 Value = kZero;
};

class AnimationCurveVariable : public Asset {
public:
    static void Describe(Type<AnimationCurveVariable>& type);
    Curve curve;
};

class PlayerEnergyVariable : public FloatVariable {};

class PlayerPosition : public VectorVariable {
public:
    // Puts the position back to kZero when the asset loads, a reset that a plain VectorVariable
    // does not have.
    void OnLoad() override { Value = kZero; }
};

}  // namespace Tarnwick
