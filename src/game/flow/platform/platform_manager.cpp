/*
 * Adapts the game to the platform held in the GamePlatforms singleton, which the components here
 * share. PlatformManager first settles which Android variant is running and writes it back to that
 * singleton, then on start turns the platform into a column of the glyph table and pushes that
 * column's texts into the localisation holders. The other two components read the same value on
 * creation and switch their owner objects on or off. A platform without a case gets no glyphs and
 * leaves the owner objects as they were.
 */
#include "game/flow/platform/platform_manager.h"

#include "engine/content/type.h"
#include "engine/localisation/localised_text.h"
#include "game/framework/game_platforms.h"
#include "game/framework/variables.h"

namespace Tarnwick {
namespace {

// The values 0, 1 and 2 index Glyphs::texts directly, so their order must match the order of the
// three texts in each row of kGlyphs. Adding a column means widening that array and extending each
// row.
enum Column { Pc, Xbox, Mobile };

/// One parameter of one holder, with its text in each column.
struct Glyphs {
    // A pointer to member rather than a holder, so that the table can be constant and shared;
    // OnStart resolves it against its own instance.
    Ref<LocalisationParameters> PlatformManager::*holder;
    const char* parameter;
    std::array<const char*, 3> texts;
};

// Rows are independent, and one holder may take several: tutorialText has four, one per parameter,
// while each settings row has a holder of its own. PC texts show the keyboard or mouse glyph
// together with the gamepad one. An empty text is a real value, not a gap: on Mobile, START and
// LAUNCH are set to "", so the localised sentence shows nothing in that place. The array size is
// fixed at 10 and has to grow with a new row.
const std::array<Glyphs, 10> kGlyphs{{
    {&PlatformManager::titleScenePressStartText,
     "START",
     {R"(<sprite name="icons_KeySpace">/<sprite name="icons_ButtonBottom">)",
      R"(<sprite name="icons_ButtonBottom">)", ""}},
    {&PlatformManager::startGameText,
     "LAUNCH",
     {R"(<sprite name="icons_KeySpace">/<sprite name="icons_TriggerRight">)",
      R"(<sprite name="icons_TriggerRight">)", ""}},
    {&PlatformManager::tutorialText,
     "THRUST",
     {R"(<sprite name="icons_KeySpace">/<sprite name="icons_TriggerRight">)",
      R"(<sprite name="icons_TriggerRight">)", R"(<sprite name="icons_thrust" tint=1>)"}},
    {&PlatformManager::tutorialText,
     "AIM",
     {R"(<sprite name="icons_MouseMoveLarge">/<sprite name="icons_JoystickLeftMove">)",
      R"(<sprite name="icons_JoystickLeftMove">)", R"(<sprite name="icons_JoystickLeftMove" tint=1>)"}},
    {&PlatformManager::tutorialText,
     "SHOOT",
     {R"(<sprite name="icons_MouseLMBLarge">/<sprite name="icons_ButtonLeftLarge">)",
      R"(<sprite name="icons_ButtonLeftLarge">)", R"(<sprite name="icons_shoot" tint=1>)"}},
    {&PlatformManager::tutorialText,
     "ABILITY",
     {R"(<sprite name="icons_MouseRMBLarge">/<sprite name="icons_ButtonRightLarge">)",
      R"(<sprite name="icons_ButtonRightLarge">)", R"(<sprite name="icons_ability" tint=1>)"}},
    {&PlatformManager::settingsControlsThrust,
     "THRUST",
     {R"(<size=40px><sprite name="icons_KeySpace"><size=30px>    <size=40px><sprite name="icons_TriggerRight">)",
      R"(<size=40px><sprite name="icons_TriggerRight">)",
      R"(<size=40px><sprite name="icons_thrust" tint=1>)"}},
    {&PlatformManager::settingsControlsAim,
     "AIM",
     {R"(<size=40px><sprite name="icons_MouseMoveLarge"><size=30px>    <size=40px><sprite name="icons_JoystickLeftMove">)",
      R"(<size=40px><sprite name="icons_JoystickLeftMove">)",
      R"(<size=40px><sprite name="icons_JoystickLeftMove" tint=1>)"}},
    {&PlatformManager::settingsControlsShoot,
     "SHOOT",
     {R"(<size=25px><sprite name="icons_MouseLMBLarge"><size=30px>     <size=25px><sprite name="icons_ButtonLeftLarge">)",
      R"(<size=25px><sprite name="icons_ButtonLeftLarge">)",
      R"(<size=25px><sprite name="icons_shoot" tint=1>)"}},
    {&PlatformManager::settingsControlsAbility,
     "ABILITY",
     {R"(<size=25px><sprite name="icons_MouseRMBLarge"><size=30px>     <size=25px><sprite name="icons_ButtonRightLarge">)",
      R"(<size=25px><sprite name="icons_ButtonRightLarge">)",
      R"(<size=25px><sprite name="icons_ability" tint=1>)"}},
}};

// Several platforms share a column because their controls are the same: EpicPC reads the Steam
// texts, and the four phone platforms read the touch ones. No value means that the platform has no
// column, which the caller must test before indexing.
std::optional<Column> ColumnOf(platforms platform) {
    switch (platform) {
        case platforms::Steam:
        case platforms::EpicPC:
            return Pc;
        case platforms::Xbox:
            return Xbox;
        case platforms::EpicAndroid:
        case platforms::EpicIOS:
        case platforms::Android:
        case platforms::IOS:
            return Mobile;
        default:
            return std::nullopt;
    }
}

}  // namespace

void PlatformManager::Describe(Type<PlatformManager>& type) {
    type.Field("useEpicOnlineServices", &PlatformManager::useEpicOnlineServices)
        .Field("titleScenePressStartText", &PlatformManager::titleScenePressStartText)
        .Field("startGameText", &PlatformManager::startGameText)
        .Field("tutorialText", &PlatformManager::tutorialText)
        .Field("settingsControlsThrust", &PlatformManager::settingsControlsThrust)
        .Field("settingsControlsAim", &PlatformManager::settingsControlsAim)
        .Field("settingsControlsShoot", &PlatformManager::settingsControlsShoot)
        .Field("settingsControlsAbility", &PlatformManager::settingsControlsAbility)
        .Field("settingsControlsPause", &PlatformManager::settingsControlsPause)
        .CarriedBy("title", "which sets the platform and the control glyphs")
        .CarriedBy("game", "which sets the platform and the control glyphs");
}

// Runs before OnStart needs the platform to pick a column. The reference matters: assigning to it
// changes the singleton that the other components read, not a local copy.
void PlatformManager::OnCreate() {
    // The desktop build keeps the platform that it was given; a phone build settles which phone it is.
    platforms& current = GamePlatforms::Instance().currentPlatform;
    // Only the two Android values are open to change here; EpicIOS and IOS are kept as given, like
    // the desktop ones.
    if (current != platforms::Android && current != platforms::EpicAndroid) return;
    // An unset variable counts as false. So a build marked EpicAndroid becomes Android when the
    // variable is missing or off, and one marked Android becomes EpicAndroid when it is on.
    current =
        useEpicOnlineServices && useEpicOnlineServices->value ? platforms::EpicAndroid : platforms::Android;
    Log::Info("Current platform = ANDROID");
}

// Fills the glyph parameters once; a later change of platform would not reach the texts unless
// this ran again.
void PlatformManager::OnStart() {
    const std::optional<Column> column = ColumnOf(GamePlatforms::Instance().currentPlatform);
    // Leaves before the table is touched, so the dereference of column below always has a value.
    if (!column) return Log::Error("Platform Not Set");
    for (const Glyphs& glyphs : kGlyphs) {
        // A scene need not carry all the holders; those left unset are skipped and the remaining
        // rows are still filled.
        if (LocalisationParameters* holder = (this->*glyphs.holder).Get())
            holder->SetParameter(glyphs.parameter, glyphs.texts[*column], true);
    }
}

void SetActivePerPlatform::Describe(Type<SetActivePerPlatform>& type) {
    type.Field("disableObject", &SetActivePerPlatform::disableObject)
        .Field("disableOnSteam", &SetActivePerPlatform::disableOnSteam)
        .Field("disableOnXbox", &SetActivePerPlatform::disableOnXbox)
        .Field("disableOnEpicPC", &SetActivePerPlatform::disableOnEpicPC)
        .Field("disableOnEpicAndroid", &SetActivePerPlatform::disableOnEpicAndroid)
        .Field("disableOnEpicIOS", &SetActivePerPlatform::disableOnEpicIOS)
        .Field("disableOnAndroid", &SetActivePerPlatform::disableOnAndroid)
        .Field("disableOnIOS", &SetActivePerPlatform::disableOnIOS)
        .Field("enableObject", &SetActivePerPlatform::enableObject)
        .Field("enableOnSteam", &SetActivePerPlatform::enableOnSteam)
        .Field("enableOnXbox", &SetActivePerPlatform::enableOnXbox)
        .Field("enableOnEpicPC", &SetActivePerPlatform::enableOnEpicPC)
        .Field("enableOnEpicAndroid", &SetActivePerPlatform::enableOnEpicAndroid)
        .Field("enableOnEpicIOS", &SetActivePerPlatform::enableOnEpicIOS)
        .Field("enableOnAndroid", &SetActivePerPlatform::enableOnAndroid)
        .Field("enableOnIOS", &SetActivePerPlatform::enableOnIOS)
        .MayBeCarriedBy("title", "which shows what belongs to this platform only")
        .MayBeCarriedBy("game", "which shows what belongs to this platform only");
}

// Picks the pair of flags for the current platform, then applies them after the switch. With
// neither flag set the object keeps the state that the scene gave it.
void SetActivePerPlatform::OnCreate() {
    bool disable = false;
    bool enable = false;
    switch (GamePlatforms::Instance().currentPlatform) {
        case platforms::Steam:
            disable = disableOnSteam, enable = enableOnSteam;
            break;
        case platforms::Xbox:
            disable = disableOnXbox, enable = enableOnXbox;
            break;
        case platforms::EpicPC:
            disable = disableOnEpicPC, enable = enableOnEpicPC;
            break;
        case platforms::EpicAndroid:
            disable = disableOnEpicAndroid, enable = enableOnEpicAndroid;
            break;
        case platforms::EpicIOS:
            disable = disableOnEpicIOS, enable = enableOnEpicIOS;
            break;
        case platforms::Android:
            disable = disableOnAndroid, enable = enableOnAndroid;
            break;
        case platforms::IOS:
            disable = disableOnIOS, enable = enableOnIOS;
            break;
        // An unlisted platform returns here, so no flag is applied to it.
        default:
            return;
    }
    if (disable) Owner().SetActive(false);
    // Enabling comes last and therefore wins: with both flags set for a platform, the object is
    // switched off and then on, and ends active.
    if (enable) Owner().SetActive(true);
}

void PlatformButtonHandler::Describe(Type<PlatformButtonHandler>& type) {
    type.Field("showOnSteam", &PlatformButtonHandler::showOnSteam)
        .Field("showOnXbox", &PlatformButtonHandler::showOnXbox);
}

// Can only hide, never show: a button that the scene made inactive stays so even where its flag is
// true.
void PlatformButtonHandler::OnCreate() {
    const platforms current = GamePlatforms::Instance().currentPlatform;
    // Just Xbox and Steam have a flag. On EpicPC or a phone neither half of the test can hold, so
    // the button is left alone.
    if ((current == platforms::Xbox && !showOnXbox) || (current == platforms::Steam && !showOnSteam))
        Owner().SetActive(false);
}

}  // namespace Tarnwick
