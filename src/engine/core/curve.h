#pragma once

#include <vector>

namespace Tarnwick {

/// A designer's function of one number: keys joined by cubic pieces, level beyond both ends.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;

    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {}

    static Curve Linear(float time0, float value0, float time1, float value1);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    bool Empty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace Tarnwick
