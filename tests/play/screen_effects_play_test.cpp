#include "engine/render/graphics.h"
#include "engine/render/post_volume.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/variables.h"
#include "game/presentation/effects/screen_effects.h"
#include "play/play_world.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

/// The sharpest step in brightness between pixels two apart along a row, within a box given as shares of the
/// picture's size from the bottom left: points of light in focus stand out, and out of focus they melt away.
int Sharpest(const Bitmap& picture, Vec2 from, Vec2 to) {
    const auto at = [&](float share, int size) { return RoundToInt(share * static_cast<float>(size)); };
    int sharpest = 0;
    for (int y = at(from.y, picture.size.y); y < at(to.y, picture.size.y); ++y) {
        for (int x = std::max(at(from.x, picture.size.x), 2); x < at(to.x, picture.size.x); ++x) {
            const Rgba a = picture.At(x, y), b = picture.At(x - 2, y);
            sharpest = std::max(sharpest, std::abs(a.r + a.g + a.b - b.r - b.g - b.b));
        }
    }
    return sharpest;
}

float CornerBrightness(const Bitmap& picture) {
    float sum = 0;
    for (const Vec2 corner : {Vec2{0.02f, 0.03f}, Vec2{0.98f, 0.03f}, Vec2{0.02f, 0.97f}, Vec2{0.98f, 0.97f}})
        sum += Brightness(ColorAt(picture, corner, 3));
    return sum / 4;
}

struct RoundEffects {
    /// What the round's volume applies.
    const PostProfile& Profile() { return *game.Get<PostVolume>("Round Events").AppliedProfile(); }

    /// The next frame, drawn with the depth of field off; then it is put back as it was.
    Bitmap Unblurred(std::string_view name) {
        DepthOfField& focus = *game.Get<DepthOfFieldToggle>("Round Events").depthOfField;
        const DepthOfField kept = focus;
        focus.active = false;
        const Bitmap picture = game.Screenshot(name);
        focus = kept;
        return picture;
    }

    PlayWorld game{{.seed = 3, .drawn = true, .size = {960, 540}, .launch = false}};
};

// The stage lies out of focus behind the loadout page, and comes into focus as play's camera takes over.
TEST(ShippedScreenEffects, TheLoadoutBlursTheStageAndLaunchingBringsItIntoFocus) {
    RoundEffects round;
    PlayWorld& game = round.game;
    game.Play(0.5f);
    const Bitmap loadout = game.Screenshot("effects_loadout");
    const Bitmap sharpLoadout = round.Unblurred("effects_loadout_unblurred");
    ASSERT_TRUE(round.Profile().depthOfField->active);
    EXPECT_FLOAT_EQ(round.Profile().depthOfField->focalLength, 35);
    // The stars of the backdrop show above the page's title, clear of the panels.
    const Vec2 from{0.0f, 0.83f}, to{0.85f, 1.0f};
    EXPECT_GT(Sharpest(sharpLoadout, from, to), 40) << "stars in focus";
    EXPECT_LT(Sharpest(loadout, from, to), Sharpest(sharpLoadout, from, to) / 3)
        << "the stage behind the page is blurred";

    ASSERT_TRUE(game.Launch());
    game.Play(1);
    const Bitmap play = game.Screenshot("effects_play");
    EXPECT_FLOAT_EQ(round.Profile().depthOfField->focalLength, 0);
    const Bitmap sharpPlay = round.Unblurred("effects_play_unblurred");
    EXPECT_GT(Sharpest(play, {0, 0}, {1, 1}), Sharpest(sharpPlay, {0, 0}, {1, 1}) * 9 / 10)
        << "sharp in play";
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

// Firing down to critical energy closes in the edges of the picture; once the energy recovers they open up.
TEST(ShippedScreenEffects, CriticalEnergyClosesInTheEdgesUntilItRecovers) {
    RoundEffects round;
    PlayWorld& game = round.game;
    ASSERT_TRUE(game.Launch());
    game.Play(1.5f);
    GlobalGameVariables& global = GlobalGameVariables::Instance();
    const Bitmap before = game.Screenshot("effects_energy_full");
    EXPECT_FALSE(round.Profile().vignette->active);

    game.Key(Key::J, true);
    ASSERT_TRUE(game.PlayUntil([&] { return global.PlayerEnergyCritical->value; }, 15));
    game.Play(0.7f);  // the fade
    const Bitmap critical = game.Screenshot("effects_energy_critical");
    EXPECT_TRUE(round.Profile().vignette->active);
    EXPECT_FLOAT_EQ(round.Profile().vignette->intensity, 3.5f);
    EXPECT_FLOAT_EQ(round.Profile().chromaticAberration->intensity, 1.2f);
    EXPECT_LT(CornerBrightness(critical), CornerBrightness(before) * 0.5f);

    game.Key(Key::J, false);
    global.PlayerInvulnerable->value = true;  // so that only the recharge moves the energy from here
    ASSERT_TRUE(game.PlayUntil([&] { return !global.PlayerEnergyCritical->value; }, 15));
    game.Play(0.7f);
    const Bitmap recovered = game.Screenshot("effects_energy_recovered");
    EXPECT_FALSE(round.Profile().vignette->active);
    EXPECT_FALSE(round.Profile().chromaticAberration->active);
    EXPECT_NEAR(CornerBrightness(recovered), CornerBrightness(before), CornerBrightness(before) * 0.2f);
    EXPECT_FALSE(global.PlayerIsDead->value);
    EXPECT_TRUE(game.log.problems.empty()) << game.log.problems.front();
}

}  // namespace
}  // namespace Tarnwick
