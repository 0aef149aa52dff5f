#pragma once

#include "engine/content/asset.h"

namespace Tarnwick {

/// The seed that decides a round's layout.
class SeedData : public Asset {
public:
    static void Describe(Type<SeedData>& type);

    /// Chooses the seed and starts its sequence.
    void SetSeed();

    /// Starts the same sequence again.
    void ResetSeed();

    std::string stringSeed = "seed string";
    bool useStringSeed = false;
    bool randomizeSeed = false;  ///< Wins over `useStringSeed`.
    int seed = 0;
};

}  // namespace Tarnwick
