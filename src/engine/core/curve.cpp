/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic that
 * meets both values and both tangents.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Tarnwick {

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
    const float slope = (value1 - value0) / (time1 - time0);
    return Curve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that not-a-number also ends here, before the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rise = to->value - from->value;
    const float out = from->outTangent * span;
    const float in = to->inTangent * span;
    return from->value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

}  // namespace Tarnwick
