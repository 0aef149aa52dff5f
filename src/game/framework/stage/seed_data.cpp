/*
 * Picks a round's seed and hands it to the shared generator, so that the same draws can be
 * repeated.
 */
#include "game/framework/stage/seed_data.h"

#include "engine/content/type.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// FNV-1a, which unlike the standard hash is the same on every machine.
int Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on; a signed int would
    // overflow.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return static_cast<int>(hash);
}

}  // namespace

void SeedData::Describe(Type<SeedData>& type) {
    type.Field("stringSeed", &SeedData::stringSeed)
        .Field("useStringSeed", &SeedData::useStringSeed)
        .Field("randomizeSeed", &SeedData::randomizeSeed)
        .Field("seed", &SeedData::seed)
        .Operation("SetSeed", &SeedData::SetSeed)
        .Operation("ResetSeed", &SeedData::ResetSeed);
}

void SeedData::SetSeed() {
    // The choice is stored in seed, so ResetSeed can replay it later. With both switches off, the
    // existing seed is used.
    if (useStringSeed) seed = Hash(stringSeed);
    if (randomizeSeed) seed = Rng().Int(0, 99999);
    ResetSeed();
}

void SeedData::ResetSeed() {
    Rng().Seed(seed);
}

}  // namespace Tarnwick
